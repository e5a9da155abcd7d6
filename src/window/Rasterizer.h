#pragma once

#include "engine/ui/drawing/DrawList.h"

#include <map>

struct _cairo;
struct _cairo_surface;

namespace Zelvo::Windowing {

/// Someone else's pixels, each a 32-bit word 0xXXRRGGBB, in rows from the top.
struct PixelBuffer {
    void* pixels;
    int width, height;
    int bytesPerRow;
};

/// Turns a draw list into pixels. It keeps sprites at the sizes at which they were last shown, since scaling them is
/// most of the work.
class Rasterizer {
public:
    /// Redraws the whole pixels that `region` touches, and gives those.
    Area Draw(const DrawList& list, const PixelBuffer& target, const Area& region);

private:
    /// The sprite's id, the size in pixels and the tint.
    using PictureKey = std::tuple<int, int, int, float, float, float>;
    struct Picture {
        std::shared_ptr<_cairo_surface> surface;
        std::uint64_t lastUse = 0;
    };

    void DrawItemIn(_cairo* context, const DrawItem& item, const Area& region);
    void DrawPanel(_cairo* context, const DrawItem::Panel& panel, float alpha);
    void FillWithSprite(_cairo* context, const DrawItem::Panel& panel, float alpha);
    void ForgetOldPictures();

    std::map<PictureKey, Picture> _pictures;
    std::uint64_t _drawCount = 0;
};

} // namespace Zelvo::Windowing
