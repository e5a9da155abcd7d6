/*
 * Decodes picture bytes into a texture and reads single pixels from it as colours.
 */
#include "engine/graphics/Texture.h"

namespace Zelvo::Engine {
namespace {

constexpr int Channels = 4;

} // namespace

Ref<Texture> Texture::FromBytes(std::string_view bytes, std::string name) {
    std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
    return bitmap ? CreateAsset<Texture>(std::move(name), std::move(*bitmap)) : nullptr;
}

Color Texture::PixelAt(int x, int y) const {
    if (x < 0 || x >= Width() || y < 0 || y >= Height()) throw std::out_of_range("The pixel is outside the texture.");
    // Rows follow each other from the top, four bytes to a pixel. In a texture 10 wide, (3, 2) is
    // pixel 23 and starts at byte 92.
    const auto pixel = Pixels().subspan(static_cast<std::size_t>(y * Width() + x) * Channels);
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

} // namespace Zelvo::Engine
