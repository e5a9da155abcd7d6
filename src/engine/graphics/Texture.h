#pragma once

#include "engine/Engine.h"

#include <span>

namespace Zelvo::Engine {

/// Pixels in memory: red, green, blue and alpha bytes, not premultiplied, in rows from the top.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    /// Reads a PNG or a JPEG, on any thread. None for anything else, and for a damaged or absurdly large picture.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    std::string EncodePng() const;
};

/// A picture whose pixels never change.
class Texture : public Asset {
public:
    explicit Texture(Bitmap bitmap) : _bitmap(std::move(bitmap)) {}

    /// None where Bitmap::Decode gives none. The texture lasts until it is destroyed.
    static Ref<Texture> FromBytes(std::string_view bytes, std::string name = {});

    int Width() const { return _bitmap.width; }
    int Height() const { return _bitmap.height; }
    /// Laid out as in Bitmap.
    std::span<const std::uint8_t> Pixels() const { return _bitmap.rgba; }
    /// Counted from the top left. Throws outside the picture.
    Color PixelAt(int x, int y) const;

private:
    Bitmap _bitmap;
};

} // namespace Zelvo::Engine
