#pragma once

#include "engine/ui/controls/Selectable.h"
#include "engine/ui/text/Text.h"

namespace Zelvo::Devices {
struct KeyboardHandle;
}

namespace Zelvo::Engine {

/// Only Password changes what the field does: it shows dots, and lets nothing be copied.
enum class ContentType { Standard, EmailAddress, Password };

/// A character that is about to go into a field. A validator may change it, or refuse it by making it NUL.
struct TypedCharacter {
    const std::string& text; ///< As it stands before the character.
    int index;
    char32_t character;
};

/// One line of text that is edited while the field is selected. Positions and the limit count UTF-16 units. The text
/// and the selection stay as they are when the field is left.
class InputField : public Selectable, public IClickHandler, public IDragHandler {
public:
    static void Describe(Type<InputField>& type);

    const std::string& GetText() const { return _text; }
    /// Neither validated nor limited.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    /// Types at the caret, over the selection: through the validators, and up to the limit.
    void Insert(std::string_view text);
    /// What typing `typed` over the UTF-16 units [start, end) of the text would put there, once the validators and,
    /// unless told otherwise, the limit have had their say; the text itself does not change.
    std::string Validated(std::string_view typed, int start, int end, bool isLimited = true) const;
    /// Raises OnSubmit, as Enter does.
    void Submit();

    ContentType GetContentType() const { return _contentType; }
    void SetContentType(ContentType type);
    /// Stays true while a password is being shown in the clear.
    bool HasHeldPassword() const { return _wasPassword || _contentType == ContentType::Password; }
    /// 0 for none.
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit) { _characterLimit = limit; }
    /// Whether focusing it leaves the device's own keyboard closed, as it does by default.
    void SetHidesSystemKeyboard(bool hides) { _hideSystemKeyboard = hides; }
    /// The one that was given; a field without makes its own.
    Ref<Text> TextComponent();
    void ForceLabelUpdate();

    /// Whether it is being edited.
    bool IsFocused() const { return IsSelected(); }
    /// The moving end of the selection. Setting it leaves nothing selected.
    int CaretPosition() const { return _focus; }
    void SetCaretPosition(int position) { SetSelection(position, position); }
    int SelectionAnchor() const { return _anchor; }
    void SetSelectionAnchor(int position) { SetSelection(position, _focus); }
    int SelectionFocus() const { return _focus; }
    void SetSelectionFocus(int position) { SetSelection(_anchor, position); }
    /// Both are clamped to the text.
    void SetSelection(int anchor, int focus);
    void SelectAll();
    std::string SelectedText() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent&) override { Select(); }

    /// At once, and only for a real change; a listener may set the text again. When characters are typed, the caret
    /// is still before them, and moves on after the listeners.
    SceneEvent<std::string> OnValueChanged;
    SceneEvent<std::string> OnSelected, OnDeselected, OnSubmit;
    /// Each listener sees what the one before has made of the character.
    Event<TypedCharacter&> OnValidateCharacter;

protected:
    void OnEnable() override;

private:
    void OnSelect() override;
    void OnDeselect() override;
    void OnKey(Key key, bool isRepeat) override;
    bool ShowsFocus() const override { return IsFocused(); }
    float FocusRingOutset() const override { return 0; }

    void HandleShortcut(Key key);
    void MoveCaret(int position);
    void Erase(int direction);
    void ReplaceSelection(const std::string& text);
    int SelectionStart() const { return std::min(_anchor, _focus); }
    int SelectionEnd() const { return std::max(_anchor, _focus); }
    void ShowText();
    void ShowCaret(bool isLit);
    Routine Blink();
    Routine FollowSystemKeyboard(std::shared_ptr<Devices::KeyboardHandle> keyboard);

    std::string _text;
    Ref<Text> _textComponent;
    Ref<SceneObject> _placeholder;
    ContentType _contentType = ContentType::Standard;
    bool _wasPassword = false;
    int _characterLimit = 0;
    bool _hideSystemKeyboard = true;

    int _anchor = 0, _focus = 0;
    RoutineHandle _blink;
};

/// The kind of input field that components single out as plain.
class PlainInputField final : public InputField {};

} // namespace Zelvo::Engine
