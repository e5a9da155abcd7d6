#pragma once

#include "state/conditions/embedded/MultipleVariableCondition.h"

namespace Zelvo::Utils::ScriptableVariables {

/// A composite condition in a scene, which runs while the component is enabled.
class VariableConditionsBehaviour : public Component {
public:
    static void Describe(Type<VariableConditionsBehaviour>& type);

    bool Check() { return condition.Check(); }
    void ResetConditions() { condition.ResetCondition(); }

    MultipleVariableCondition condition;

protected:
    void OnEnable() override { condition.InitCondition(this); }
    void OnDisable() override { condition.FinishCondition(); }
};

/// A composite condition as an asset, which runs while any VariableConditionsChecker of it is enabled.
class VariableConditionsObject : public Asset {
public:
    static void Describe(Type<VariableConditionsObject>& type);

    bool Check() { return condition.Check(); }
    void ResetConditions() { condition.ResetCondition(); }

    std::string description; ///< For authors.
    MultipleVariableCondition condition;
};

/// Brings the answer of a VariableConditionsObject into a scene.
class VariableConditionsChecker : public ConditionReporter {
public:
    static void Describe(Type<VariableConditionsChecker>& type);

    /// Leaves the condition's own events and status alone.
    void Check() { Report(conditionAsset->condition.IsSatisfied()); }

    Ref<VariableConditionsObject> conditionAsset;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _dispatchThisEventsOnAutomaticConditionChange = false;
};

} // namespace Zelvo::Utils::ScriptableVariables
