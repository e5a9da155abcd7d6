/*
 * Guards the view's fades with one shared ViewState, so that a repeated request does not restart a
 * fade that is under way or done. FadeToBlack and FadeToClear first pass Admit, which records the
 * new goal or refuses. PlayerViewFader then runs the fade and finally calls the function made by
 * Ending, which marks the goal as reached and raises the end event. UnrestrictedFadeToColor reads
 * the state but does not write it.
 */
#include "training/fader/PlayerViewFaderActions.h"

#include "training/fader/FadeNotifier.h"

namespace Zelvo::Utils::Fader {

// While `isFading` is true, `goal` is where the view is heading; otherwise it is where the view
// rests. With the initial values, a first FadeToBlack is therefore refused as already done.
struct PlayerViewFaderActions::ViewState {
    // If a fade to black runs at priority 5, requests for black at 3 or 5 match and are refused,
    // while one at 7 does not match and starts the fade anew.
    bool IsFadingTo(Goal wanted, int atLeast) const {
        return goal == wanted && isFading && _currentPriority >= atLeast;
    }
    bool IsAt(Goal wanted) const { return goal == wanted && !isFading; }

    Goal goal = Goal::Black;
    bool isFading = false;
    int _currentPriority = -1;
};

void PlayerViewFaderActions::Describe(Type<PlayerViewFaderActions>& type) {
    using Self = PlayerViewFaderActions;
    type.Field("_fadeToBlackDuration", &Self::_fadeToBlackDuration)
        .Field("_fadeToBlackSmoothValue", &Self::_fadeToBlackSmoothValue)
        .Field("_fadeToClearDuration", &Self::_fadeToClearDuration)
        .Field("_fadeToClearSmoothValue", &Self::_fadeToClearSmoothValue)
        .Field("_fadeColor", &Self::_fadeColor)
        .Field("_subscribedSceneObjectSet", &Self::_subscribedSceneObjectSet)
        .Field("onFadeToBlackEnd", &Self::onFadeToBlackEnd)
        .Field("onFadeToClearEnd", &Self::onFadeToClearEnd)
        .Field("_raiseEndEventsEvenIfFadeIsDone", &Self::_raiseEndEventsEvenIfFadeIsDone)
        .Field("_raiseEndEventsEvenIfFadeIsInProgress", &Self::_raiseEndEventsEvenIfFadeIsInProgress)
        .Operation("FadeToBlack", &Self::FadeToBlack)
        .Operation("FadeToClear", &Self::FadeToClear)
        .Operation("UnrestrictedFadeToColor", &Self::UnrestrictedFadeToColor)
        .Operation("Subscribe", &Self::Subscribe)
        .Operation("Unsubscribe", &Self::Unsubscribe);
}

void PlayerViewFaderActions::FadeToBlack(int priority) {
    if (!Admit(Goal::Black, priority)) return;
    // Comes after Admit so that a refused request reports no start, and before Cover so that
    // listeners hear of it before the colours are set.
    FadeNotifier::NotifyFadeStart();
    Cover(Ending(Goal::Black));
}

void PlayerViewFaderActions::FadeToClear(int priority) {
    if (!Admit(Goal::Clear, priority)) return;
    PlayerViewFader::FadeToClear(_subscribedSceneObjectSet, _fadeToClearDuration, _fadeToClearSmoothValue,
                                 Ending(Goal::Clear));
}

void PlayerViewFaderActions::UnrestrictedFadeToColor(int priority) {
    if (App().Shared<ViewState>().IsFadingTo(Goal::Black, priority))
        return DebugManager::Log("Already fading to color");
    Cover({});
}

bool PlayerViewFaderActions::Admit(Goal goal, int priority) {
    ViewState& view = App().Shared<ViewState>();
    if (view.IsFadingTo(goal, priority)) {
        Refuse(goal, "Already fading", _raiseEndEventsEvenIfFadeIsInProgress);
        return false;
    }
    if (view.IsAt(goal)) {
        Refuse(goal, "Already faded", _raiseEndEventsEvenIfFadeIsDone);
        return false;
    }
    view = {goal, true, priority};
    LogStep("Now fading", goal);
    return true;
}

void PlayerViewFaderActions::Refuse(Goal goal, std::string_view reason, bool raiseEndEvent) {
    LogStep(reason, goal);
    // For a fade in progress this raises the event at once, before the view has reached the goal.
    // The running fade still raises its own component's event when it ends.
    if (!raiseEndEvent) return;
    DebugManager::Log("Fade end events raised");
    EndEvent(goal).Invoke();
}

PlayerViewFader::Action PlayerViewFaderActions::Ending(Goal goal) {
    // The fade, and with it the shared state, may outlive this component.
    return [self = Ref(this), goal] {
        // Giving only the goal resets `isFading` to false and the priority to -1. This precedes
        // the notifications, so a handler that asks for the opposite fade finds the view at rest.
        App().Shared<ViewState>() = {goal};
        LogStep("Finished fade", goal);
        // Kept outside the test of `self`, so listeners that react to the end, such as a menu
        // lock, are told even when this component is gone.
        if (goal == Goal::Clear) FadeNotifier::NotifyFadeEnd();
        if (self) self->EndEvent(goal).Invoke();
    };
}

void PlayerViewFaderActions::Cover(PlayerViewFader::Action callback) const {
    PlayerViewFader::FadeToColor(_subscribedSceneObjectSet, _fadeColor, _fadeToBlackDuration, _fadeToBlackSmoothValue,
                                 std::move(callback));
}

void PlayerViewFaderActions::LogStep(std::string_view step, Goal goal) {
    DebugManager::Log(fmt::format("{} to {}", step, goal == Goal::Black ? "black" : "clear"));
}

} // namespace Zelvo::Utils::Fader
