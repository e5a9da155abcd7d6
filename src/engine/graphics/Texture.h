#pragma once

#include "engine/Engine.h"
#include "engine/graphics/Bitmap.h"

#include <span>

namespace Zelvo::Engine {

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
