#pragma once

#include "engine/graphics/Texture.h"

namespace Zelvo::Windowing {

/// What a window of the Screen's size shows now. It needs neither a window nor a display.
Bitmap TakeScreenshot();
/// As a PNG, in a folder that is created if need be. Throws when the file cannot be written.
void SaveScreenshot(const std::string& path);

} // namespace Zelvo::Windowing
