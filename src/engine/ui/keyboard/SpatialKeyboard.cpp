/*
 * Edits a text by a caret in UTF-16 units and tells listeners of each change. Insert and Erase
 * work out a range and pass it to Replace, which ends in SetText. In the other direction, a change
 * in the observed field arrives through HandleFieldChanged and ends in SetText too. Both
 * directions stop when the text is already the same, which ends the round trip once a listener has
 * written the text back to the field. KeyboardHost supplies the shared keyboard and opens or
 * closes it.
 */
#include "engine/ui/keyboard/SpatialKeyboard.h"

#include "base/text/Utf16.h"

namespace Zelvo::Engine {
namespace {

/// As many whole characters as fit into so many UTF-16 units.
std::string Shortened(std::string_view text, int room) {
    std::string kept;
    while (!text.empty()) {
        const char32_t c = TakeCodePoint(text);
        // Characters above 0xFFFF take two units. With room for 3, one plain letter and one such
        // character fit, and a further letter is dropped. Negative room keeps nothing.
        room -= c > 0xFFFF ? 2 : 1;
        if (room < 0) break;
        AppendCodePoint(kept, c);
    }
    return kept;
}

} // namespace

void KeySet::Describe(Type<KeySet>& type) {
    type.Field("layout", &KeySet::layout).Field("primary", &KeySet::primary).Field("alternate", &KeySet::alternate);
}

void SpatialKeyboard::Describe(Type<SpatialKeyboard>& type) {
    type.Field("keySets", &SpatialKeyboard::_keySets)
        .Field("closeOnSubmit", &SpatialKeyboard::_closeOnSubmit)
        .Field("OnTextUpdated", &SpatialKeyboard::OnTextUpdated)
        .Field("OnTextSubmitted", &SpatialKeyboard::OnTextSubmitted)
        .Field("OnOpened", &SpatialKeyboard::OnOpened)
        .Field("OnClosed", &SpatialKeyboard::OnClosed)
        .Field("OnFocusChanged", &SpatialKeyboard::OnFocusChanged)
        .Operation("Open", [](SpatialKeyboard& self) { self.Open(); })
        .Operation("Open", [](SpatialKeyboard& self, Ref<InputField> field) { self.Open(field); })
        .Operation("Close", &SpatialKeyboard::Close)
        .Operation("Insert", &SpatialKeyboard::Insert)
        .Operation("Clear", &SpatialKeyboard::Clear)
        .Operation("Submit", &SpatialKeyboard::Submit)
        .Operation("ProcessKeyCode", &SpatialKeyboard::ProcessKeyCode)
        .Operation("UpdateLayout", &SpatialKeyboard::UpdateLayout);
}

void SpatialKeyboard::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    // Clamps the stored caret for good, so it must follow the assignment: a caret at 5 becomes 3
    // when the text is now "abc".
    _caret = CaretPosition();
    OnTextUpdated.Invoke(_text);
}

int SpatialKeyboard::CaretPosition() const { return Clamp(_caret, 0, Utf16Length(_text)); }

void SpatialKeyboard::Open(Ref<InputField> field, bool observeCharacterLimit) {
    // Compared before Observe replaces the field.
    const bool isOtherField = field != _field;
    Observe(field);
    _observesLimit = observeCharacterLimit;
    // Opening without a field when none was observed keeps the text and caret that were set
    // beforehand.
    if (field || isOtherField) {
        _text = field ? field->GetText() : "";
        _caret = field ? field->CaretPosition() : 0;
    }
    _isOpen = true;
    Owner().SetActive(true);
    if (isOtherField) OnFocusChanged.Invoke(_text);
    OnOpened.Invoke(_text);
}

void SpatialKeyboard::Close() {
    // The flag falls before the event, so a listener that calls Close does not raise OnClosed
    // twice, and one that opens the keyboard again is noticed below.
    if (std::exchange(_isOpen, false)) OnClosed.Invoke(_text);
    if (_isOpen) return; // a listener has opened it again
    Observe(nullptr);
    _text.clear();
    SetShift(false, false);
    Owner().SetActive(false);
}

void SpatialKeyboard::Observe(Ref<InputField> field) {
    // Both handlers leave the old field before the switch. The same field may come in again, and
    // removing first keeps Submit from being registered twice.
    SetListensToField(false);
    if (_field) _field->OnSubmit.Remove(this, &SpatialKeyboard::Submit);
    _field = field;
    if (_field) _field->OnSubmit.Add(this, &SpatialKeyboard::Submit);
    SetListensToField(true);
}

void SpatialKeyboard::SetListensToField(bool listens) {
    if (!_field) return;
    _field->OnValueChanged.Remove(this, &SpatialKeyboard::HandleFieldChanged);
    if (listens) _field->OnValueChanged.Add(this, &SpatialKeyboard::HandleFieldChanged);
}

void SpatialKeyboard::HandleFieldChanged() {
    // Not the event's text, which is out of date when an earlier listener has rewritten it: writing that back would
    // have the two take turns for ever.
    if (_field) OnInputFieldValueChange(std::string(_field->GetText()));
}

void SpatialKeyboard::OnInputFieldValueChange(const std::string& updatedText) {
    // Leaves the caret alone too, so an echo of the keyboard's own edit does not move it.
    if (updatedText == _text) return;
    // Growth is added to the field's caret: going from "ab" to "abcd" with the field's caret at 2
    // gives 4. A shorter text adds nothing, and SetText clamps the sum.
    if (_field) _caret = _field->CaretPosition() + std::max(Utf16Length(updatedText) - Utf16Length(_text), 0);
    SetText(updatedText);
}

