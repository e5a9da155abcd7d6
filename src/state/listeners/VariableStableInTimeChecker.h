#pragma once

#include "state/listeners/VariableWatch.h"

namespace Zelvo::Utils {

/// Fires on every frame in which none of its variables has changed for some time.
class VariableStableInTimeChecker : public Component {
public:
    using Variables = std::vector<Ref<ScriptableVariable>>;

    static void Describe(Type<VariableStableInTimeChecker>& type);

    void HandleVariableChanged() { timer = 0; }

    Variables variables;
    float timeToCheck = 1; ///< Scaled seconds.
    SceneEvent<const Variables&> OnVariableStableDuringTime;

private:
    void OnEnable() override { _watch.Start(variables, {this, &VariableStableInTimeChecker::HandleVariableChanged}); }
    void OnDisable() override { _watch.Stop(); }
    void OnFrame() override;

    float timer = 0; ///< Carries on from where it stood when the component is enabled again.
    VariableWatch _watch;
};

} // namespace Zelvo::Utils
