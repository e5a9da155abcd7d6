/*
 * Checks on press and drag whether the pointer lies past an end of the text, and takes the caret
 * or the selection there. A press past the last character moves the caret at once. A drag just
 * sets flags, which OnAfterFrame turns into a selection that starts at the anchor stored by the
 * press.
 */
#include "ui/forms/TextCaretAndSelectionFixer.h"

#include "base/text/Utf16.h"
#include "engine/ui/text/Text.h"
#include "state/logging/DebugManager.h"

namespace Zelvo::Interfaces {

void TextCaretAndSelectionFixer::OnPointerDown(const PointerEvent& event) {
    _text->ForceRebuild();
    // With the place behind the last character, where a selection may end too.
    _charCount = _text->CharacterCount() + 1;
    if (!_uiCamera) {
        DebugManager::LogError("UiCamera is null. Abort fix caret");
    } else if (IsAfterEnd(event.position)) {
        _input->SetCaretPosition(Utf16Length(_input->GetText()));
    }
    _anchorPosition = _input->SelectionAnchor();
}

void TextCaretAndSelectionFixer::OnDrag(const PointerEvent& event) {
    if (!_input->IsFocused()) return;
    _fixFocusLeft = IsBeforeStart(event.position);
    _fixFocusRight = IsAfterEnd(event.position);
}

void TextCaretAndSelectionFixer::OnCreate() {
    _input = GetComponent<InputField>();
    _text = _input->TextComponent();
    _uiCamera = Camera::Main();
}

void TextCaretAndSelectionFixer::OnAfterFrame() {
    if ((!_fixFocusLeft && !_fixFocusRight) || !_input->IsFocused()) return;
    // _charCount is one more than the number of characters: with 5 characters it is 6, and the
    // focus goes to 5, behind the last one. The left flag wins when both are set, as happens with
    // an empty text.
    _input->SetSelection(_anchorPosition, _fixFocusLeft ? 0 : _charCount - 1);
    _fixFocusLeft = _fixFocusRight = false;
}

bool TextCaretAndSelectionFixer::IsBeforeStart(Vector2 pointer) const {
    return _text->CharacterCount() == 0 || pointer.x < _text->CharacterOnScreen(0).corner.x + tolerance;
}

bool TextCaretAndSelectionFixer::IsAfterEnd(Vector2 pointer) const {
    const int count = _text->CharacterCount();
    return count == 0 || pointer.x > _text->CharacterOnScreen(count - 1).End().x - tolerance;
}

} // namespace Zelvo::Interfaces
