#pragma once

#include "engine/ui/controls/InputField.h"
#include "engine/ui/keyboard/KeyboardLayout.h"

namespace Zelvo::Engine {

/// A group of keys that a layout key switches between two mappings.
struct KeySet {
    static void Describe(Type<KeySet>& type);

    Ref<KeyboardLayout> layout;
    Ref<KeyMapping> primary;   ///< What the key switches on.
    Ref<KeyMapping> alternate; ///< What it goes back to; the layout's default when none.
};

/// A keyboard of buttons on a canvas. It has a text and a caret of its own, in UTF-16 units, and observes one input
/// field at a time: it follows the field's text, but writing back is for whoever listens to OnTextUpdated.
/// Each event carries the keyboard's text.
class SpatialKeyboard : public Component, public IKeepsSelection {
public:
    static void Describe(Type<SpatialKeyboard>& type);

    const std::string& GetText() const { return _text; }
    /// Raises OnTextUpdated if it is a change.
    void SetText(std::string text);
    int CaretPosition() const;
    /// Reads back clamped to the text, so it may be set ahead of a longer one.
    void SetCaretPosition(int position) { _caret = position; }
    Ref<InputField> ObservedField() const { return _field; }

    bool IsOpen() const { return _isOpen && IsActiveAndEnabled(); }
    /// Activates its object and takes the field's text. OnFocusChanged, if it is another field, precedes OnOpened.
    void Open(Ref<InputField> field = {}, bool observeCharacterLimit = false);
    /// Raises OnClosed, forgets field and text without another event, and deactivates its object.
    void Close();

    /// At the caret, over the observed field's selection, and within its limit if that is observed.
    void Insert(const std::string& text);
    void Clear() { SetText({}); }
    /// Raises OnTextSubmitted. Enter in the observed field does so too.
    void Submit();
    /// Whether the last submission came from a password field, which its first listeners may have left by now.
    bool WasPasswordSubmitted() const { return _wasPasswordSubmitted; }
    /// Backspace, Delete, Enter, Space, Escape, the shifts, CapsLock, Home, End and the side arrows; others do nothing.
    void ProcessKeyCode(Key key);
    /// Shift lasts for one insertion, and caps lock until it is pressed again.
    bool IsShifted() const { return _isShifted != _isCapsLocked; }

    /// Switches each key set of that layout key to its other mapping. False when there is none.
    virtual bool UpdateLayout(const std::string& layoutKey);
    /// By layout key.
    const OrderedMap<std::string, std::vector<KeySet>>& KeySets() const { return _keySets; }

    SceneEvent<std::string> OnTextUpdated, OnTextSubmitted, OnOpened, OnClosed, OnFocusChanged;

protected:
    /// Hears the observed field's OnValueChanged, and takes over its text and caret.
    virtual void OnInputFieldValueChange(const std::string& updatedText);
    /// Stops or resumes hearing that event.
    void SetListensToField(bool listens);

private:
    void Observe(Ref<InputField> field);
    void HandleFieldChanged();
    /// The observed field's selection, or else the caret twice.
    std::pair<int, int> Selection() const;
    void Replace(int start, int end, const std::string& text);
    void Erase(int direction);
    void MoveCaret(int position);
    void SetShift(bool isShifted, bool isCapsLocked);

    OrderedMap<std::string, std::vector<KeySet>> _keySets;
    bool _closeOnSubmit = false;

    std::string _text;
    int _caret = 0;
    Ref<InputField> _field;
    bool _observesLimit = false, _wasPasswordSubmitted = false;
    bool _isOpen = false, _isShifted = false, _isCapsLocked = false;
};

/// Owns the one keyboard that all fields of an application share: an object of the scene, or its copy of a template.
class KeyboardHost final : public Component {
public:
    static void Describe(Type<KeyboardHost>& type);

    /// None when no loaded scene has an active one.
    static Ref<KeyboardHost> Instance() { return FindComponent<KeyboardHost>(); }

    /// A template is copied below the host on first use, and left closed.
    Ref<SpatialKeyboard> Keyboard();
    void ShowKeyboard(Ref<InputField> field = {}, bool observeCharacterLimit = false);
    void HideKeyboard();

private:
    Ref<SpatialKeyboard> _keyboard;
};

} // namespace Zelvo::Engine
