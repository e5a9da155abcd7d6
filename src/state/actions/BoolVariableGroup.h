#pragma once

#include "state/variables/BoolVariable.h"

namespace Zelvo::Utils {

/// Keeps at most one of its members true, for as long as it is loaded.
class BoolVariableGroup : public Asset {
public:
    static void Describe(Type<BoolVariableGroup>& type);

    /// Makes every member false and unlocked without a change event, and then the default true.
    void ForceDefaultState();
    /// Makes every member false, with change events even for those that were, and then the default true.
    void ForceDefaultStateWithNotify();
    void HandleValueChangedTo(Ref<ScriptableVariable> variable, bool state);

    std::vector<Ref<BoolVariable>> group;
    Ref<BoolVariable> defaultVariable; ///< May be none.

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Zelvo::Utils
