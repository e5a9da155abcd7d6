#pragma once

#include "state/collections/StringList.h"
#include "state/conditions/ConditionParts.h"
#include "state/conditions/embedded/ScriptableVariableCondition.h"

namespace Zelvo::Utils::ScriptableVariables {

// The kinds that log their construction define it in a source file of their own name, which prefixes the line.

class BoolVariableCondition : public ComparisonOn<ScriptableVariableCondition, BoolVariable> {
public:
    BoolVariableCondition();
};

class FloatVariableCondition : public FloatComparison<ScriptableVariableCondition> {
public:
    FloatVariableCondition();
};

/// Compares its variable with a list of references, of which one has to fit.
template <class TVariable>
class AnyReferenceCondition : public ConditionOn<ScriptableVariableCondition, TVariable> {
public:
    static void Describe(Type<AnyReferenceCondition>& type) {
        type.template Base<ConditionOn<ScriptableVariableCondition, TVariable>>().Field(
            "_references", &AnyReferenceCondition::_references);
    }

    std::vector<ScriptableReference<typename TVariable::Held, TVariable>> _references;

protected:
    /// `fits` takes the variable's value and a reference's.
    template <class Test>
    bool AnyReference(Test fits) const {
        return std::ranges::any_of(
            _references, [&](const auto& reference) { return fits(this->variable->Value(), reference.Value()); });
    }
};

class IntVariableCondition : public AnyReferenceCondition<IntVariable> {
public:
    using IntConditionOperandEnum = IntOperand;

    static void Describe(Type<IntVariableCondition>& type);
    bool IsSatisfied() override;

    IntOperand operand{};
};

/// A text that is none equals only none; it neither contains another text nor occurs in one.
class StringVariableCondition : public AnyReferenceCondition<StringVariable> {
public:
    enum class StringConditionOperandEnum {
        EQUAL,
        VARIABLECONTAINSREFERENCE,
        REFERENCECONTAINSVARIABLE,
        ISEMPTY,
        ISNOTEMPTY
    };
    enum class StringConditionComparisonEnum { IGNORECASE, CASESENSITIVE };

    static void Describe(Type<StringVariableCondition>& type);
    bool IsSatisfied() override;

    StringConditionOperandEnum operand{};
    StringConditionComparisonEnum comparison{};

private:
    bool Fits(const OptionalText& value, const OptionalText& reference) const;
};

class TransformVariableCondition : public AnyReferenceCondition<TransformVariable> {
public:
    using TransformConditionOperandEnum = TransformOperand;

    static void Describe(Type<TransformVariableCondition>& type);
    bool IsSatisfied() override;

    TransformOperand operand{};
};

class Vector3VariableCondition : public AnyReferenceCondition<Vector3Variable> {
public:
    static void Describe(Type<Vector3VariableCondition>& type);
    bool IsSatisfied() override;

    float _minDifference = 0.001f; ///< On each axis.
};

/// Compares two lists of texts. A variable that holds no list counts as empty.
class StringListCondition : public ConditionOn<ScriptableVariableCondition, StringList> {
public:
    enum class StringListConditionOperandEnum {
        ISEMPTY,
        ANY_VARIABLE_IS_CONTAINED_IN_REFERENCE,
        ALL_VARIABLES_ARE_CONTAINED_IN_REFERENCE,
        NOTEMPTY
    };

    static void Describe(Type<StringListCondition>& type);
    bool IsSatisfied() override;
    /// With or without an owner.
    void Subscribe() override;

    Ref<StringList> _reference;
    StringListConditionOperandEnum operand{};
};

struct AssetObjectReferenceWithEvent {
    static void Describe(Type<AssetObjectReferenceWithEvent>& type);

    AssetObjectReference _reference;
    std::vector<SceneEvent<>> _equalEvent;
};

/// Holds when its variable is one of the listed assets. Merely asking it raises the first such entry's events.
class AssetObjectVariableCondition : public ConditionOn<ScriptableVariableCondition, AssetObjectVariable> {
public:
    static void Describe(Type<AssetObjectVariableCondition>& type);

    AssetObjectVariableCondition();
    bool IsSatisfied() override;

    std::vector<AssetObjectReferenceWithEvent> _referencesWithEvents;
};

class EventVariableCondition : public ConditionOnChannel<ScriptableVariableCondition> {
public:
    static void Describe(Type<EventVariableCondition>& type);

    /// From now on only later raises count.
    void ResetCondition() override { Restart(); }
    void OnEventRaised(Ref<ScriptableEvent> scriptableEvent, Ref<Object> sender) override;

private:
    void Restart() override;

    bool _unlimitedOutcome = false; ///< Each raise satisfies it for one check only.
};

} // namespace Zelvo::Utils::ScriptableVariables
