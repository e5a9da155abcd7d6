#pragma once

#include "training/fader/PlayerViewFader.h"

namespace Zelvo::Utils::Fader {

/// The fades that a scene asks for. All these components share one state, in which the view begins black.
/// A priority protects a fade only from requests in the same direction: the other direction always interrupts it, and
/// its end is then never reported.
class PlayerViewFaderActions : public Component {
public:
    static void Describe(Type<PlayerViewFaderActions>& type);

    /// To `_fadeColor`. The FadeNotifier reports its beginning.
    void FadeToBlack(int priority);
    /// The FadeNotifier reports its end.
    void FadeToClear(int priority);
    /// Looks like FadeToBlack, but leaves the shared state alone and tells nobody.
    void UnrestrictedFadeToColor(int priority);

    void Subscribe(Ref<SceneObject> go) { _subscribedSceneObjectSet->Add(go); }
    void Unsubscribe(Ref<SceneObject> go) { _subscribedSceneObjectSet->Remove(go); }

    float _fadeToBlackDuration = 1, _fadeToBlackSmoothValue = 0.5f;
    float _fadeToClearDuration = 2, _fadeToClearSmoothValue = 4;
    Color _fadeColor = Color::Black;
    SceneEvent<> onFadeToBlackEnd, onFadeToClearEnd;

private:
    enum class Goal { Black, Clear };
    struct ViewState;

    /// Whether the fade is to run, in which case it is now the current one.
    bool Admit(Goal goal, int priority);
    void Refuse(Goal goal, std::string_view reason, bool raiseEndEvent);
    PlayerViewFader::Action Ending(Goal goal);
    void Cover(PlayerViewFader::Action callback) const;
    SceneEvent<>& EndEvent(Goal goal) { return goal == Goal::Black ? onFadeToBlackEnd : onFadeToClearEnd; }
    static void LogStep(std::string_view step, Goal goal);

    Ref<SceneObjectRuntimeSet> _subscribedSceneObjectSet;
    bool _raiseEndEventsEvenIfFadeIsDone = false;
    bool _raiseEndEventsEvenIfFadeIsInProgress = false;
};

} // namespace Zelvo::Utils::Fader
