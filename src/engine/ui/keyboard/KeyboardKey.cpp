/*
 * Decides what a key of the on-screen keyboard does and shows. A click goes to the key's function
 * if it has one, and otherwise to ActAsPlainKey, which the default function also falls back on.
 * Both the typed character and the face depend on whether the keyboard is shifted, so the face has
 * to be refreshed when that or the definition changes.
 */
#include "engine/ui/keyboard/KeyboardKey.h"

#include "engine/ui/keyboard/SpatialKeyboard.h"

namespace Zelvo::Engine {

void KeyFunction::Describe(Type<KeyFunction>& type) {
    type.Field("icon", &KeyFunction::_icon)
        .Field("shiftedIcon", &KeyFunction::_shiftedIcon)
        .Field("iconColor", &KeyFunction::_iconColor);
}

void KeyFunction::ProcessKey(Ref<SpatialKeyboard> keyboard, Ref<KeyboardKey> key) {
    if (keyboard) key->ActAsPlainKey(*keyboard);
}

// The shifted icon needs both a sprite and a shifted keyboard; in all other cases the normal one
// is shown.
Ref<Sprite> KeyFunction::DisplayIcon(Ref<SpatialKeyboard> keyboard, Ref<KeyboardKey>) {
    return _shiftedIcon && keyboard && keyboard->IsShifted() ? _shiftedIcon : _icon;
}

void KeyDefinition::Describe(Type<KeyDefinition>& type) {
    type.Field("character", &KeyDefinition::character)
        .Field("shiftCharacter", &KeyDefinition::shiftCharacter)
        .Field("label", &KeyDefinition::label)
        .Field("keyCode", &KeyDefinition::keyCode)
        .Field("layoutKey", &KeyDefinition::layoutKey)
        .Field("function", &KeyDefinition::function);
}

void KeyboardKey::Describe(Type<KeyboardKey>& type) {
    type.Base<Button>().Field("key", &KeyboardKey::_key).Field("icon", &KeyboardKey::_icon);
}

// Searched for at each call and among inactive parents too; none when the key stands outside a
// keyboard.
Ref<SpatialKeyboard> KeyboardKey::Keyboard() const { return GetComponentInParents<SpatialKeyboard>(Include::Inactive); }

void KeyboardKey::SetDefinition(KeyDefinition definition) {
    _key = std::move(definition);
    RefreshDisplay();
}

std::string KeyboardKey::Character() const {
    const Ref<SpatialKeyboard> keyboard = Keyboard();
    if (!keyboard || !keyboard->IsShifted()) return _key.character;
    // Without a shift character of its own, "a" becomes "A"; a "1" with the shift character "!"
    // gives "!".
    return _key.shiftCharacter.empty() ? ToUpper(_key.character) : _key.shiftCharacter;
}

// The first that is set wins: layout, then key code, then character. A key with none of them does
// nothing.
void KeyboardKey::ActAsPlainKey(SpatialKeyboard& keyboard) const {
    if (!_key.layoutKey.empty()) {
        keyboard.UpdateLayout(std::string(_key.layoutKey)); // a copy, as the switch may redefine this key
    } else if (_key.keyCode != Key::None) {
        keyboard.ProcessKeyCode(_key.keyCode);
    } else if (!_key.character.empty()) {
        keyboard.Insert(Character());
    }
}

void KeyboardKey::RefreshDisplay() {
    // Needs an image to draw on and a function that asks for it. Icon and label exclude each
    // other: showing the icon blanks the label below.
    const bool showsIcon = _icon && _key.function && _key.function->OverridesDisplayIcon(Keyboard(), this);
    if (_icon) _icon->SetEnabled(showsIcon);
    if (showsIcon) {
        _icon->SetSprite(_key.function->DisplayIcon(Keyboard(), this));
        _icon->SetColor(_key.function->DisplayIconColor(Keyboard(), this));
    }

    // A key with nothing of its own to say keeps the label that the scene gave it.
    const Ref<Text> label = GetComponentInChildren<Text>(Include::Inactive);
    // A fixed label ignores Shift, while a caption taken from the character follows it.
    const std::string caption = _key.label.empty() ? Character() : _key.label;
    if (label && (showsIcon || !caption.empty())) label->SetText(showsIcon ? "" : caption);
}

void KeyboardKey::OnEnable() {
    Button::OnEnable();
    RefreshDisplay();
}

void KeyboardKey::OnClicked() {
    const Ref<SpatialKeyboard> keyboard = Keyboard();
    // Holds its own reference, since processing may switch the layout and redefine this key. The
    // function is called even without a keyboard and has to cope with none.
    if (const Ref<KeyFunction> function = _key.function) {
        function->ProcessKey(keyboard, this);
    } else if (keyboard) {
        ActAsPlainKey(*keyboard);
    }
    // The button's own click handling comes last, after the key has taken effect.
    Button::OnClicked();
}

} // namespace Zelvo::Engine
