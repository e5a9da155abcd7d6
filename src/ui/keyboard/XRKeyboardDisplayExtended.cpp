/*
 * Links an input field with a keyboard. Selecting the field opens the keyboard, and SetObserving
 * hooks up its events. What is typed comes back through HandleTextUpdated or HandleTextSubmitted
 * to ShowInField, which runs it past the field's validators. OnFrame carries the field's caret to
 * the keyboard and drives the popup. Starting and stopping must go through SetObserving, whose
 * flag keeps the handlers from being added twice. Positions are in UTF-16 units, except where
 * Filtered compares code points.
 */
#include "ui/keyboard/XRKeyboardDisplayExtended.h"

#include "base/text/Utf16.h"

namespace Zelvo::Keyboard {

using Self = XRKeyboardDisplayExtended;

void XRKeyboardDisplayExtended::Describe(Type<Self>& type) {
    type.Field("inputField", &Self::inputField)
        .Field("keyboard", &Self::keyboard)
        .Field("useSceneKeyboard", &Self::useSceneKeyboard)
        .Field("alwaysObserveKeyboard", &Self::alwaysObserveKeyboard)
        .Field("updateOnKeyPress", &Self::updateOnKeyPress)
        .Field("monitorInputFieldCharacterLimit", &Self::monitorInputFieldCharacterLimit)
        .Field("clearTextOnSubmit", &Self::clearTextOnSubmit)
        .Field("clearTextOnOpen", &Self::clearTextOnOpen)
        .Field("hideKeyboardOnDisable", &Self::hideKeyboardOnDisable)
        .Field("enableCopyPastePopup", &Self::enableCopyPastePopup)
        .Field("copyPastePopup", &Self::copyPastePopup)
        .Field("popupHoldDuration", &Self::popupHoldDuration)
        .Field("unfocusGracePeriod", &Self::unfocusGracePeriod)
        .Field("onTextSubmitted", &Self::onTextSubmitted)
        .Field("onKeyboardOpened", &Self::onKeyboardOpened)
        .Field("onKeyboardClosed", &Self::onKeyboardClosed)
        .Field("onKeyboardFocusChanged", &Self::onKeyboardFocusChanged)
        .Operation("StartObservingKeyboard", &Self::StartObservingKeyboard)
        .Operation("StopObservingKeyboard", &Self::StopObservingKeyboard);
}

void XRKeyboardDisplayExtended::OnEnable() {
    if (inputField) inputField->OnSelected.Add(this, &Self::HandleFieldSelected);
}

void XRKeyboardDisplayExtended::OnStart() {
    if (inputField) inputField->SetHidesSystemKeyboard(true);
    ChooseKeyboard();
    // Needs the keyboard chosen above. If there was none, SetObserving leaves its flag alone, and
    // HandleFieldSelected can still start the observing later.
    if (alwaysObserveKeyboard) StartObservingKeyboard(activeKeyboard);
}

void XRKeyboardDisplayExtended::OnFrame() {
    if (!isObservingKeyboard || !inputField || !activeKeyboard) return;
    // A field that waits for the submission has no caret in what is being typed.
    if (activeKeyboard->GetText() == inputField->GetText())
        activeKeyboard->SetCaretPosition(inputField->CaretPosition());
    if (!enableCopyPastePopup || !copyPastePopup) return;
    inputField->IsFocused() ? UpdatePopupWhileEditing() : UpdatePopupAfterEditing();
}

void XRKeyboardDisplayExtended::OnDisable() {
    if (inputField) inputField->OnSelected.Remove(this, &Self::HandleFieldSelected);
    // Closed before the observing stops, since OnClosed leads to HandleClosed, and so to
    // onKeyboardClosed, just while the handlers are in place.
    if (hideKeyboardOnDisable && activeKeyboard && activeKeyboard->IsOpen()) activeKeyboard->Close();
    StopObservingKeyboard(activeKeyboard);
}

void XRKeyboardDisplayExtended::SetObserving(Ref<SpatialKeyboard> observed, bool observes) {
    // The exchange stores the new flag and gives the old one; if they are equal, the handlers are
    // already as wanted. The null test comes first, so the flag does not change when there is no
    // keyboard to follow.
    if (!observed || std::exchange(isObservingKeyboard, observes) == observes) return;
    const auto follow = [&](SceneEvent<std::string>& event, auto handler) {
        observes ? event.Add(this, handler) : event.Remove(this, handler);
    };
    follow(observed->OnTextUpdated, &Self::HandleTextUpdated);
    follow(observed->OnTextSubmitted, &Self::HandleTextSubmitted);
    follow(observed->OnClosed, &Self::HandleClosed);
    follow(observed->OnOpened, &Self::HandleOpened);
    follow(observed->OnFocusChanged, &Self::HandleFocusChanged);
}

void XRKeyboardDisplayExtended::ChooseKeyboard() {
    // The shared keyboard also serves when the scene's is wanted but not assigned. Without a host,
    // activeKeyboard stays as it was.
    if (useSceneKeyboard && keyboard) {
        activeKeyboard = keyboard;
    } else if (const auto host = KeyboardHost::Instance()) {
        activeKeyboard = host->Keyboard().As<XRKeyboardExtended>();
    }
}

void XRKeyboardDisplayExtended::HandleFieldSelected() {
    if (!activeKeyboard) ChooseKeyboard(); // selected before the start
    if (!activeKeyboard) return;
    activeKeyboard->Open(inputField, monitorInputFieldCharacterLimit);
    activeKeyboard->SetCaretPosition(inputField->CaretPosition());
    if (clearTextOnOpen) inputField->SetText("");
    onKeyboardOpened.Invoke();
    // Comes last, so that events raised by the opening above do not reach the handlers, unless the
    // keyboard was being observed already.
    StartObservingKeyboard(activeKeyboard);
}

void XRKeyboardDisplayExtended::HandleTextUpdated() {
    if (!updateOnKeyPress) return;
    const std::string text = activeKeyboard->GetText();
    // 0 means no cut. With a limit of 5, "abcdefg" reaches the field as "abcde".
    const int limit = monitorInputFieldCharacterLimit ? inputField->CharacterLimit() : 0;
    ShowInField(limit > 0 ? Utf16Prefix(text, limit) : text);
}

void XRKeyboardDisplayExtended::HandleTextSubmitted(const std::string& text) {
    // Kept before the field may be cleared, because the event has to carry the submitted text.
    const std::string shown = ShowInField(text);
    if (clearTextOnSubmit) inputField->SetText("");
    onTextSubmitted.Invoke(shown);
}

void XRKeyboardDisplayExtended::HandleOpened() {
    if (!KeepsObserving()) StopObservingKeyboard(activeKeyboard);
}

void XRKeyboardDisplayExtended::HandleClosed() {
    // Stops before the listeners are told, so one that starts the observing again is not undone.
    if (!alwaysObserveKeyboard) StopObservingKeyboard(activeKeyboard);
    onKeyboardClosed.Invoke();
}

void XRKeyboardDisplayExtended::HandleFocusChanged() {
    if (KeepsObserving()) return;
    StopObservingKeyboard(activeKeyboard);
    onKeyboardFocusChanged.Invoke();
}

std::string XRKeyboardDisplayExtended::ShowInField(const std::string& typed) {
    // Say the field holds "abc", the keyboard "ab1xc" with its caret at 4, and the validators drop
    // the digit. The text becomes "abxc" and the caret 4 - (5 - 4) = 3, behind the "x".
    const std::optional<std::string> validated = Filtered(typed);
    const bool isFiltered = validated.has_value();
    std::string text = validated.value_or(typed);
    // Behind what was let through, as typing would have left it.
    const int caret = Utf16Length(text) - (Utf16Length(typed) - activeKeyboard->CaretPosition());
    if (text == inputField->GetText()) {
        // When the text came from the field, as when a real key was pressed, the field moves its own caret. When
        // the field refused all that was added, the keyboard takes its text back.
        if (isFiltered) {
            // The caret goes first: should SetText raise OnTextUpdated, ShowInField and Filtered
            // run again and read it.
            activeKeyboard->SetCaretPosition(inputField->CaretPosition());
            activeKeyboard->SetText(text);
        }
        return text;
    }
    inputField->SetText(text);
    // The field's listeners may have changed the keyboard's text and caret in turn.
    inputField->SetCaretPosition(isFiltered ? caret : activeKeyboard->CaretPosition());
    return text;
}

std::optional<std::string> XRKeyboardDisplayExtended::Filtered(const std::string& typed) const {
    if (inputField->OnValidateCharacter.ListenerCount() == 0) return std::nullopt;
    // Compared by code point, so that a character of two UTF-16 units is not split between a
    // shared part and the added one.
    const std::u32string was = ToCodePoints(inputField->GetText()), now = ToCodePoints(typed);
    // What was added ends at the keyboard's caret, which tells where it went among equal characters.
    const std::size_t caret = ToCodePoints(Utf16Prefix(typed, activeKeyboard->CaretPosition())).size();
    std::size_t shared = 0; // at the end
    // The shared end may not reach in front of the caret. When "aa" becomes "aaa" with the caret
    // at 1, two characters are shared and the new "a" is placed at 0; with the caret at 3 none
    // are, and it is placed at 2.
    while (shared < std::min(was.size(), now.size() - caret) &&
           was[was.size() - 1 - shared] == now[now.size() - 1 - shared]) {
        ++shared;
    }
    // Limits the shared start to what the shared end leaves of the shorter text. When "aa" becomes
    // "a" with the caret at 0, the end takes that "a" and room is 0. Otherwise it would count
    // twice, and the length of the added part, 1 - 1 - 1, would wrap around.
    const auto room = static_cast<std::ptrdiff_t>(std::min(was.size(), now.size()) - shared);
    const auto start =
        static_cast<std::size_t>(std::mismatch(was.begin(), was.begin() + room, now.begin()).first - was.begin());
    const std::string before = FromCodePoints(now.substr(0, start)),
                      after = FromCodePoints(now.substr(now.size() - shared)),
                      added = FromCodePoints(now.substr(start, now.size() - start - shared));
    // End of the stretch of the field's old text that the addition replaces. When "abc" becomes
    // "xc" with the caret at 1, "x" replaces 0 to 3 - 1 = 2, the "ab".
    const int end = Utf16Length(inputField->GetText()) - Utf16Length(after);
    // The keyboard keeps to the field's limit only when told to, in HandleTextUpdated.
    const std::string accepted = inputField->Validated(added, Utf16Length(before), end, false);
    if (accepted == added) return std::nullopt;
    // As in the field, a key that is refused altogether replaces no selection.
    return accepted.empty() ? inputField->GetText() : before + accepted + after;
}

void XRKeyboardDisplayExtended::UpdatePopupWhileEditing() {
    unfocusTimer = 0;
    // Updated ahead of the selection test, so a caret move made while selecting does not count as
    // a new one once the selection is gone.
    const bool hasMoved = std::exchange(lastCaretPosition, inputField->CaretPosition()) != inputField->CaretPosition();
    if (inputField->SelectionAnchor() != inputField->SelectionFocus()) return ShowPopup(true);
    if (hasMoved) {
        inputFocusTimer = 0;
        return ShowPopup(false);
    }
    inputFocusTimer += DeltaTime();
    // popupShown stays set if something else hides the popup, so a resting caret does not bring it
    // back; a caret move clears the flag.
    if (inputFocusTimer >= popupHoldDuration && !popupShown) ShowPopup(true);
}

void XRKeyboardDisplayExtended::UpdatePopupAfterEditing() {
    // Once the popup is hidden, a frame without focus clears the hold time, so a return to the
    // field waits the full popupHoldDuration again.
    if (!copyPastePopup->IsActiveSelf()) {
        inputFocusTimer = 0;
        popupShown = false;
    } else if (unfocusTimer += DeltaTime(); unfocusTimer >= unfocusGracePeriod) {
        ShowPopup(false);
        unfocusTimer = 0;
    }
}

void XRKeyboardDisplayExtended::ShowPopup(bool isShown) {
    copyPastePopup->SetActive(isShown);
    popupShown = isShown;
}

} // namespace Zelvo::Keyboard
