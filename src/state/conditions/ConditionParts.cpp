/*
 * Contains the comparisons that conditions share, and the code that passes a condition's two
 * events on as a component's own. The float comparison also serves vectors, one axis at a time.
 */
#include "state/conditions/ConditionParts.h"

namespace Zelvo::Utils::ScriptableVariables {

bool Holds(int value, IntOperand operand, int reference) {
    switch (operand) {
    case IntOperand::HIGHER: return value > reference;
    case IntOperand::LOWER: return value < reference;
    case IntOperand::EQUAL: return value == reference;
    case IntOperand::HIGHER_OR_EQUAL: return value >= reference;
    case IntOperand::LOWER_OR_EQUAL: return value <= reference;
    }
    // The switch has no default case, so a compiler can warn when an enumerator is added without
    // one of its own.
    return false;
}

bool Holds(float value, FloatOperand operand, float reference, float minDifference) {
    const float difference = value - reference;
    switch (operand) {
    // With a reference of 1 and a tolerance of 0.001, 1.0005 is equal, 1.002 higher and 0.998
    // lower. A difference of exactly the tolerance meets none of the three, so with a tolerance of
    // 0 EQUAL never holds.
    case FloatOperand::EQUAL: return std::abs(difference) < minDifference;
    case FloatOperand::HIGHER: return difference > minDifference;
    case FloatOperand::LOWER: return difference < -minDifference;
    }
    return false;
}

bool Holds(Ref<Transform> value, TransformOperand operand, Ref<Transform> reference) {
    switch (operand) {
    case TransformOperand::IS_EQUAL_TO_REFERENCE: return value.Get() == reference.Get();
    case TransformOperand::IS_NULL: return !value;
    case TransformOperand::IS_NOT_NULL: return static_cast<bool>(value);
    }
    return false;
}

// The tolerance spans a box, not a sphere: at 0.1, an offset of 0.09 on all three axes is near,
// although the distance is about 0.156.
bool IsWithinDifference(Vector3 value, Vector3 reference, float minDifference) {
    const auto isNear = [&](int axis) {
        return Holds(value[axis], FloatOperand::EQUAL, reference[axis], minDifference);
    };
    return isNear(0) && isNear(1) && isNear(2);
}

void ConditionReporter::Describe(Type<ConditionReporter>& type) {
    type.Field("OnConditionCheckSuccess", &ConditionReporter::OnConditionCheckSuccess)
        .Field("OnConditionCheckFailed", &ConditionReporter::OnConditionCheckFailed);
}

void ConditionReporter::Follow(SceneEvent<>& satisfied, SceneEvent<>& unsatisfied) {
    satisfied.Add(this, &ConditionReporter::ReportSuccess);
    unsatisfied.Add(this, &ConditionReporter::ReportFailure);
}

// Expects the two events in the order given to Follow; swapped, each call would look for a handler
// that was added to the other event.
void ConditionReporter::StopFollowing(SceneEvent<>& satisfied, SceneEvent<>& unsatisfied) {
    satisfied.Remove(this, &ConditionReporter::ReportSuccess);
    unsatisfied.Remove(this, &ConditionReporter::ReportFailure);
}

} // namespace Zelvo::Utils::ScriptableVariables
