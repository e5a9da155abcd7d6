#pragma once

#include "state/conditions/ConditionParts.h"
#include "state/conditions/VariableCondition.h"

namespace Zelvo::Utils::ScriptableVariables {

class BoolCondition : public ComparisonOn<VariableCondition, BoolVariable> {};
class StringCondition : public ComparisonOn<VariableCondition, StringVariable> {};
class FloatCondition : public FloatComparison<VariableCondition> {};

class IntCondition : public ComparisonOn<VariableCondition, IntVariable> {
public:
    using IntConditionOperandEnum = IntOperand;

    static void Describe(Type<IntCondition>& type);
    bool IsSatisfied() override { return Holds(variable->Value(), operand, Reference()); }

    IntOperand operand{};
};

class TransformCondition : public ComparisonOn<VariableCondition, TransformVariable> {
public:
    using TransformConditionOperandEnum = TransformOperand;

    static void Describe(Type<TransformCondition>& type);
    bool IsSatisfied() override;

    TransformOperand operand{};
};

class Vector3Condition : public ComparisonOn<VariableCondition, Vector3Variable> {
public:
    static void Describe(Type<Vector3Condition>& type);
    bool IsSatisfied() override { return IsWithinDifference(variable->Value(), Reference(), _minDifference); }

private:
    float _minDifference = 0.001f; ///< On each axis.
};

class EventCondition : public ConditionOnChannel<VariableCondition> {
public:
    static void Describe(Type<EventCondition>& type);

    /// From now on only later raises count.
    void ResetCondition() { Restart(); }
};

/// Combines condition assets. It checks itself when one of them reports; it does not make them watch their inputs.
class MultipleCondition : public VariableCondition {
public:
    using ConditionOperandEnum = ConditionOperand;

    static void Describe(Type<MultipleCondition>& type);

    bool IsSatisfied() override { return Combine(conditions, operand); }
    void Subscribe() override;
    void Unsubscribe() override;

    std::vector<Ref<VariableCondition>> conditions;
    ConditionOperand operand{};
};

/// Brings a condition asset's answer into a scene.
class ConditionChecker : public ConditionReporter {
public:
    static void Describe(Type<ConditionChecker>& type);

    /// Leaves the condition's own events and status alone.
    void Check() { Report(condition->IsSatisfied()); }

    Ref<VariableCondition> condition;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _dispatchOnConditionChecked = false;
};

} // namespace Zelvo::Utils::ScriptableVariables
