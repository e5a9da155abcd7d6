#pragma once

#include "engine/Engine.h"

#include <bitset>

namespace Zelvo::Engine {

// clang-format off
enum class Key {
    None, Backspace, Tab, Enter, Escape, Space, Delete, Home, End, PageUp, PageDown,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt, CapsLock,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12
};
// clang-format on
inline constexpr int KeyCount = static_cast<int>(Key::F12) + 1;

/// The state of the physical keyboard, which the EventSystem keeps.
class Keys : public Tracked {
public:
    static Keys& Current() { return App().Shared<Keys>(); }

    Keys() { App().On(Phase::Draw).Add(this, &Keys::FinishFrame); }

    bool IsDown(Key key) const { return _down.test(static_cast<std::size_t>(key)); }
    /// In this frame; a key that was pressed between two frames counts in the second.
    bool WentDown(Key key) const { return _wentDown.test(static_cast<std::size_t>(key)); }
    bool IsShiftDown() const { return IsDown(Key::LeftShift) || IsDown(Key::RightShift); }
    bool IsCtrlDown() const { return IsDown(Key::LeftCtrl) || IsDown(Key::RightCtrl); }

    /// The key and whether it is now down. A held key's repeats are no change.
    Event<Key, bool> OnChanged;

private:
    friend class EventSystem;

    void Set(Key key, bool isDown) {
        if (key == Key::None || IsDown(key) == isDown) return;
        _down.set(static_cast<std::size_t>(key), isDown);
        if (isDown) _wentDown.set(static_cast<std::size_t>(key));
        OnChanged.InvokeContained(key, isDown);
    }
    void FinishFrame() { _wentDown.reset(); }

    std::bitset<KeyCount> _down, _wentDown;
};

} // namespace Zelvo::Engine

template <>
struct Zelvo::EnumValues<Zelvo::Engine::Key> {
    using List = std::make_integer_sequence<int, Engine::KeyCount>;
};
