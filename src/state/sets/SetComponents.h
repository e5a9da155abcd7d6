#pragma once

// Components that hold, copy and fill sets.

#include "state/sets/AssetSets.h"
#include "state/sets/SceneObjectRuntimeSet.h"

namespace Zelvo::Utils::RuntimeSets {

/// Keeps assets loaded for as long as it exists, by referring to them.
class ScriptableDataHolder : public Component {
public:
    static void Describe(Type<ScriptableDataHolder>& type);

private:
    std::vector<Ref<RuntimeSet>> _runtimeSets;
    std::vector<Ref<ScriptableVariable>> _scriptableVariables;
};

/// Puts the variables of one checklist into another: beside those it has, or in their place.
class BoolVariableRuntimeCopy : public Component {
public:
    static void Describe(Type<BoolVariableRuntimeCopy>& type);

    void AddSet() { _copyTo->AddSet(_copyFrom); }
    void CopySet() { _copyTo->CopySet(_copyFrom); }

private:
    Ref<BoolVariableRuntimeSet> _copyFrom, _copyTo;
};

/// Makes a set hold the leaves of the hierarchy that begins at its own object, depth first.
class SceneObjectRuntimeSetChildrenFiller : public Component {
public:
    static void Describe(Type<SceneObjectRuntimeSetChildrenFiller>& type);

    void Fill();

    Ref<SceneObjectRuntimeSet> sceneObjectRuntimeSet;

private:
    void CollectLeaves(const Transform& transform);

    std::vector<Ref<SceneObject>> listToAdd;
};

} // namespace Zelvo::Utils::RuntimeSets
