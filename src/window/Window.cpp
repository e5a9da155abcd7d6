/*
 * Ties an SDL window to the frame loop of the engine. In the input phase ReadInput drains SDL's
 * events and Handle passes them to the EventSystem, the Screen and the application. In the draw
 * phase Draw compares the compositor's new draw list with the one shown last, and rasterizes just
 * the difference into the window's surface. Resizes and exposures set a flag that makes the next
 * drawing cover everything.
 */
#include "window/Window.h"

#include "device/desktop/DesktopDevice.h"
#include "engine/ui/Compositor.h"
#include "engine/ui/Gui.h"
#include "engine/ui/events/EventSystem.h"
#include "window/KeyTable.h"

#include <SDL.h>

namespace Zelvo::Windowing {
namespace {

constexpr int LeastWidth = 480, LeastHeight = 300;

std::runtime_error OpeningFailure(std::string_view reason = SDL_GetError()) {
    return std::runtime_error(fmt::format("The window cannot be opened: {}", reason));
}

/// The window system's copy buffer. The device keeps it longer than the window lasts, and then it is empty.
class WindowClipboard final : public Devices::Clipboard {
public:
    std::string Text() override {
        if (!SDL_WasInit(SDL_INIT_VIDEO)) return {};
        // SDL hands over a buffer that the caller must release with SDL_free, so the pointer
        // carries that deleter.
        const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
        return text ? text.get() : "";
    }
    void SetText(std::string text) override {
        if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
    }
};

} // namespace

bool Window::HasDisplay() {
    // A variable that is set but empty counts as no display.
    const auto isSet = [](const char* name) { return std::getenv(name) && *std::getenv(name); };
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

Window::Video::Video() {
    if (!HasDisplay()) throw OpeningFailure("there is no display");
    // Only drivers that a person can see; X11 first, as it takes our pixels without a graphics driver.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    // The hints have to be set before the video subsystem starts, since the driver is chosen
    // there.
    if (std::getenv("DISPLAY")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The click that brings the window to the front also arrives as a mouse press, so a button
    // reacts to it at once.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw OpeningFailure();
}

// _video is the window's first member, so it is destroyed last, after SDL_DestroyWindow has run.
Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const std::string& title, int width, int height)
    : _window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE),
              SDL_DestroyWindow) {
    if (!_window) throw OpeningFailure();
    const SDL_Surface* surface = SDL_GetWindowSurface(_window.get());
    if (!surface) throw OpeningFailure();
    // The rasterizer is given pixels, size and pitch but no pixel format, so a surface of another
    // depth is refused here.
    if (surface->format->BytesPerPixel != 4) throw OpeningFailure("the display has too few colours");
    SDL_SetWindowMinimumSize(_window.get(), LeastWidth, LeastHeight);
    // The size comes from the surface, as the window may not have got the width and height it
    // asked for.
    Screen::SetSize(surface->w, surface->h);

    if (auto* desktop = dynamic_cast<Devices::DesktopDevice*>(&App().GetDevice())) {
        desktop->UseClipboard(std::make_unique<WindowClipboard>());
    }
    Gui::Current(); // it has to finish its frame before we draw
    App().On(Phase::Input).Add(this, &Window::ReadInput);
    App().On(Phase::Draw).Add(this, &Window::Draw);
}

// Compares the focus with that of the previous frame's end. _hadFocus is noted after the events
// are handled, so focus gained through a window event does not raise the window again in the next
// frame.
void Window::ReadInput() {
    if (App().HasFocus() && !_hadFocus) { // the device has called the application to the front
        SDL_RaiseWindow(_window.get());
        TakeKeyboard();
    }
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    _hadFocus = App().HasFocus();
}

void Window::Handle(const SDL_Event& event) {
    EventSystem& events = EventSystem::Current();
    switch (event.type) {
    case SDL_QUIT: App().RequestQuit(); return;
    case SDL_WINDOWEVENT: return Handle(event.window);
    case SDL_MOUSEMOTION: return events.MovePointer({event.motion.x, event.motion.y});
    case SDL_MOUSEWHEEL: return events.TurnWheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return;
        // The press or release has to land where the button event happened, which may differ from
        // the last motion event.
        events.MovePointer({event.button.x, event.button.y});
        if (event.type == SDL_MOUSEBUTTONUP) return events.ReleasePointer();
        TakeKeyboard();
        return events.PressPointer(MousePointerId, event.button.clicks);
    case SDL_KEYDOWN: return events.PressKey(KeyOf(event.key.keysym));
    case SDL_KEYUP: return events.ReleaseKey(KeyOf(event.key.keysym));
    case SDL_TEXTINPUT: return events.TypeText(event.text.text);
    default: return;
    }
}

void Window::Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
    // A new size makes SDL replace the window's surface, so nothing drawn before can be relied on
    // and the full redraw below is needed too.
    case SDL_WINDOWEVENT_SIZE_CHANGED: Screen::SetSize(event.data1, event.data2); [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED: _needsFullRedraw = true; return;
    case SDL_WINDOWEVENT_LEAVE: return EventSystem::Current().RemovePointer();
    case SDL_WINDOWEVENT_FOCUS_GAINED: return App().SetWindowFocus(true);
    // Once the focus is gone, the key releases go to another window. Without this, a key held at
    // that moment would stay pressed.
    case SDL_WINDOWEVENT_FOCUS_LOST: EventSystem::Current().ReleaseAllKeys(); return App().SetWindowFocus(false);
    default: return;
    }
}

// Where there is no window manager, nobody else gives it to us.
void Window::TakeKeyboard() {
    if (SDL_GetKeyboardFocus() != _window.get()) SDL_SetWindowInputFocus(_window.get());
}

// Skips work at three levels: an unchanged version costs no painting, an empty difference costs no
// rasterizing, and otherwise only the drawn rectangle is sent to the window.
void Window::Draw() {
    Compositor& compositor = Compositor::Current();
    if (!_needsFullRedraw && compositor.Version() == _shownVersion) return;
    const SDL_Surface* surface = SDL_GetWindowSurface(_window.get());
    // Leaves before the flag and the version are touched, so the same redraw is tried again in the
    // next frame.
    if (!surface) return;

    DrawList list = compositor.Paint();
    // The comparison needs the old list, so it comes before _shown is replaced. The exchange also
    // clears the flag.
    const Area changed = std::exchange(_needsFullRedraw, false) ? Area::Everything() : Difference(_shown, list);
    _shown = std::move(list);
    _shownVersion = compositor.Version();
    if (changed.IsEmpty()) return;

    // The rasterizer returns the area it has drawn, and that area, not the requested one, is what
    // gets presented.
    const Area drawn = _rasterizer.Draw(_shown, {surface->pixels, surface->w, surface->h, surface->pitch}, changed);
    const SDL_Rect pixels{RoundToInt(drawn.corner.x), RoundToInt(drawn.corner.y), RoundToInt(drawn.size.x),
                          RoundToInt(drawn.size.y)};
    SDL_UpdateWindowSurfaceRects(_window.get(), &pixels, 1);
}

} // namespace Zelvo::Windowing
