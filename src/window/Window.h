#pragma once

#include "window/Rasterizer.h"
#include "window/Speaker.h"

struct SDL_Window;
struct SDL_WindowEvent;
union SDL_Event;

namespace Zelvo::Windowing {

/// The current application's resizable window, for as long as this object lives. In each frame it feeds the mouse, the
/// keys and the focus to the engine, redraws what has changed of the canvases, and plays the sound.
/// Closing it requests a quit.
/// Make it after the application and before the first scene; its clipboard becomes that of a desktop device.
class Window : public Tracked {
public:
    /// Whether the environment names a display.
    static bool HasDisplay();

    /// Throws when no window can be opened.
    explicit Window(const std::string& title, int width = 1280, int height = 800);
    Window(const Window&) = delete;

private:
    /// Keeps SDL's video running.
    struct Video {
        Video();
        ~Video();
    };

    void ReadInput();
    void Handle(const SDL_Event& event);
    void Handle(const SDL_WindowEvent& event);
    void TakeKeyboard();
    void Draw();

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    Rasterizer _rasterizer;
    Speaker _speaker;
    DrawList _shown;
    std::uint64_t _shownVersion = 0;
    bool _needsFullRedraw = true;
    bool _hadFocus = true;
};

} // namespace Zelvo::Windowing
