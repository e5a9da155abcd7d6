/*
 * Paints the whole interface anew into memory and turns it into a bitmap, which SaveScreenshot
 * encodes as PNG. The rasterizer is a temporary one, so its kept pictures go when the drawing is
 * done.
 */
#include "window/Screenshot.h"

#include "base/files/Files.h"
#include "base/files/Path.h"
#include "engine/ui/Compositor.h"
#include "window/Rasterizer.h"

namespace Zelvo::Windowing {

Bitmap TakeScreenshot() {
    Bitmap bitmap{Screen::Width(), Screen::Height()};
    std::vector<std::uint32_t> words(std::size_t(bitmap.width) * bitmap.height);
    const PixelBuffer target{words.data(), bitmap.width, bitmap.height, 4 * bitmap.width};
    Rasterizer().Draw(Compositor::Current().Paint(), target, Compositor::Whole());

    bitmap.rgba.resize(4 * words.size());
    std::uint8_t* byte = bitmap.rgba.data();
    for (const std::uint32_t word : words) {
        // The cast keeps the low eight bits: 0x00112233 becomes 11, 22, 33, FF, with the unused
        // top byte replaced by full alpha.
        for (const std::uint32_t part : {word >> 16, word >> 8, word, 255u}) *byte++ = static_cast<std::uint8_t>(part);
    }
    return bitmap;
}

void SaveScreenshot(const std::string& path) {
    // A bare file name with no parent needs no folder.
    if (const std::string folder = Path::Parent(path); !folder.empty()) Files::CreateFolder(folder);
    Files::Replace(path, TakeScreenshot().EncodePng());
}

} // namespace Zelvo::Windowing
