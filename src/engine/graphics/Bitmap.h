#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zelvo::Engine {

/// Pixels in memory: red, green, blue and alpha bytes, not premultiplied, in rows from the top.
struct Bitmap {
    static constexpr int AnySize = std::numeric_limits<int>::max();

    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    /// Reads a PNG or a JPEG, on any thread. None for anything else, and for a damaged or absurdly large picture.
    ///
    /// A picture whose longer side exceeds `longestSide` is shrunk to it as it is read, keeping its shape, so what it
    /// costs follows the result and not what the file claims: beside the result, a PNG or a JPEG needs a few of its
    /// rows, an interlaced PNG that shrinks by less than half at most four times the result, and a progressive JPEG 64
    /// MB; pictures of the last two kinds that are read at once take turns.
    static std::optional<Bitmap> Decode(std::string_view bytes, int longestSide = AnySize);
    std::string EncodePng() const;
};

} // namespace Zelvo::Engine
