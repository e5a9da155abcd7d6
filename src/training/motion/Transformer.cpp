/*
 * Moves one property of a target from its present value to a chosen preset over lerpTime seconds.
 * SetLerp takes a snapshot of both ends and restarts the timer; OnFrame then turns elapsed time
 * into an amount, and Blend applies it until the end value is written and OnFinished is raised.
 * Read and Write put every mode behind a Vector3, so the rest of the code needs no knowledge of
 * the property, save for rotations. One set of blend state is shared by all modes, so a new
 * request replaces the one under way.
 */
#include "training/motion/Transformer.h"

#include "base/ItemAt.h"
#include "engine/ui/layout/Rectangle.h"

namespace Zelvo::Utils::Movement {

void Transformer::Describe(Type<Transformer>& type) {
    type.Field("defaultOption", &Transformer::defaultOption)
        .Field("startMode", &Transformer::startMode)
        .Field("options", &Transformer::options)
        .Field("lerpTime", &Transformer::lerpTime)
        .Field("smoothValue", &Transformer::smoothValue)
        .Field("withCurve", &Transformer::withCurve)
        .Field("animationCurve", &Transformer::animationCurve)
        .Field("target", &Transformer::target)
        .Field("OnFinished", &Transformer::OnFinished)
        .Property("Finished", &Transformer::Finished)
        .Property("CurrentIndex", &Transformer::CurrentIndex)
        .Operation("SetPosition", &Transformer::SetPosition)
        .Operation("SetLocalPosition", &Transformer::SetLocalPosition)
        .Operation("SetRotation", &Transformer::SetRotation)
        .Operation("SetLocalRotation", &Transformer::SetLocalRotation)
        .Operation("SetLocalScale", &Transformer::SetLocalScale)
        .Operation("SetAnchoredPosition", &Transformer::SetAnchoredPosition);
}

void Transformer::OnCreate() {
    if (!target) target = GetTransform();
    _finished = true;
    // A defaultOption outside the presets leaves the target as the scene placed it.
    if (const Vector3* option = ItemAt(options, defaultOption)) {
        startValue = *option;
        Write(startMode, startValue);
    }
}

void Transformer::OnFrame() {
    if (_finished) return;
    timer += DeltaTime();
    // A lerpTime of zero never gets in here, so the division is by a positive number. With the
    // default 0.25 and smoothValue 0.5, a timer of 0.0625 gives a percent of 0.25 and an amount of
    // 0.5: a fast start and a slow end.
    if (timer < lerpTime) {
        const float percent = timer / lerpTime;
        return Blend(withCurve ? animationCurve.Evaluate(percent) : std::pow(percent, smoothValue));
    }
    timer = lerpTime;
    // Set before the event, so that a listener may start the next blend; set afterwards, it would
    // cancel that blend at once.
    _finished = true;
    // Writes the exact end value, since the last blended frame falls short of it and a curve need
    // not end at 1.
    Write(lerpMode, endValue);
    OnFinished.Invoke();
}

void Transformer::SetLerp(TransformerMode mode, int index) {
    const Vector3* option = ItemAt(options, index);
    if (!option) return;
    // Starting from the present value lets a request made in mid-blend go on from where the target
    // is, without a jump.
    startValue = Read(mode);
    endValue = *option;
    lerpMode = mode;
    currentIndex = index;
    timer = 0;
    _finished = false;
}

void Transformer::Blend(float amount) {
    // Converts both ends before blending. Taken angle by angle, a turn from 350 to 10 degrees
    // would pass through 180 halfway.
    const auto rotation = [&] { return Lerp(FromEuler(startValue), FromEuler(endValue), amount); };
    if (lerpMode == TransformerMode::Rotation) {
        target->SetRotation(rotation());
    } else if (lerpMode == TransformerMode::LocalRotation) {
        target->SetLocalRotation(rotation());
    } else {
        Write(lerpMode, Lerp(startValue, endValue, amount));
    }
}

Vector3 Transformer::Read(TransformerMode mode) const {
    switch (mode) {
    case TransformerMode::Position: return target->Position();
    case TransformerMode::LocalPosition: return target->LocalPosition();
    case TransformerMode::Rotation: return target->EulerAngles();
    case TransformerMode::LocalRotation: return target->LocalEulerAngles();
    case TransformerMode::LocalScale: return target->LocalScale();
    case TransformerMode::AnchoredPosition:
        // X and y come from the Rectangle, which the target must have in this mode, and z from the
        // local position.
        return {target->GetComponent<Rectangle>()->AnchoredPosition(), target->LocalPosition().z};
    }
    return {0, 0, 0};
}

void Transformer::Write(TransformerMode mode, Vector3 value) {
    switch (mode) {
    case TransformerMode::Position: return target->SetPosition(value);
    case TransformerMode::LocalPosition: return target->SetLocalPosition(value);
    case TransformerMode::Rotation: return target->SetEulerAngles(value);
    case TransformerMode::LocalRotation: return target->SetLocalEulerAngles(value);
    case TransformerMode::LocalScale: return target->SetLocalScale(value);
    case TransformerMode::AnchoredPosition:
        // Changes z alone, by handing back the present x and y; the Rectangle then sets those two.
        target->SetLocalPosition({Vector2(target->LocalPosition()), value.z});
        return target->GetComponent<Rectangle>()->SetAnchoredPosition(Vector2(value));
    }
}

} // namespace Zelvo::Utils::Movement
