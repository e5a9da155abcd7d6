#pragma once

#include "engine/ui/controls/Selectable.h"
#include "engine/ui/drawing/Image.h"
#include "engine/ui/text/Text.h"

namespace Zelvo::Engine {

class KeyboardKey;
class SpatialKeyboard;

/// What a key does, and the icon that it shows. This base is the ordinary key. The keyboard may be none.
class KeyFunction : public Asset {
public:
    static void Describe(Type<KeyFunction>& type);

    virtual void ProcessKey(Ref<SpatialKeyboard> keyboard, Ref<KeyboardKey> key);

    virtual bool OverridesDisplayIcon(Ref<SpatialKeyboard>, Ref<KeyboardKey>) { return static_cast<bool>(_icon); }
    virtual Ref<Sprite> DisplayIcon(Ref<SpatialKeyboard> keyboard, Ref<KeyboardKey> key);
    virtual Color DisplayIconColor(Ref<SpatialKeyboard>, Ref<KeyboardKey>) { return _iconColor; }

private:
    Ref<Sprite> _icon, _shiftedIcon;
    Color _iconColor = Color::White;
};

/// The meaning of one key. A scene file may give just its character.
struct KeyDefinition {
    static void Describe(Type<KeyDefinition>& type);
    void ReadShorthand(const Json& node, Reader&) { *this = {.character = node.AsText()}; }

    std::string character;
    std::string shiftCharacter; ///< Empty for the character in upper case.
    std::string label;          ///< Empty for the character.
    Key keyCode = Key::None;    ///< Processed in place of typing the character.
    std::string layoutKey;      ///< Switched to in place of either.
    Ref<KeyFunction> function;  ///< Run in place of all that.
};

/// A button of the SpatialKeyboard above it. Its label is the first text at or below it.
class KeyboardKey : public Button {
public:
    static void Describe(Type<KeyboardKey>& type);

    Ref<SpatialKeyboard> Keyboard() const;
    const KeyDefinition& Definition() const { return _key; }
    void SetDefinition(KeyDefinition definition);
    Key KeyCode() const { return _key.keyCode; }
    /// What it types now, shifted or not.
    std::string Character() const;

    /// What the key does when it has no function.
    void ActAsPlainKey(SpatialKeyboard& keyboard) const;
    void RefreshDisplay();

protected:
    void OnEnable() override;
    void OnClicked() override;

private:
    KeyDefinition _key;
    Ref<Image> _icon;
};

} // namespace Zelvo::Engine
