#include "hub/desktop/WindowSizeController.h"

#include "device/Device.h"
#include "engine/graphics/Screen.h"

namespace Zelvo::Utils {

void WindowSizeController::Describe(Type<WindowSizeController>& type) {
    using Self = WindowSizeController;
    type.Field("minWidth", &Self::minWidth)
        .Field("minHeight", &Self::minHeight)
        .Operation("OnWindowSizeChanged", &Self::OnWindowSizeChanged)
        .Operation("ResizeWindow", &Self::ResizeWindow);
}

void WindowSizeController::OnStart() { previousWindowSize = Screen::Size(); }

void WindowSizeController::OnFrame() {
    if (std::exchange(previousWindowSize, Screen::Size()) == Screen::Size()) return;
    ResizeWindow(false);
    CallAfter(1, &WindowSizeController::OnWindowSizeChanged);
}

void WindowSizeController::ResizeWindow(bool checkSize) const {
    Devices::WindowManager& windows = App().GetDevice().GetWindowManager();
    const Devices::WindowHandle window = windows.GetActiveWindow();
    const RECT rect = windows.GetWindowRect(window);
    int width = rect.Right - rect.Left, height = rect.Bottom - rect.Top;
    if (checkSize) {
        width = std::max(width, minWidth);
        height = std::max(height, minHeight);
    }
    // Only a move makes the system apply the size and redraw.
    windows.MoveWindow(window, rect.Left - 1, rect.Top, width, height, true);
    windows.MoveWindow(window, rect.Left, rect.Top, width, height, true);
}

} // namespace Zelvo::Utils