std::pair<int, int> SpatialKeyboard::Selection() const {
    // The field's positions count in the field's text, so they are of no use while the two texts
    // differ.
    if (!_field || _field->SelectionAnchor() == _field->SelectionFocus() || _field->GetText() != _text) {
        return {CaretPosition(), CaretPosition()};
    }
    // The anchor may lie behind the focus: a selection from 5 back to 2 gives {2, 5}.
    return std::minmax({_field->SelectionAnchor(), _field->SelectionFocus()});
}

void SpatialKeyboard::Replace(int start, int end, const std::string& text) {
    const std::string updated = Utf16Substring(_text, 0, start) + text + Utf16Substring(_text, end);
    // Set before SetText, whose listeners may ask for the caret.
    _caret = start + Utf16Length(text);
    // Typing "a" over a selected "a" changes no text, so no event is raised, but the field's caret
    // still has to move.
    updated == _text ? MoveCaret(_caret) : SetText(updated);
}

void SpatialKeyboard::Insert(const std::string& text) {
    const auto [start, end] = Selection();
    // A limit of 0 means no limit.
    const int limit = _observesLimit && _field ? _field->CharacterLimit() : 0;
    // Uses up the shift even when the limit then leaves nothing to insert.
    SetShift(false, _isCapsLocked);
    // The selection makes room: with a limit of 10 and a text of 9 units, 2 of them selected, 10 -
    // (9 - 2) = 3 units fit.
    Replace(start, end, limit > 0 ? Shortened(text, limit - (Utf16Length(_text) - (end - start))) : text);
}

void SpatialKeyboard::Erase(int direction) {
    auto [start, end] = Selection();
    // Only a bare caret is widened by one step; a selection is erased as it is, whichever key was
    // pressed.
    if (start == end) (direction < 0 ? start : end) = NextCaret(_text, start, direction);
    Replace(start, end, {});
}

void SpatialKeyboard::MoveCaret(int position) {
    _caret = position;
    if (_field && _field->GetText() == _text) _field->SetCaretPosition(position);
}

void SpatialKeyboard::Submit() {
    // Has to be read before the event and before Close, which lets go of the field.
    _wasPasswordSubmitted = _field && _field->HasHeldPassword();
    OnTextSubmitted.Invoke(_text);
    if (_closeOnSubmit) Close();
}

void SpatialKeyboard::ProcessKeyCode(Key key) {
    switch (key) {
    case Key::Backspace: return Erase(-1);
    case Key::Delete: return Erase(1);
    case Key::Enter: return Submit();
    case Key::Space: return Insert(" ");
    case Key::Escape: return Close();
    case Key::LeftShift:
    case Key::RightShift: return SetShift(!_isShifted, _isCapsLocked);
    // Drops a pending shift, so that the new caps state alone decides the case.
    case Key::CapsLock: return SetShift(false, !_isCapsLocked);
    case Key::Home: return MoveCaret(0);
    case Key::End: return MoveCaret(Utf16Length(_text));
    case Key::LeftArrow: return MoveCaret(NextCaret(_text, CaretPosition(), -1));
    case Key::RightArrow: return MoveCaret(NextCaret(_text, CaretPosition(), 1));
    default: return;
    }
}

void SpatialKeyboard::SetShift(bool isShifted, bool isCapsLocked) {
    // Shift and caps lock cancel each other, so the flags can change while the result does not.
    // Going from shift alone to caps lock alone stays shifted, and no key is redrawn.
    const bool before = IsShifted();
    _isShifted = isShifted;
    _isCapsLocked = isCapsLocked;
    if (IsShifted() == before) return;
    for (const Ref<KeyboardKey>& key : GetComponentsInChildren<KeyboardKey>()) key->RefreshDisplay();
}

bool SpatialKeyboard::UpdateLayout(const std::string& layoutKey) {
    const std::vector<KeySet>* sets = _keySets.Find(layoutKey);
    if (!sets) return false;
    for (const KeySet& set : *sets) {
        // A layout that shows neither mapping goes to the primary one first.
        if (set.layout)
            set.layout->SetActiveMapping(set.layout->ActiveMapping() == set.primary ? set.alternate : set.primary);
    }
    return true;
}

void KeyboardHost::Describe(Type<KeyboardHost>& type) {
    type.Field("keyboard", &KeyboardHost::_keyboard)
        .Operation("ShowKeyboard", [](KeyboardHost& self) { self.ShowKeyboard(); })
        .Operation("ShowKeyboard", [](KeyboardHost& self, Ref<InputField> field) { self.ShowKeyboard(field); })
        .Operation("HideKeyboard", &KeyboardHost::HideKeyboard);
}

Ref<SpatialKeyboard> KeyboardHost::Keyboard() {
    // The copy takes the template's place in the field, so later calls skip this step. Close on a
    // copy that was never opened raises no event and just deactivates it.
    if (_keyboard && _keyboard->Owner().IsTemplate()) {
        _keyboard = Instantiate(_keyboard, GetTransform());
        _keyboard->Close();
    }
    return _keyboard;
}

void KeyboardHost::ShowKeyboard(Ref<InputField> field, bool observeCharacterLimit) {
    // Keyboard() must run first, because it may replace _keyboard by the copy.
    if (Keyboard()) _keyboard->Open(field, observeCharacterLimit);
}

void KeyboardHost::HideKeyboard() {
    if (Keyboard()) _keyboard->Close();
}

} // namespace Zelvo::Engine
