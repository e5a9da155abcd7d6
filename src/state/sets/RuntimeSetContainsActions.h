#pragma once

#include "state/sets/RuntimeSet.h"

namespace Zelvo::Utils::RuntimeSets {

/// Tells whether a set holds any or all of some items: when enabled, at each addition or removal, and on request.
class RuntimeSetContainsActions : public Component {
public:
    enum class MatchMode { Any, All };

    static void Describe(Type<RuntimeSetContainsActions>& type);

    void ExecuteActions();

    SceneEvent<> _onItemContainedInSet, _onItemNotContainedInSet;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<RuntimeSet> _runtimeSet;
    std::vector<Ref<Object>> _containedItems;
    MatchMode _matchMode = MatchMode::Any;
};

} // namespace Zelvo::Utils::RuntimeSets
