#pragma once

#include "engine/Engine.h"

namespace Zelvo::Utils {

/// Watches whether something holds between two transforms. It reports the state at the first check after it is
/// enabled and whenever it changes; or at every check, if it is set to.
class PairWatcher : public Component {
public:
    static void Describe(Type<PairWatcher>& type);

    Ref<Transform> FirstTarget() const { return _firstTarget; }
    Ref<Transform> SecondTarget() const { return _secondTarget; }
    void SetFirstTarget(Ref<Transform> target) { _firstTarget = target; }
    void SetSecondTarget(Ref<Transform> target) { _secondTarget = target; }
    void SetTargets(Ref<Transform> first, Ref<Transform> second);
    void SetOneTargetAndMainCamera(Ref<SceneObject> firstTarget);

protected:
    void OnEnable() override { _reported.reset(); }
    void Report(bool holds, const SceneEvent<>& whenItHolds, const SceneEvent<>& otherwise);

private:
    Ref<Transform> _firstTarget, _secondTarget;
    bool dispatchEventsEachFrame = false;
    std::optional<bool> _reported;
};

} // namespace Zelvo::Utils
