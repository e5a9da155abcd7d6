#pragma once

#include "support/TestApp.h"

namespace Zelvo::Testing {

/// Adds a mono sound of a steady half level to the content, as the asset `path`.
inline void AddSound(TestApp& app, std::string_view path, float seconds) {
    constexpr int Rate = 1000, HalfLevel = 16384;
    const auto bytes = [](int value, int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += static_cast<char>(value >> 8 * i);
        return text;
    };
    const int frames = RoundToInt(seconds * Rate);
    std::string wav = "RIFF" + bytes(36 + 2 * frames, 4) + "WAVEfmt " + bytes(16, 4) + bytes(1, 2) + bytes(1, 2) +
                      bytes(Rate, 4) + bytes(2 * Rate, 4) + bytes(2, 2) + bytes(16, 2) + "data" + bytes(2 * frames, 4);
    for (int frame = 0; frame < frames; ++frame) wav += bytes(HalfLevel, 2);
    app.AddFile(fmt::format("assets/{}.wav", path), wav);
}

} // namespace Zelvo::Testing
