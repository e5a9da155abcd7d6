/*
 * Edits one line of text held in `_text`, and mirrors it in a Text component that may show dots
 * instead. Keys, pasting and erasing end in ReplaceSelection, which goes through SetText and so
 * raises OnValueChanged. Changes of text or selection come to SetSelection, which clamps both ends
 * and restarts the caret's blinking. Selecting the field starts the caret and, if allowed, a
 * routine that copies the system keyboard's text.
 */
#include "engine/ui/controls/InputField.h"

#include "base/text/Utf16.h"
#include "device/Device.h"
#include "engine/ui/events/EventSystem.h"

namespace Zelvo::Engine {
namespace {

constexpr double BlinkSeconds = 0.53;
constexpr float SelectionAlpha = 0.4f;

// NUL counts as a control character, which is how a validator's refusal gets dropped in Validated.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

// One dot for each UTF-16 unit, so that caret positions in the real text also fit the label. A
// character beyond U+FFFF gives two dots.
std::string Masked(std::string_view text) {
    std::string dots;
    for (int i = Utf16Length(text); i > 0; --i) dots += "•";
    return dots;
}

} // namespace

void InputField::Describe(Type<InputField>& type) {
    type.Base<Selectable>()
        .Field("text", &InputField::_text)
        .Field("textComponent", &InputField::_textComponent)
        .Field("placeholder", &InputField::_placeholder)
        .Field("contentType", &InputField::_contentType)
        .Field("characterLimit", &InputField::_characterLimit)
        .Field("hideSystemKeyboard", &InputField::_hideSystemKeyboard)
        .Field("OnValueChanged", &InputField::OnValueChanged)
        .Field("OnSelected", &InputField::OnSelected)
        .Field("OnDeselected", &InputField::OnDeselected)
        .Field("OnSubmit", &InputField::OnSubmit)
        .Property("text", &InputField::GetText, &InputField::SetText)
        .Operation("SetText", &InputField::SetText)
        .Operation("SetTextWithoutNotify", &InputField::SetTextWithoutNotify)
        .Operation("SetContentType", &InputField::SetContentType)
        .Operation("SetCharacterLimit", &InputField::SetCharacterLimit)
        .Operation("SelectAll", &InputField::SelectAll)
        .Operation("Submit", &InputField::Submit)
        .Operation("ForceLabelUpdate", &InputField::ForceLabelUpdate);
}

// The text

void InputField::SetText(std::string text) {
    // Also ends the recursion when a listener sets the text that is already there.
    if (text == _text) return;
    SetTextWithoutNotify(std::move(text));
    OnValueChanged.Invoke(_text);
}

void InputField::SetTextWithoutNotify(std::string text) {
    _text = std::move(text);
    ShowText();
    // Clamps the old positions to the new text: a caret at 8 moves to 5 when only 5 units are
    // left.
    SetSelection(_anchor, _focus);
}

void InputField::Insert(std::string_view text) {
    // When nothing is accepted, the selected text stays instead of being erased.
    if (const std::string accepted = Validated(text, SelectionStart(), SelectionEnd()); !accepted.empty()) {
        ReplaceSelection(accepted);
    }
}

std::string InputField::Validated(std::string_view typed, int start, int end, bool isLimited) const {
    start = Clamp(start, 0, Utf16Length(_text));
    // An end before the start counts as an empty range, so nothing is replaced.
    const std::string before = Utf16Substring(_text, 0, start), after = Utf16Substring(_text, std::max(start, end));
    const bool hasValidators = OnValidateCharacter.ListenerCount() > 0;
    const int kept = start + Utf16Length(after);
    std::string accepted;
    for (int added = 0; !typed.empty();) {
        std::string sofar;
        // Put together anew for each character, because validators are to see those accepted
        // before it. Without validators the copying is spared.
        if (hasValidators) sofar.append(before).append(accepted).append(after);
        TypedCharacter next{sofar, start + added, TakeCodePoint(typed)};
        if (!IsControl(next.character)) OnValidateCharacter.Invoke(next);
        // Checked a second time because a validator may have turned the character into NUL. Line
        // breaks drop out here as well.
        if (IsControl(next.character)) continue;
        added += next.character > 0xFFFF ? 2 : 1;
        // With a limit of 5 and two of the four units in "abcd" selected, 2 are kept and 3 more
        // fit. A two-unit character that would overrun ends the typing whole, never split.
        if (isLimited && _characterLimit > 0 && kept + added > _characterLimit) break;
        AppendCodePoint(accepted, next.character);
    }
    return accepted;
}

void InputField::ReplaceSelection(const std::string& text) {
    // Both parts are cut out before the selection collapses. Typing "X" over the "bc" of "abcd"
    // keeps "a" and "d", gives "aXd" and leaves the caret at 3 - 1 = 2.
    const std::string before = Utf16Substring(_text, 0, SelectionStart()),
                      after = Utf16Substring(_text, SelectionEnd());
    _anchor = _focus = SelectionStart();
    SetText(before + text + after);
    // Counted from the end, which is right also when a listener has dropped or rewritten what was typed.
    SetCaretPosition(Utf16Length(_text) - Utf16Length(after));
}

void InputField::Erase(int direction) {
    // With nothing selected, the selection is first stretched to the neighbouring caret position,
    // so both cases erase a selection.
    if (_anchor == _focus) _anchor = NextCaret(_text, _focus, direction);
    ReplaceSelection({});
}

void InputField::Submit() { OnSubmit.Invoke(_text); }

void InputField::SetContentType(ContentType type) {
    // Has to be read before the type changes; afterwards a field leaving Password would no longer
    // count as having held one.
    _wasPassword = HasHeldPassword();
    _contentType = type;
    ShowText();
}

// The label

Ref<Text> InputField::TextComponent() {
    if (!_textComponent) _textComponent = SceneObject::Create("Text", GetTransform())->AddComponent<Text>();
    return _textComponent;
}

void InputField::ForceLabelUpdate() {
    ShowText();
    TextComponent()->ForceRebuild();
}

void InputField::ShowText() {
    TextComponent()->SetText(_contentType == ContentType::Password ? Masked(_text) : _text);
    if (_placeholder) _placeholder->SetActive(_text.empty());
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    TextComponent()->MakeEditable();
    ShowText();
}

// Caret and selection

void InputField::SetSelection(int anchor, int focus) {
    const int length = Utf16Length(_text);
    _anchor = Clamp(anchor, 0, length);
    _focus = Clamp(focus, 0, length);
    // The old routine has to stop first, or two would switch the caret at once. The caret is lit
    // right away and stays so for a full interval after each move.
    _blink.Stop();
    ShowCaret(true);
    if (IsFocused() && IsActiveAndEnabled()) _blink = StartRoutine(Blink());
}

void InputField::SelectAll() { SetSelection(0, Utf16Length(_text)); }

std::string InputField::SelectedText() const {
    return Utf16Substring(_text, SelectionStart(), SelectionEnd() - SelectionStart());
}

void InputField::ShowCaret(bool isLit) {
    // A missing label is not created just to show a caret.
    if (!_textComponent) return;
    const Text::Caret caret{_anchor, _focus, isLit, Colors().focus.WithAlpha(SelectionAlpha)};
    _textComponent->SetCaret(IsFocused() ? std::optional(caret) : std::nullopt);
}

Routine InputField::Blink() {
    // Begins unlit, since SetSelection has already lit the caret. The loop has no end of its own
    // and runs until `_blink` is stopped.
    for (bool isLit = false;; isLit = !isLit) {
        co_await RealSeconds(BlinkSeconds);
        ShowCaret(isLit);
    }
}

void InputField::MoveCaret(int position) { SetSelection(Keys::Current().IsShiftDown() ? _anchor : position, position); }

// Pointers and keys

void InputField::OnSelect() {
    SetCaretPosition(Utf16Length(_text));
    if (!_hideSystemKeyboard) StartRoutine(FollowSystemKeyboard(App().GetDevice().GetKeyboard().Open(_text)));
    OnSelected.Invoke(_text);
}

void InputField::OnDeselect() {
    // The positions stay the same; the call is made to stop the blinking and, with the focus gone,
    // take the caret off the label.
    SetSelection(_anchor, _focus);
    OnDeselected.Invoke(_text);
}

Routine InputField::FollowSystemKeyboard(std::shared_ptr<Devices::KeyboardHandle> keyboard) {
    for (std::string last = keyboard->text; IsFocused() && keyboard->isVisible; co_await NextFrame()) {
        // The exchange leaves the new text in `last` and returns the old one. Text set from
        // elsewhere is therefore not overwritten until the keyboard's own text changes.
        if (std::exchange(last, keyboard->text) != last) SetText(last);
    }
}

void InputField::OnPointerDown(const PointerEvent& event) {
    // A press on an unfocused field does nothing yet; the click that follows selects it and puts
    // the caret at the end.
    if (!IsFocused()) return;
    event.clickCount > 1 ? SelectAll() : MoveCaret(TextComponent()->CaretNearest(event.position));
}

void InputField::OnDrag(const PointerEvent& event) {
    if (IsFocused()) SetSelectionFocus(TextComponent()->CaretNearest(event.position));
}

void InputField::OnKey(Key key, bool isRepeat) {
    if (Keys::Current().IsCtrlDown() && key >= Key::A && key <= Key::Z) return HandleShortcut(key);
    switch (key) {
    case Key::Backspace: return Erase(-1);
    case Key::Delete: return Erase(1);
    case Key::Home: return MoveCaret(0);
    case Key::End: return MoveCaret(Utf16Length(_text));
    case Key::LeftArrow:
    case Key::RightArrow: {
        // In right-to-left text the left arrow moves forward and the right arrow back.
        const bool isForward = (key == Key::RightArrow) != TextComponent()->Layout().IsRightToLeft();
        if (_anchor == _focus || Keys::Current().IsShiftDown())
            return MoveCaret(NextCaret(_text, _focus, isForward ? 1 : -1));
        // Without Shift, an arrow collapses a selection to its edge: from 2 to 5, forward goes to
        // 5 and back to 2.
        return SetCaretPosition(isForward ? SelectionEnd() : SelectionStart());
    }
    // Holding Enter down submits once.
    case Key::Enter: return isRepeat ? void() : Submit();
    case Key::Escape: return EventSystem::Current().SetSelected(nullptr);
    default: return;
    }
}

void InputField::HandleShortcut(Key key) {
    Devices::Clipboard& clipboard = App().GetDevice().GetClipboard();
    if (key == Key::A) SelectAll();
    if (key == Key::V) Insert(clipboard.Text());
    // Select all and paste are done by now. Copy and cut need a selection, and a password never
    // reaches the clipboard from here.
    if ((key != Key::C && key != Key::X) || _anchor == _focus || _contentType == ContentType::Password) return;
    clipboard.SetText(SelectedText());
    if (key == Key::X) ReplaceSelection({});
}

} // namespace Zelvo::Engine
