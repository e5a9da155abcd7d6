#pragma once

// Keys and key functions beyond the ordinary ones.

#include "engine/ui/keyboard/KeyboardKey.h"

namespace Zelvo::Keyboard {

/// Deletes the field's selection; without one the key acts by its key code, usually as backspace.
class DeleteSelectedTextFunction : public KeyFunction {
public:
    static void Describe(Type<DeleteSelectedTextFunction>& type);

    void ProcessKey(Ref<SpatialKeyboard> keyboard, Ref<KeyboardKey> key) override;

    std::string lastSelectedText; ///< Never written: the text may be a password.
};

/// Types nothing.
class DontShowKeyFunction : public KeyFunction {
public:
    void ProcessKey(Ref<SpatialKeyboard>, Ref<KeyboardKey>) override {}
};

class RestoreLastLayoutFunction : public KeyFunction {
public:
    void ProcessKey(Ref<SpatialKeyboard> keyboard, Ref<KeyboardKey> key) override;
};

/// A key that also tells when it is held.
class XRKeyboardKeyExtended : public KeyboardKey {
public:
    static void Describe(Type<XRKeyboardKeyExtended>& type);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    SceneEvent<> onLongPress;
    SceneEvent<> onLongPressCancelled; ///< At every release, also after a long press.
    bool longPressTriggered = false;   ///< Since the last press began.

private:
    Routine AwaitLongPress();

    float longPressDuration = 1;
    RoutineHandle _longPress;
};

} // namespace Zelvo::Keyboard
