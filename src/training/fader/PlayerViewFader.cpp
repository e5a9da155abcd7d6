/*
 * Runs view fades by giving the colour changers in a set a start colour, a smoothing value and a
 * target. The public variants all funnel into the last FadeToColor overload, which replaces the
 * running routine with a new Fade. Shared Statics carry the covering colour from one fade to the
 * next fade to clear.
 */
#include "training/fader/PlayerViewFader.h"

#include "services/runtime/StaticRoutineHost.h"
#include "training/graphics/ColorChanger.h"

namespace Zelvo::Utils::Fader {

namespace {

struct Statics {
    bool doNotFadeOutNextTime = false;
    Color currentColor = Color::Black;
};

// Parameters are taken by value because the coroutine resumes after its caller has returned, when
// references to the caller's variables would dangle.
Routine Fade(PlayerViewFader::ViewSet sceneObjectSet, PlayerViewFader::Action callbackAction, float duration,
             float smoothValue, Color startColor, Color endColor) {
    for (const Ref<SceneObject>& object : std::vector(sceneObjectSet->Items())) {
        const auto changer = object ? object->GetComponent<ColorChange::ColorChanger>() : nullptr;
        if (!changer) continue;
        changer->ChangeStartColor(startColor);
        changer->ChangeSmoothValue(smoothValue);
        changer->ChangeToColor(endColor, duration);
    }
    // The wait does not depend on finding a changer, so the callback is also reached with an empty
    // set.
    co_await Seconds(duration);
    if (callbackAction) callbackAction();
}

} // namespace

void PlayerViewFader::FadeToBlack(ViewSet set, float duration, float smoothValue, Action callback) {
    FadeToColor(set, Color::Black, duration, smoothValue, std::move(callback));
}

void PlayerViewFader::FadeToColor(ViewSet set, Color targetColor, float duration, float smoothValue, Action callback) {
    // Recorded here and not in the common overload, which also serves FadeToClear: its transparent
    // target would otherwise replace the colour that the next fade to clear must begin at.
    App().Shared<Statics>().currentColor = targetColor;
    FadeToColor(set, std::move(callback), duration, smoothValue, Color::Clear, targetColor);
}

void PlayerViewFader::FadeToClear(ViewSet set, float duration, float smoothValue, Action callback) {
    // Reads and resets the flag in one step, so it skips a single fade. Returning here also leaves
    // any running fade undisturbed.
    if (std::exchange(doNotFadeOutNextTime(), false)) return;
    FadeToColor(set, std::move(callback), duration, smoothValue, App().Shared<Statics>().currentColor, Color::Clear);
}

void PlayerViewFader::FadeToColor(ViewSet set, Action callback, float duration, float smoothValue, Color startColor,
                                  Color endColor) {
    StaticRoutineHost::instance()->StopAllRoutines();
    StaticRoutineHost::DoRoutine(Fade(set, std::move(callback), duration, smoothValue, startColor, endColor));
}

bool& PlayerViewFader::doNotFadeOutNextTime() { return App().Shared<Statics>().doNotFadeOutNextTime; }

void FaderSubscriptor::Describe(Type<FaderSubscriptor>& type) {
    type.Field("_subscribedSceneObjectSet", &FaderSubscriptor::_subscribedSceneObjectSet);
}

} // namespace Zelvo::Utils::Fader
