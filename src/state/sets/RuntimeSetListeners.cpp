/*
 * Follows sets from OnEnable to OnDisable in three ways. The plain listener passes on additions
 * and removals. The bool listener subscribes to each variable of its set, brings those
 * subscriptions up to date when the set reports a change, and recounts. The last one hands the
 * items to a watch once, at enabling, and tests the locks when a value changes.
 */
#include "state/sets/RuntimeSetListeners.h"

namespace Zelvo::Utils::RuntimeSets {
namespace {

// Needs a typed set, as the untyped RuntimeSet has no Items().
template <class Set>
bool AreAllLocked(const Set& set) {
    return std::ranges::all_of(set.Items(), [](const auto& variable) { return variable->Locked(); });
}

// Shared by OnEnable and OnDisable, so that both deal with the same events. The pointers lead into
// the set itself and are good only while it lives.
std::array<SceneEvent<>*, 3> ChangesOf(RuntimeSet& set) {
    return {&set.OnItemAdded, &set.OnItemListAdded, &set.OnItemRemoved};
}

} // namespace

void RuntimeSetListener::Describe(Type<RuntimeSetListener>& type) {
    type.Field("_runtimeSet", &RuntimeSetListener::_runtimeSet)
        .Field("_onItemAdded", &RuntimeSetListener::_onItemAdded)
        .Field("_onItemRemoved", &RuntimeSetListener::_onItemRemoved);
}

void RuntimeSetListener::OnEnable() {
    _runtimeSet->OnItemAdded.Add(this, &RuntimeSetListener::RelayAdded);
    _runtimeSet->OnItemRemoved.Add(this, &RuntimeSetListener::RelayRemoved);
}

void RuntimeSetListener::OnDisable() {
    _runtimeSet->OnItemAdded.Remove(this, &RuntimeSetListener::RelayAdded);
    _runtimeSet->OnItemRemoved.Remove(this, &RuntimeSetListener::RelayRemoved);
}

void BoolVariableRuntimeSetListener::Describe(Type<BoolVariableRuntimeSetListener>& type) {
    using Self = BoolVariableRuntimeSetListener;
    type.Field("_runtimeSet", &Self::_runtimeSet)
        .Field("_onVariablesLocked", &Self::_onVariablesLocked)
        .Field("_onProgressChanged", &Self::_onProgressChanged)
        .Field("_onTrueCountChanged", &Self::_onTrueCountChanged)
        .Field("_progress", &Self::_progress)
        .Field("_trueCount", &Self::_trueCount)
        .Operation("Recalculate", &Self::Recalculate)
        .Operation("CheckAllVariablesLocked", &Self::CheckAllVariablesLocked);
}

void BoolVariableRuntimeSetListener::Recalculate() {
    const auto& variables = _runtimeSet->Items();
    _trueCount =
        static_cast<int>(std::ranges::count_if(variables, [](const auto& variable) { return variable->Value(); }));
    // Three true out of four give 0.75. An empty set gives 0, where the division would be 0 by 0.
    _progress = variables.empty() ? 0 : static_cast<float>(_trueCount) / static_cast<float>(variables.size());
    // Both fields are written before either event goes out, so a listener of the first already
    // finds the new progress.
    _onTrueCountChanged.Invoke(_trueCount);
    _onProgressChanged.Invoke(_progress);
}

void BoolVariableRuntimeSetListener::CheckAllVariablesLocked() {
    if (AreAllLocked(*_runtimeSet)) _onVariablesLocked.Invoke();
}

void BoolVariableRuntimeSetListener::OnEnable() {
    for (SceneEvent<>* change : ChangesOf(*_runtimeSet))
        change->Add(this, &BoolVariableRuntimeSetListener::HandleCompositionChanged);
    HandleCompositionChanged();
}

void BoolVariableRuntimeSetListener::OnDisable() {
    for (SceneEvent<>* change : ChangesOf(*_runtimeSet))
        change->Remove(this, &BoolVariableRuntimeSetListener::HandleCompositionChanged);
    // StopFollowing erases from _subscribedVariables, so the loop needs a copy.
    for (const Ref<BoolVariable>& variable : std::vector(_subscribedVariables)) StopFollowing(variable);
}

// May run several times for one call: adding a list of three new variables brings it here four
// times, once for each and once for the list. It therefore compares the set with
// _subscribedVariables instead of assuming what changed.
void BoolVariableRuntimeSetListener::HandleCompositionChanged() {
    for (const Ref<BoolVariable>& variable : std::vector(_subscribedVariables)) {
        // Where the set allows duplicates, a variable stays followed until its last occurrence is
        // removed.
        if (!_runtimeSet->Contains(variable)) StopFollowing(variable);
    }
    for (const Ref<BoolVariable>& variable : _runtimeSet->Items()) {
        // Keeps one subscription for each variable, however often it occurs in the set or this
        // method runs.
        if (std::ranges::count(_subscribedVariables, variable) > 0) continue;
        variable->OnVariableLocked.Add(this, &BoolVariableRuntimeSetListener::CheckAllVariablesLocked);
        variable->Subscribe(this, {this, &BoolVariableRuntimeSetListener::Recalculate});
        _subscribedVariables.push_back(variable);
    }
    Recalculate();
}

void BoolVariableRuntimeSetListener::StopFollowing(Ref<BoolVariable> variable) {
    // Comes before the null test, so that an empty reference also leaves the list, though it has
    // nothing to unsubscribe from.
    std::erase(_subscribedVariables, variable);
    if (!variable) return;
    variable->OnVariableLocked.Remove(this, &BoolVariableRuntimeSetListener::CheckAllVariablesLocked);
    variable->Unsubscribe(this, {this, &BoolVariableRuntimeSetListener::Recalculate});
}

void ScriptableVariableRuntimeSetListener::Describe(Type<ScriptableVariableRuntimeSetListener>& type) {
    type.Field("_runtimeSet", &ScriptableVariableRuntimeSetListener::_runtimeSet)
        .Field("_onVariablesLocked", &ScriptableVariableRuntimeSetListener::_onVariablesLocked);
}

void ScriptableVariableRuntimeSetListener::OnEnable() {
    _watch.Start(_runtimeSet->Items(), {this, &ScriptableVariableRuntimeSetListener::HandleValueChanged});
}

void ScriptableVariableRuntimeSetListener::HandleValueChanged() {
    if (AreAllLocked(*_runtimeSet)) _onVariablesLocked.Invoke();
}

} // namespace Zelvo::Utils::RuntimeSets
