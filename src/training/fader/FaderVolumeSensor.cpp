/*
 * Tints the view by the distance between this object and a target that trigger events select.
 * While there is a target within range, each frame works out a colour and asks `faderActions` for
 * an instant fade to it.
 */
#include "training/fader/FaderVolumeSensor.h"

namespace Zelvo::Utils::Fader {

void FaderVolumeSensor::Describe(Type<FaderVolumeSensor>& type) {
    type.Field("targetName", &FaderVolumeSensor::targetName)
        .Field("color", &FaderVolumeSensor::color)
        .Field("blendDistance", &FaderVolumeSensor::blendDistance)
        .Field("blendCurve", &FaderVolumeSensor::blendCurve)
        .Field("subscribedSet", &FaderVolumeSensor::subscribedSet)
        .Field("faderActions", &FaderVolumeSensor::faderActions);
}

void FaderVolumeSensor::OnTriggerEnter(Ref<Collider> other) {
    if (IsTarget(*other)) currentTarget = other->Owner();
}

void FaderVolumeSensor::OnTriggerExit(Ref<Collider> other) {
    if (!IsTarget(*other)) return;
    currentTarget = nullptr;
    PlayerViewFader::FadeToClear(subscribedSet, 0, 0, {});
}

void FaderVolumeSensor::OnFrame() {
    if (!currentTarget) return;
    const float distance = glm::distance(currentTarget->GetTransform().Position(), GetTransform().Position());
    if (distance > blendDistance) return;
    // With a `blendDistance` of 4 and a distance of 1, the curve is evaluated at 0.75.
    faderActions->_fadeColor = color.WithAlpha(blendCurve.Evaluate(InverseLerp(blendDistance, 0, distance)));
    // Zero because the next frame asks again: a timed fade would be restarted before it could
    // finish.
    faderActions->_fadeToBlackDuration = 0;
    faderActions->_fadeToBlackSmoothValue = 0;
    faderActions->UnrestrictedFadeToColor(0);
}

} // namespace Zelvo::Utils::Fader
