/*
 * Checks and filters what a user types into a field. The format checker acts afterwards: Enter or
 * a change of focus leads to CheckInputField, which rewrites the text and raises one of two
 * events. The white-space validator acts earlier, on each character as it arrives, through a hook
 * it holds while enabled. The type setter only changes how the text is displayed.
 */
#include "ui/forms/InputFieldRules.h"

#include "base/text/Utf16.h"
#include "services/http/Secrets.h"
#include "ui/forms/StringFormatValidator.h"

namespace Zelvo::Interfaces {

using Utils::EmailStringFormatValidator;
using Utils::StringFormatValidator;

void InputFieldFormatChecker::Describe(Type<InputFieldFormatChecker>& type) {
    type.Field("currentFocusedInputField", &InputFieldFormatChecker::currentFocusedInputField)
        .Field("OnEnterKeyPressed", &InputFieldFormatChecker::OnEnterKeyPressed)
        .Field("inputFieldType", &InputFieldFormatChecker::inputFieldType)
        .Field("checkOnEnterKeyPressed", &InputFieldFormatChecker::checkOnEnterKeyPressed)
        .Field("checkOnUnfocusInputField", &InputFieldFormatChecker::checkOnUnfocusInputField)
        .Field("onNotValidInput", &InputFieldFormatChecker::onNotValidInput)
        .Field("onValidInput", &InputFieldFormatChecker::onValidInput)
        .Operation("CheckInputField", &InputFieldFormatChecker::CheckInputField);
}

// Ends in exactly one of the two events, unless a reference is missing. Only the email type can
// fail; company texts are corrected and accepted, and None is accepted untouched.
void InputFieldFormatChecker::CheckInputField() {
    if (!HasReferences()) return;
    if (inputFieldType == InputFieldType::Email) {
        // The corrected text is written back before it is judged, so it stays in the field even
        // when it is then found invalid.
        inputField->SetText(EmailStringFormatValidator::RemoveInvalidDuplicates(inputField->GetText()));
        if (!EmailStringFormatValidator::IsValidEmail(inputField->GetText())) {
            Log::Info(EmailStringFormatValidator::InvalidMessage);
            return onNotValidInput.Invoke();
        }
    } else if (inputFieldType == InputFieldType::Company) {
        // Runs of white space are closed up first; the suffix step then adds a blank only where
        // none precedes, so "Foo  SL" ends as "Foo SL".
        const std::string tidy = StringFormatValidator::RemoveExtraSpaces(inputField->GetText());
        inputField->SetText(StringFormatValidator::AutoAddSpaceBeforeCompanySuffix(tidy));
        Log::Info("Campo de empresa corregido.");
    }
    onValidInput.Invoke();
}

// Each flag needs its reference to be assigned, and must keep its value until OnDisable, which
// uses it to decide what to detach.
void InputFieldFormatChecker::OnEnable() {
    if (checkOnEnterKeyPressed) OnEnterKeyPressed->RegisterListener(this);
    if (checkOnUnfocusInputField)
        currentFocusedInputField->OnValueChanged.Add(this, &InputFieldFormatChecker::ChangeFocusInputField);
}

void InputFieldFormatChecker::OnDisable() {
    if (checkOnEnterKeyPressed) OnEnterKeyPressed->UnregisterListener(this);
    if (checkOnUnfocusInputField)
        currentFocusedInputField->OnValueChanged.Remove(this, &InputFieldFormatChecker::ChangeFocusInputField);
}

// Asks for both references, even when only the Enter channel is in use. If both are missing, just
// the input field is reported.
bool InputFieldFormatChecker::HasReferences() const {
    if (inputField && currentFocusedInputField) return true;
    Log::Error(inputField ? "Current focused Input Field is not assigned." : "Input Field is not assigned.");
    return false;
}

void InputFieldFormatChecker::ChangeFocusInputField() {
    if (!HasReferences()) return;
    const Ref<Transform> focused = currentFocusedInputField->Value();
    // Looks at the new focus only, not the former one. No focus, an object without a field or
    // another field leads to a check, so a move between two other fields does too.
    if (!focused || focused->GetComponent<InputField>() != inputField) CheckInputField();
}

void InputFieldWhiteSpaceValidator::Describe(Type<InputFieldWhiteSpaceValidator>& type) {
    type.Field("inputField", &InputFieldWhiteSpaceValidator::inputField);
}

char32_t InputFieldWhiteSpaceValidator::ValidateChar(const std::string&, int charIndex, char32_t addedChar) {
    // The mask fills both the character and the text slot, leaving the index as the only real
    // value. Keep typed content out of this line.
    Log::Info(fmt::format("[InputFieldWhiteSpaceValidator] Validating character: '{0}' at index {1} in text: '{0}'",
                          Utils::SecretMask, charIndex));
    // Filter writes the result back into the typed character, so 0 drops it from the input.
    return IsWhiteSpace(addedChar) ? 0 : addedChar;
}

bool InputFieldWhiteSpaceValidator::IsValid(char32_t character) {
    Log::Info(fmt::format("[InputFieldWhiteSpaceValidator] Validating character: '{}'", Utils::SecretMask));
    return !IsWhiteSpace(character);
}

void InputFieldWhiteSpaceValidator::OnCreate() {
    // Runs before OnEnable, which needs the field for its hook. If none is found, the error is
    // logged and both hook methods do nothing.
    if (!inputField) inputField = GetComponent<InputField>();
    if (!inputField) Log::Error("[InputFieldWhiteSpaceValidator] No input field was found on " + Name(), this);
}

void InputFieldWhiteSpaceValidator::OnEnable() {
    if (inputField) inputField->OnValidateCharacter.Add(this, &InputFieldWhiteSpaceValidator::Filter);
}

void InputFieldWhiteSpaceValidator::OnDisable() {
    // Undoes the Add in OnEnable, so that enabling again does not filter each character twice.
    if (inputField) inputField->OnValidateCharacter.Remove(this, &InputFieldWhiteSpaceValidator::Filter);
}

} // namespace Zelvo::Interfaces

namespace Zelvo::Keyboard {

void InputFieldTypeSetter::Describe(Type<InputFieldTypeSetter>& type) {
    type.Field("inputField", &InputFieldTypeSetter::inputField)
        .Operation("SetAsRegularText", &InputFieldTypeSetter::SetAsRegularText)
        .Operation("SetAsPassword", &InputFieldTypeSetter::SetAsPassword);
}

void InputFieldTypeSetter::SetType(ContentType type) {
    inputField->SetContentType(type);
    // Redraws the text already in the field, which would otherwise keep its former look until the
    // next edit.
    inputField->ForceLabelUpdate();
}

} // namespace Zelvo::Keyboard
