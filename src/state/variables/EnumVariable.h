#pragma once

#include "state/variables/ScriptableVariable.h"

namespace Zelvo::Utils::ScriptableVariables {

/// A text that is one of a list of allowed texts, or empty.
class EnumVariable : public ScriptableVariableOf<OptionalText> {
public:
    static void Describe(Type<EnumVariable>& type);

    const std::vector<std::string>& PossibleValues() const { return _possibleValues; }
    /// -1 for a text that is not listed.
    int GetIndexOf(const OptionalText& value) const;
    int CurrentIndex() const { return GetIndexOf(Value()); }
    bool ValidateValue(const OptionalText& value) const override;
    void SetValueAsInt(int index);

protected:
    void OnValuesEdited() override;

private:
    std::vector<std::string> _possibleValues;
};

} // namespace Zelvo::Utils::ScriptableVariables
