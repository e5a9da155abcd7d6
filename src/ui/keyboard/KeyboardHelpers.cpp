/*
 * Implements small helpers that share no state with one another. They publish the selected field
 * through shared variables, copy and paste through the device's clipboard, move the shared
 * keyboard while it is hidden, lock buttons and fill a layout. Most do their work in one call, but
 * the move runs as a routine over several frames.
 */
#include "ui/keyboard/KeyboardHelpers.h"

#include "base/text/Utf16.h"
#include "device/Device.h"
#include "engine/ui/keyboard/SpatialKeyboard.h"

namespace Zelvo::Keyboard {

void XRKeyboardDisplayExtendedConfigurator::Describe(Type<XRKeyboardDisplayExtendedConfigurator>& type) {
    using Self = XRKeyboardDisplayExtendedConfigurator;
    type.Field("enterpriseKeyboard", &Self::enterpriseKeyboard)
        .Field("passwordFieldFocused", &Self::passwordFieldFocused)
        .Field("isEnterpriseKeyboard", &Self::isEnterpriseKeyboard)
        .Field("isPasswordFieldFocused", &Self::isPasswordFieldFocused)
        .Field("currentInputFieldTransform", &Self::currentInputFieldTransform);
}

void XRKeyboardDisplayExtendedConfigurator::OnEnable() {
    const Callback<std::string> handler(this, &XRKeyboardDisplayExtendedConfigurator::HandleSelected);
    // The handler stays on the field while the component is disabled, so enabling it again must
    // not add a second one, or one selection would be published twice.
    if (!inputField->OnSelected.Contains(handler)) inputField->OnSelected.Add(handler);
}

void XRKeyboardDisplayExtendedConfigurator::HandleSelected() {
    // The transform goes first, so listeners to the flags find it already pointing at this field.
    // Those told of the first flag still see the old value of the second.
    currentInputFieldTransform->SetValue(GetTransform());
    isEnterpriseKeyboard->SetValueAndNotify(enterpriseKeyboard);
    isPasswordFieldFocused->SetValueAndNotify(passwordFieldFocused);
}

void CopyPasteBehaviour::Describe(Type<CopyPasteBehaviour>& type) {
    type.Field("copyPastePopup", &CopyPasteBehaviour::copyPastePopup)
        .Field("copyButton", &CopyPasteBehaviour::copyButton)
        .Field("pasteButton", &CopyPasteBehaviour::pasteButton)
        .Field("currentInputField", &CopyPasteBehaviour::currentInputField)
        .Operation("SetInputField", &CopyPasteBehaviour::SetInputField)
        .Operation("HandleCopyText", &CopyPasteBehaviour::HandleCopyText)
        .Operation("HandlePasteText", &CopyPasteBehaviour::HandlePasteText);
}

void CopyPasteBehaviour::HandleCopyText() {
    if (!currentInputField) return;
    std::string selected = currentInputField->SelectedText();
    // With nothing selected the clipboard keeps what it holds.
    if (!selected.empty()) App().GetDevice().GetClipboard().SetText(std::move(selected));
}

void CopyPasteBehaviour::HandlePasteText() {
    if (!currentInputField) return;
    const std::string text = currentInputField->GetText(), pasted = App().GetDevice().GetClipboard().Text();
    const int caret = currentInputField->CaretPosition();
    // With "abcd", the caret at 2 and "xy" on the clipboard, the field gets "abxycd" and the caret
    // goes to 2 + 2 = 4, behind what was pasted.
    currentInputField->SetText(Utf16Substring(text, 0, caret) + pasted + Utf16Substring(text, caret));
    currentInputField->SetCaretPosition(caret + Utf16Length(pasted));
}

void CopyPasteBehaviour::OnStart() {
    // The buttons may be hooked up before SetInputField has named a field, since both handlers
    // test for one.
    copyButton->OnClick.Add(this, &CopyPasteBehaviour::HandleCopyText);
    pasteButton->OnClick.Add(this, &CopyPasteBehaviour::HandlePasteText);
}

void KeyboardPositionSupervisor::Describe(Type<KeyboardPositionSupervisor>& type) {
    type.Operation("GarantedPosition", &KeyboardPositionSupervisor::GarantedPosition);
}

void KeyboardPositionSupervisor::GarantedPosition(Vector3 position) {
    // The routine reads this member after its waits, so one that is still waiting uses the
    // position of the latest call.
    _targetPosition = position;
    StartRoutine(MiFuncionDespuesDeUnFrame());
}

Routine KeyboardPositionSupervisor::MiFuncionDespuesDeUnFrame() {
    // Looked up once and held across the waits, so the object that was hidden is the one shown
    // again.
    const Ref<SceneObject> keyboard = KeyboardHost::Instance()->Keyboard()->Owner();
    keyboard->SetActive(false);
    co_await NextFrame();
    co_await NextFrame();
    // Moved while still inactive, so the keyboard does not appear at its old place first.
    keyboard->GetTransform().SetPosition(_targetPosition);
    keyboard->SetActive(true);
}

void XRKeyboardButtonInteractableHandler::Describe(Type<XRKeyboardButtonInteractableHandler>& type) {
    type.Operation("ChangeInteractionButtonState", &XRKeyboardButtonInteractableHandler::ChangeInteractionButtonState);
}

void XRKeyboardButtonInteractableHandler::ChangeInteractionButtonState(bool value) {
    // Inactive buttons are included, or those on a hidden part would come up later in their old
    // state.
    for (const Ref<Button>& button : GetComponentsInChildren<Button>(Include::Inactive)) button->SetInteractable(value);
}

void XRKeyboardLayoutEditorHelper::Describe(Type<XRKeyboardLayoutEditorHelper>& type) {
    type.Field("keyboardLayout", &XRKeyboardLayoutEditorHelper::keyboardLayout)
        .Operation("PopulateKeysFromEditor", &XRKeyboardLayoutEditorHelper::PopulateKeysFromEditor);
}

void XRKeyboardLayoutEditorHelper::PopulateKeysFromEditor() {
    if (keyboardLayout) keyboardLayout->PopulateKeys();
}

} // namespace Zelvo::Keyboard
