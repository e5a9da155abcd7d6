/*
 * Rewrites a text through the virtual GetText and SetText, first its blanks and then its case. The
 * subclasses supply the text, from an input field or from a variable.
 */
#include "ui/forms/TextCaseConverter.h"

namespace Zelvo::Interfaces {

void TextCaseConverter::Describe(Type<TextCaseConverter>& type) {
    type.Field("toCase", &TextCaseConverter::toCase)
        .Field("allowMultipleSpaces", &TextCaseConverter::allowMultipleSpaces)
        .Operation("UpdateCase", &TextCaseConverter::UpdateCase)
        .Operation("SetText", &TextCaseConverter::SetText);
}

void TextCaseConverter::UpdateCase() {
    // Stored before the case is changed, because the conversions read the text anew through
    // GetText and would otherwise bring the double blanks back.
    if (!allowMultipleSpaces) SetText(ReplaceAll(GetText(), "  ", " "));
    switch (toCase) {
    case Case::ToUpperCase: return ConvertToUpperCase();
    case Case::ToLowerCase: return ConvertToLowerCase();
    case Case::ToTitleCase: return ConvertToTitleCase();
    case Case::ToCapitalizedFirst: return ConvertToCapitalizedFirst();
    }
}

void InputTextCaseConverter::Describe(Type<InputTextCaseConverter>& type) {
    type.Base<TextCaseConverter>().Field("_input", &InputTextCaseConverter::_input);
}

void InputTextCaseConverter::OnDisable() {
    if (_input) _input->OnValueChanged.Remove(this, &TextCaseConverter::UpdateCase);
}

void StringVaribleTextCaseConverter::Describe(Type<StringVaribleTextCaseConverter>& type) {
    type.Base<TextCaseConverter>().Field("_stringVariable", &StringVaribleTextCaseConverter::_stringVariable);
}

void StringVaribleTextCaseConverter::SetText(std::string text) {
    // GetText yields a string even for a variable without a value, so writing the result back
    // unchecked would turn none into an empty text.
    if (_stringVariable->Value() || !text.empty()) _stringVariable->SetValue(std::move(text));
}

} // namespace Zelvo::Interfaces
