#pragma once

#include "state/logging/ExecutionDebugLog.h"
#include "state/variables/FloatVariable.h"

namespace Zelvo::Utils::ScriptableVariables {

/// Tells whether a number is within a range, both ends included, above it or below it.
struct FloatRegionComparer {
    static void Describe(Type<FloatRegionComparer>& type);

    void ExecuteActions(float value, Ref<Component> owner) const;

    float min = 0, max = 0;
    SceneEvent<> _betweenValuesActions, _biggerThanMaxValueActions, _smallerThanMinValueActions;
    ExecutionDebugLog _debugLog;
};

/// Holds a variable against each of a list of ranges.
class FloatActions : public Component {
public:
    static void Describe(Type<FloatActions>& type);

    void ExecuteActions();
    /// Appends a range around the target, with nothing wired to it.
    void CreateComparer(float targetValue, float threshold);

    std::vector<FloatRegionComparer> _floatRegions;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<FloatVariable> _floatVariable;
    bool _dispatchOnChange = false, _dispatchOnEnable = false;
    ExecutionDebugLog _debugLog;
};

} // namespace Zelvo::Utils::ScriptableVariables
