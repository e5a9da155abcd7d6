/*
 * Registers components that hold, copy and fill sets, and implements the filling. Fill empties the
 * set, gathers leaves into listToAdd by recursion, and hands them over in one AddList call.
 */
#include "state/sets/SetComponents.h"

namespace Zelvo::Utils::RuntimeSets {

void ScriptableDataHolder::Describe(Type<ScriptableDataHolder>& type) {
    type.Field("_runtimeSets", &ScriptableDataHolder::_runtimeSets)
        .Field("_scriptableVariables", &ScriptableDataHolder::_scriptableVariables);
}

void BoolVariableRuntimeCopy::Describe(Type<BoolVariableRuntimeCopy>& type) {
    type.Field("_copyFrom", &BoolVariableRuntimeCopy::_copyFrom)
        .Field("_copyTo", &BoolVariableRuntimeCopy::_copyTo)
        .Operation("AddSet", &BoolVariableRuntimeCopy::AddSet)
        .Operation("CopySet", &BoolVariableRuntimeCopy::CopySet);
}

void SceneObjectRuntimeSetChildrenFiller::Describe(Type<SceneObjectRuntimeSetChildrenFiller>& type) {
    using Self = SceneObjectRuntimeSetChildrenFiller;
    type.Field("sceneObjectRuntimeSet", &Self::sceneObjectRuntimeSet).Operation("Fill", &Self::Fill);
}

void SceneObjectRuntimeSetChildrenFiller::Fill() {
    sceneObjectRuntimeSet->Clear();
    // The list is a member and still has the leaves of the previous Fill.
    listToAdd.clear();
    CollectLeaves(GetTransform());
    sceneObjectRuntimeSet->AddList(listToAdd);
}

void SceneObjectRuntimeSetChildrenFiller::CollectLeaves(const Transform& transform) {
    // An object without children is itself a leaf, so it may be the only item. A root with one
    // leaf and a branch of two leaves yields three items, without root or branch.
    if (transform.ChildCount() == 0) listToAdd.emplace_back(transform.Owner());
    for (const Ref<Transform>& child : transform.Children()) CollectLeaves(*child);
}

} // namespace Zelvo::Utils::RuntimeSets
