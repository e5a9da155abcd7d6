#pragma once

#include "device/Windows.h"
#include "engine/Engine.h"

namespace Zelvo::Utils {

/// Redraws the desktop window when the user has resized it, and a second later makes it no smaller than a minimum.
class WindowSizeController : public Component {
public:
    using RECT = Devices::WindowRect;

    static void Describe(Type<WindowSizeController>& type);

    void OnWindowSizeChanged() { ResizeWindow(true); }
    /// `checkSize` applies the minimum.
    void ResizeWindow(bool checkSize) const;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    int minWidth = 800, minHeight = 600; ///< In pixels.

    Vector2 previousWindowSize;
};

} // namespace Zelvo::Utils
