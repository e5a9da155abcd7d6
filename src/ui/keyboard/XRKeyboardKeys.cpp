/*
 * Gives the keyboard keys that do more than type, and a key that tells when it is held. A key
 * function acts on the keyboard it is handed: one cuts the selection out of the observed field,
 * another asks the extended keyboard for its last layout. The held key starts a timer routine at
 * each press, and a release stops it.
 */
#include "ui/keyboard/XRKeyboardKeys.h"

#include "base/text/Utf16.h"
#include "engine/ui/controls/InputField.h"
#include "ui/keyboard/XRKeyboardExtended.h"

namespace Zelvo::Keyboard {

void DeleteSelectedTextFunction::Describe(Type<DeleteSelectedTextFunction>& type) {
    type.Base<KeyFunction>().Field("lastSelectedText", &DeleteSelectedTextFunction::lastSelectedText);
}

void DeleteSelectedTextFunction::ProcessKey(Ref<SpatialKeyboard> keyboard, Ref<KeyboardKey> key) {
    if (!keyboard) return;
    const Ref<InputField> field = keyboard->ObservedField();
    if (!field || field->SelectionAnchor() == field->CaretPosition()) return keyboard->ProcessKeyCode(key->KeyCode());

    // The caret lies before the anchor when text was selected backwards, so the two are sorted
    // first: anchor 5 and caret 2 in "abcdefg" give 2 and 5, and leave "abfg" with the caret at 2.
    const auto [start, end] = std::minmax({field->SelectionAnchor(), field->CaretPosition()});
    field->SetText(Utf16Substring(field->GetText(), 0, start) + Utf16Substring(field->GetText(), end));
    field->SetCaretPosition(start);
}

void RestoreLastLayoutFunction::ProcessKey(Ref<SpatialKeyboard> keyboard, Ref<KeyboardKey>) {
    if (const auto extended = keyboard.As<XRKeyboardExtended>()) return extended->RestoreLastLayout();
    Log::Error("Keyboard context is not of type XRKeyboardExtended.");
}

void XRKeyboardKeyExtended::Describe(Type<XRKeyboardKeyExtended>& type) {
    type.Base<KeyboardKey>()
        .Field("longPressDuration", &XRKeyboardKeyExtended::longPressDuration)
        .Field("onLongPress", &XRKeyboardKeyExtended::onLongPress)
        .Field("onLongPressCancelled", &XRKeyboardKeyExtended::onLongPressCancelled);
}

void XRKeyboardKeyExtended::OnPointerDown(const PointerEvent& event) {
    KeyboardKey::OnPointerDown(event);
    longPressTriggered = false;
    // A second press without a release between would otherwise leave two timers running.
    _longPress.Stop();
    _longPress = StartRoutine(AwaitLongPress());
}

void XRKeyboardKeyExtended::OnPointerUp(const PointerEvent& event) {
    KeyboardKey::OnPointerUp(event);
    if (!_longPress) return;
    // The handle is emptied as well, so a further release without a new press raises nothing.
    std::exchange(_longPress, {}).Stop();
    onLongPressCancelled.Invoke();
}

Routine XRKeyboardKeyExtended::AwaitLongPress() {
    co_await Seconds(longPressDuration);
    longPressTriggered = true;
    onLongPress.Invoke();
}

} // namespace Zelvo::Keyboard
