#include "engine/graphics/Texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

namespace Zelvo::Engine {
namespace {

constexpr int Channels = 4;
constexpr std::int64_t MostPixels = std::int64_t{8192} * 8192;

/// Pictures come from servers, so the decoder's rarer and less hardened formats stay out of reach.
bool IsPngOrJpeg(std::string_view bytes) { return bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8\xFF"); }

} // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    if (!IsPngOrJpeg(bytes) || !std::in_range<int>(bytes.size())) return std::nullopt;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());

    int width = 0, height = 0, channelsInFile = 0;
    if (!stbi_info_from_memory(data, size, &width, &height, &channelsInFile)) return std::nullopt;
    if (std::int64_t{width} * height > MostPixels) return std::nullopt;

    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(data, size, &width, &height, &channelsInFile, Channels), &stbi_image_free);
    if (!pixels) return std::nullopt;
    return Bitmap{width, height, {pixels.get(), pixels.get() + std::ptrdiff_t{width} * height * Channels}};
}

std::string Bitmap::EncodePng() const {
    if (width < 1 || height < 1 || std::ssize(rgba) != std::int64_t{width} * height * Channels) {
        throw std::invalid_argument("The bitmap's size does not match its pixels.");
    }
    const auto append = [](void* png, void* piece, int size) {
        static_cast<std::string*>(png)->append(static_cast<const char*>(piece), static_cast<std::size_t>(size));
    };
    std::string png;
    stbi_write_png_to_func(append, &png, width, height, Channels, rgba.data(), width * Channels);
    return png;
}

Ref<Texture> Texture::FromBytes(std::string_view bytes, std::string name) {
    std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
    return bitmap ? CreateAsset<Texture>(std::move(name), std::move(*bitmap)) : nullptr;
}

Color Texture::PixelAt(int x, int y) const {
    if (x < 0 || x >= Width() || y < 0 || y >= Height()) throw std::out_of_range("The pixel is outside the texture.");
    const auto pixel = Pixels().subspan(static_cast<std::size_t>(y * Width() + x) * Channels);
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

} // namespace Zelvo::Engine
