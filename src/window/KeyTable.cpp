/*
 * Turns an SDL key symbol into a Key by searching tables of code ranges. KeyOf looks up the
 * keycode first, and the scancode only if that gives None.
 */
#include "window/KeyTable.h"

#include <SDL.h>

namespace Zelvo::Windowing {
namespace {

/// Codes from `first` to `last` are the keys from `key` on.
struct KeyRun {
    // Both ends are included. The Key values from `key` on must follow one another in the same
    // order as the codes, since Find carries the offset over.
    int first, last;
    Key key;
};

constexpr KeyRun One(int code, Key key) { return {code, code, key}; }

// clang-format off
constexpr KeyRun ByMarking[]{
    {SDLK_a, SDLK_z, Key::A}, {SDLK_0, SDLK_9, Key::Digit0}, {SDLK_F1, SDLK_F12, Key::F1},
    One(SDLK_BACKSPACE, Key::Backspace), One(SDLK_DELETE, Key::Delete), One(SDLK_TAB, Key::Tab),
    One(SDLK_RETURN, Key::Enter), One(SDLK_KP_ENTER, Key::Enter), One(SDLK_ESCAPE, Key::Escape),
    One(SDLK_SPACE, Key::Space), One(SDLK_CAPSLOCK, Key::CapsLock),
    One(SDLK_HOME, Key::Home), One(SDLK_END, Key::End),
    One(SDLK_PAGEUP, Key::PageUp), One(SDLK_PAGEDOWN, Key::PageDown),
    One(SDLK_LEFT, Key::LeftArrow), One(SDLK_RIGHT, Key::RightArrow),
    One(SDLK_UP, Key::UpArrow), One(SDLK_DOWN, Key::DownArrow),
    One(SDLK_LSHIFT, Key::LeftShift), One(SDLK_RSHIFT, Key::RightShift),
    One(SDLK_LCTRL, Key::LeftCtrl), One(SDLK_RCTRL, Key::RightCtrl),
    One(SDLK_LALT, Key::LeftAlt), One(SDLK_RALT, Key::RightAlt)};
// clang-format on
constexpr KeyRun ByPlace[]{{SDL_SCANCODE_A, SDL_SCANCODE_Z, Key::A}};

Key Find(std::span<const KeyRun> runs, int code) {
    for (const auto& [first, last, key] : runs) {
        // For SDLK_c the offset is 2, which gives the Key two after Key::A.
        if (code >= first && code <= last) return static_cast<Key>(static_cast<int>(key) + code - first);
    }
    return Key::None;
}

} // namespace

Key KeyOf(const SDL_Keysym& symbol) {
    const Key marked = Find(ByMarking, symbol.sym);
    // On a French layout the key in the place of A is marked Q and gives Q; on a Cyrillic one its
    // code is in no run, so its place gives A.
    return marked != Key::None ? marked : Find(ByPlace, symbol.scancode);
}

} // namespace Zelvo::Windowing
