#pragma once

// Components that follow a set while they are enabled.

#include "state/listeners/VariableWatch.h"
#include "state/sets/AssetSets.h"

namespace Zelvo::Utils::RuntimeSets {

/// Relays additions and removals.
class RuntimeSetListener : public Component {
public:
    static void Describe(Type<RuntimeSetListener>& type);

    SceneEvent<> _onItemAdded, _onItemRemoved;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RelayAdded() { _onItemAdded.Invoke(); }
    void RelayRemoved() { _onItemRemoved.Invoke(); }

    Ref<RuntimeSet> _runtimeSet;
};

/// Treats a set of bools as a checklist: tells how many are true, and when all are locked.
class BoolVariableRuntimeSetListener : public Component {
public:
    static void Describe(Type<BoolVariableRuntimeSetListener>& type);

    void Recalculate();
    /// An empty set counts as locked.
    void CheckAllVariablesLocked();

    SceneEvent<> _onVariablesLocked;
    SceneEvent<float> _onProgressChanged;
    SceneEvent<int> _onTrueCountChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleCompositionChanged();
    void StopFollowing(Ref<BoolVariable> variable);

    Ref<BoolVariableRuntimeSet> _runtimeSet;
    float _progress = 0;
    int _trueCount = 0;
    std::vector<Ref<BoolVariable>> _subscribedVariables;
};

/// When a variable that the set held at enabling changes its value, tells whether all of the set are locked.
class ScriptableVariableRuntimeSetListener : public Component {
public:
    static void Describe(Type<ScriptableVariableRuntimeSetListener>& type);

    SceneEvent<> _onVariablesLocked;

protected:
    void OnEnable() override;
    void OnDisable() override { _watch.Stop(); }

private:
    void HandleValueChanged();

    Ref<ScriptableVariableRuntimeSet> _runtimeSet;
    VariableWatch _watch;
};

} // namespace Zelvo::Utils::RuntimeSets
