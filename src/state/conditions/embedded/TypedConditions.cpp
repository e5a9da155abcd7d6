/*
 * Decides the answers of the typed embedded conditions. The int, string, transform and vector
 * kinds pass a test to AnyReference, which holds as soon as one reference fits and fails for an
 * empty list. The string list condition compares whole lists, and the event kind checks itself
 * when its channel is raised.
 */
#include "state/conditions/embedded/TypedConditions.h"

namespace Zelvo::Utils::ScriptableVariables {

void IntVariableCondition::Describe(Type<IntVariableCondition>& type) {
    type.Base<AnyReferenceCondition>().Field("operand", &IntVariableCondition::operand);
}

bool IntVariableCondition::IsSatisfied() {
    return AnyReference([&](int value, int reference) { return Holds(value, operand, reference); });
}

void StringVariableCondition::Describe(Type<StringVariableCondition>& type) {
    type.Base<AnyReferenceCondition>()
        .Field("operand", &StringVariableCondition::operand)
        .Field("comparison", &StringVariableCondition::comparison);
}

bool StringVariableCondition::IsSatisfied() {
    // The two emptiness operands are settled without the references, so they also work when none
    // are listed.
    if (operand == StringConditionOperandEnum::ISEMPTY) return IsNoneOrEmpty(variable->Value());
    if (operand == StringConditionOperandEnum::ISNOTEMPTY) return !IsNoneOrEmpty(variable->Value());
    return AnyReference(std::bind_front(&StringVariableCondition::Fits, this));
}

bool StringVariableCondition::Fits(const OptionalText& value, const OptionalText& reference) const {
    using enum StringConditionOperandEnum;
    // Two nones are equal, but the containment operands fail even for them. Past this line both
    // texts can be dereferenced.
    if (!value || !reference) return operand == EQUAL && value == reference;
    const bool ignoreCase = comparison == StringConditionComparisonEnum::IGNORECASE;
    const auto contains = ignoreCase ? &ContainsIgnoreCase : &Contains;
    switch (operand) {
    case EQUAL: return ignoreCase ? EqualsIgnoreCase(*value, *reference) : value == reference;
    case VARIABLECONTAINSREFERENCE: return contains(*value, *reference);
    // With the value "key" and the reference "Keyring" this holds under IGNORECASE and fails under
    // CASESENSITIVE.
    case REFERENCECONTAINSVARIABLE: return contains(*reference, *value);
    default: return false;
    }
}

void TransformVariableCondition::Describe(Type<TransformVariableCondition>& type) {
    type.Base<AnyReferenceCondition>().Field("operand", &TransformVariableCondition::operand);
}

bool TransformVariableCondition::IsSatisfied() {
    // Operands other than equality look at the variable alone, so `_references` may be empty for
    // them.
    if (operand != TransformOperand::IS_EQUAL_TO_REFERENCE) return Holds(variable->Value(), operand, nullptr);
    return AnyReference(
        [&](Ref<Transform> value, Ref<Transform> reference) { return Holds(value, operand, reference); });
}

void Vector3VariableCondition::Describe(Type<Vector3VariableCondition>& type) {
    type.Base<AnyReferenceCondition>().Field("_minDifference", &Vector3VariableCondition::_minDifference);
}

bool Vector3VariableCondition::IsSatisfied() {
    return AnyReference(
        [&](Vector3 value, Vector3 reference) { return IsWithinDifference(value, reference, _minDifference); });
}

void StringListCondition::Describe(Type<StringListCondition>& type) {
    type.Base<ConditionOn>()
        .Field("_reference", &StringListCondition::_reference)
        .Field("operand", &StringListCondition::operand);
}

bool StringListCondition::IsSatisfied() {
    using enum StringListConditionOperandEnum;
    const std::vector<std::string>& entries = variable->Items();
    // Matches whole entries, case included. With {a, b} against {b, c}, the any case holds through
    // b and the all case fails on a.
    const auto isListed = [&](const std::string& entry) { return std::ranges::count(_reference->Items(), entry) > 0; };
    switch (operand) {
    case ISEMPTY: return entries.empty();
    case NOTEMPTY: return !entries.empty();
    case ANY_VARIABLE_IS_CONTAINED_IN_REFERENCE: return std::ranges::any_of(entries, isListed);
    // Holds for an empty variable list, where the any case above fails; neither then touches
    // _reference.
    case ALL_VARIABLES_ARE_CONTAINED_IN_REFERENCE: return std::ranges::all_of(entries, isListed);
    }
    return false;
}

void StringListCondition::Subscribe() {
    // Registers the condition itself rather than Subscriber(), which may be none.
    if (variable) variable->OnValueChanged.Add(this, &StringListCondition::HandleChange);
}

void EventVariableCondition::Describe(Type<EventVariableCondition>& type) {
    type.Base<ConditionOnChannel>().Field("_unlimitedOutcome", &EventVariableCondition::_unlimitedOutcome);
}

void EventVariableCondition::OnEventRaised(Ref<ScriptableEvent>, Ref<Object>) {
    // The check goes first, so its event handlers run before the reset puts the status back to
    // NOTCHECKED.
    Check();
    if (_unlimitedOutcome) ResetCondition();
}

void EventVariableCondition::Restart() {
    status = ConditionStatus::NOTCHECKED;
    ConditionOnChannel::Restart();
}

} // namespace Zelvo::Utils::ScriptableVariables
