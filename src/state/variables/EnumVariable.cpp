/*
 * Ties a text value to the list of allowed texts, and lets it be read and written by its place in
 * that list. Ordinary writes reach ValidateValue through SetValue, and it looks the text up with
 * GetIndexOf.
 */
#include "state/variables/EnumVariable.h"

namespace Zelvo::Utils::ScriptableVariables {

void EnumVariable::Describe(Type<EnumVariable>& type) {
    type.Base<ScriptableVariableOf<OptionalText>>()
        .Field("_possibleValues", &EnumVariable::_possibleValues)
        .Property("CurrentIndex", &EnumVariable::CurrentIndex)
        .Operation("SetValueAsInt", &EnumVariable::SetValueAsInt);
}

int EnumVariable::GetIndexOf(const OptionalText& value) const {
    // The first match wins: with the list A, B, A, writing index 2 stores "A", and CurrentIndex
    // then gives 0.
    const auto found = std::find(_possibleValues.begin(), _possibleValues.end(), value);
    return found == _possibleValues.end() ? -1 : static_cast<int>(found - _possibleValues.begin());
}

bool EnumVariable::ValidateValue(const OptionalText& value) const {
    // None and the empty text pass here, so a reset is accepted and *value below is only read when
    // there is a text.
    if (IsNoneOrEmpty(value) || GetIndexOf(value) >= 0) return true;
    DebugManager::LogWarning("Value " + *value + " is not one of the possible values of " + Name(), this);
    return false;
}

void EnumVariable::SetValueAsInt(int index) {
    // The upper bound is excluded: three values accept 0 to 2, and index 3 warns and leaves the
    // value alone.
    if (index >= 0 && index < std::ssize(_possibleValues)) return SetValue(_possibleValues[index]);
    DebugManager::LogWarning(
        fmt::format("Index {} is out of range for {} ({} possible values)", index, Name(), _possibleValues.size()),
        this);
}

void EnumVariable::OnValuesEdited() {
    for (auto entry = _possibleValues.begin(); entry != _possibleValues.end(); ++entry) {
        // Starting after entry compares each pair once. Three equal texts make three pairs and so
        // three warnings; the list itself is not changed.
        for (auto later = entry + 1; later != _possibleValues.end(); ++later) {
            if (*entry == *later)
                DebugManager::LogWarning("Duplicated possible value " + *entry + " in " + Name(), this);
        }
    }
}

} // namespace Zelvo::Utils::ScriptableVariables
