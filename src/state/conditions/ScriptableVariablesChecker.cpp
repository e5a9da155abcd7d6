/*
 * Compares variables with the texts expected of them and raises one of two events with the
 * combined answer. Check asks IsMet of the entries in order, and IsMet picks the comparison by the
 * variable's actual kind. Floats are compared with a tolerance, which the vector form reuses for
 * its axes.
 */
#include "state/conditions/ScriptableVariablesChecker.h"

#include "state/spatial/Vector3Variable.h"
#include "state/variables/BoolVariable.h"
#include "state/variables/FloatVariable.h"
#include "state/variables/IntVariable.h"
#include "state/variables/StringVariable.h"

namespace Zelvo::Utils::ScriptableVariables {

namespace {

bool ReadsAs(std::string_view text, float value) {
    const std::optional<float> expected = ParseFloat(text);
    return expected && Approximately(*expected, value);
}

bool ReadsAs(std::string_view text, Vector3 value) {
    // Further parts are ignored, so "1;2;3;4" reads as (1, 2, 3), while "1;2" fails on the count
    // before a part is indexed.
    const std::vector<std::string> parts = Split(text, ";");
    return parts.size() >= 3 && ReadsAs(parts[0], value.x) && ReadsAs(parts[1], value.y) && ReadsAs(parts[2], value.z);
}

} // namespace

void VariableState::Describe(Type<VariableState>& type) {
    type.Field("variable", &VariableState::variable).Field("expectedState", &VariableState::expectedState);
}

bool VariableState::IsMet() const {
    const std::string text = ToText(expectedState);
    if (const auto typed = variable.As<BoolVariable>()) return ParseBool(text) == typed->Value();
    // Compares the optional itself rather than `text`, so that an expected none is not turned into
    // a text first.
    if (const auto typed = variable.As<StringVariable>()) return expectedState == typed->Value();
    if (const auto typed = variable.As<FloatVariable>()) return ReadsAs(text, typed->Value());
    if (const auto typed = variable.As<IntVariable>()) return ParseInt(text) == typed->Value();
    if (const auto typed = variable.As<Vector3Variable>()) return ReadsAs(text, typed->Value());
    return false;
}

void ScriptableVariablesChecker::Describe(Type<ScriptableVariablesChecker>& type) {
    using Self = ScriptableVariablesChecker;
    type.Field("variables", &Self::variables)
        .Field("OnSuccessfulCheck", &Self::OnSuccessfulCheck)
        .Field("OnFailedCheck", &Self::OnFailedCheck)
        .Operation("Check", &Self::Check)
        .Operation("EditorCheck", &Self::EditorCheck);
}

bool ScriptableVariablesChecker::Check() {
    // An empty list counts as met. The answer is fixed before the event, so a handler that changes
    // a variable does not alter what is returned.
    const bool allMet = std::ranges::all_of(variables, &VariableState::IsMet);
    (allMet ? OnSuccessfulCheck : OnFailedCheck).Invoke();
    return allMet;
}

// Goes through Check, so the scene events are raised here too.
void ScriptableVariablesChecker::EditorCheck() { DebugManager::Log("ScriptableVariablesChecker: " + ToText(Check())); }

} // namespace Zelvo::Utils::ScriptableVariables
