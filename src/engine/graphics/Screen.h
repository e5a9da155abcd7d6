#pragma once

#include "engine/Engine.h"

namespace Zelvo::Engine {

/// The size in pixels of what the application draws on. The window keeps it up to date.
class Screen {
public:
    static int Width() { return App().Shared<Screen>()._width; }
    static int Height() { return App().Shared<Screen>()._height; }
    static Vector2 Size() { return {Width(), Height()}; }

    /// Each side is at least 1.
    static void SetSize(int width, int height) {
        Screen& screen = App().Shared<Screen>();
        screen._width = std::max(width, 1);
        screen._height = std::max(height, 1);
    }

private:
    int _width = 1280, _height = 800;
};

} // namespace Zelvo::Engine
