/*
 * Keeps a timestamp as text in the form of Pattern, either from the clock or from a checked text.
 */
#include "state/variables/TimestampVariable.h"

namespace Zelvo::Utils::ScriptableVariables {

void TimestampVariable::Describe(Type<TimestampVariable>& type) {
    type.Base<ScriptableVariableOf<OptionalText>>()
        .Field("Format", &TimestampVariable::Format)
        .Operation("SetCurrentDateTime", &TimestampVariable::SetCurrentDateTime)
        .Operation("SetValue", &TimestampVariable::SetValue);
}

// The base is named because a plain SetValue would pick the checking one, and a text just
// formatted with Pattern needs no check.
void TimestampVariable::SetCurrentDateTime() { ScriptableVariableOf::SetValue(App().GetClock().Now().Format(Pattern)); }

// None is checked as the empty text.
void TimestampVariable::SetValue(OptionalText value) {
    if (!DateTime::ParseExact(ToText(value), Pattern)) {
        DebugManager::LogWarning(fmt::format("Invalid DateTime format: {}. Expected: {}", ToText(value), Pattern));
        value = "";
    }
    ScriptableVariableOf::SetValue(std::move(value));
}

} // namespace Zelvo::Utils::ScriptableVariables
