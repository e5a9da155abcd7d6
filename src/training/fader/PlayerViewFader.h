#pragma once

#include "state/sets/SceneObjectRuntimeSet.h"

namespace Zelvo::Utils::Fader {

/// Fades the objects that cover the view, through their colour changers. A fade runs on the StaticRoutineHost and first
/// stops all that runs there, so an earlier fade never reaches its callback.
/// Durations are scaled seconds; for `smoothValue` see ColorChanger. A callback may be empty.
class PlayerViewFader {
public:
    using ViewSet = Ref<SceneObjectRuntimeSet>;
    using Action = std::function<void()>;

    // These three begin at transparent black, whatever the view shows.
    static void FadeToBlack(ViewSet set, Action callback) { FadeToBlack(set, 1, 0.5f, std::move(callback)); }
    static void FadeToBlack(ViewSet set, float duration, float smoothValue, Action callback);
    static void FadeToColor(ViewSet set, Color targetColor, float duration, float smoothValue, Action callback);

    // These begin at the colour of the last of those, or else at black.
    static void FadeToClear(ViewSet set, Action callback) { FadeToClear(set, 2, 4, std::move(callback)); }
    static void FadeToClear(ViewSet set, float duration, float smoothValue, Action callback);

    static void FadeToColor(ViewSet set, Action callback, float duration, float smoothValue, Color startColor,
                            Color endColor);

    /// Set it to have the next fade to clear skipped, callback and all.
    static bool& doNotFadeOutNextTime();
};

/// Makes its object one of those that cover the view, for as long as it exists.
class FaderSubscriptor : public Component {
public:
    static void Describe(Type<FaderSubscriptor>& type);

private:
    void OnCreate() override { _subscribedSceneObjectSet->Add(Owner()); }
    void OnDestroy() override { _subscribedSceneObjectSet->Remove(Owner()); }

    Ref<SceneObjectRuntimeSet> _subscribedSceneObjectSet;
};

} // namespace Zelvo::Utils::Fader
