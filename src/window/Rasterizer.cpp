/*
 * Paints a draw list into the caller's pixels with cairo and pango. Draw fills the region with the
 * backdrop and sends each item through DrawItemIn, which sets clip and matrix and hands over to
 * DrawPanel or DrawLabel. Sprites are tinted and scaled by FillWithSprite and kept in _pictures.
 * Each use is stamped with _drawCount, so the count must rise before the items are drawn and
 * ForgetOldPictures must run after them.
 */
#include "window/Rasterizer.h"

#include "engine/graphics/Sprite.h"
#include "engine/ui/text/TextLayout.h"

#include <pango/pangocairo.h>

#include <cmath>

namespace Zelvo::Windowing {
namespace {

using Surface = std::shared_ptr<cairo_surface_t>;
using Context = std::shared_ptr<cairo_t>;

constexpr Color Backdrop{0.07f, 0.08f, 0.10f, 1};
// Limits the kept copy, not the drawing: a longer side is stretched from 4096 pixels when painted.
constexpr float LargestPictureSide = 4096;
// At four bytes a pixel, about 64 MB.
constexpr std::int64_t KeptPicturePixels = 16'000'000;

Surface NewSurface(int width, int height) {
    // On failure cairo gives a surface in an error state, not null, and it is destroyed in the
    // same way.
    return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy};
}

Context NewContext(const Surface& surface) { return {cairo_create(surface.get()), cairo_destroy}; }

void SetColor(cairo_t* context, Color color, float alpha) {
    cairo_set_source_rgba(context, color.r, color.g, color.b, color.a * alpha);
}

void ClipTo(cairo_t* context, const Area& area) {
    // Clipping narrows the clip already set and uses up the path; cairo_restore is what widens it
    // again.
    cairo_rectangle(context, area.corner.x, area.corner.y, area.size.x, area.size.y);
    cairo_clip(context);
}

Vector2 ToPixels(cairo_t* context, Vector2 point) {
    double x = point.x, y = point.y;
    cairo_user_to_device(context, &x, &y);
    return {x, y};
}

/// With its edges on whole pixels, so that they are sharp. What is turned is left as it is.
Area Snapped(cairo_t* context, const Area& area) {
    cairo_matrix_t matrix;
    cairo_get_matrix(context, &matrix);
    // Mirrored and flattened areas are left alone too, so the scale divided by below is above
    // zero.
    if (matrix.xy != 0 || matrix.yx != 0 || matrix.xx <= 0 || matrix.yy <= 0) return area;
    const Vector2 start = glm::round(ToPixels(context, area.corner));
    // At least one pixel remains, so thin lines do not vanish: 10.2 to 10.4 becomes 10 to 11.
    const Vector2 end = glm::max(glm::round(ToPixels(context, area.End())), start + 1.0f);
    const Vector2 origin(matrix.x0, matrix.y0), scale(matrix.xx, matrix.yy);
    // Back to the item's units, as its matrix still applies. With scale 2 and origin 5, 3.3 falls
    // on pixel 11.6, is rounded to 12 and returns as 3.5.
    return Area::Between((start - origin) / scale, (end - origin) / scale);
}

void TraceOutline(cairo_t* context, const Area& area, const CornerRadii& radii) {
    // Larger radii would make the arcs overlap: a 100 by 20 area asked for 30 gets 10.
    const float largest = std::min(area.size.x, area.size.y) / 2;
    const std::array<std::pair<Vector2, float>, 4> corners{
        {{{0, 0}, radii.topLeft}, {{1, 0}, radii.topRight}, {{1, 1}, radii.bottomRight}, {{0, 1}, radii.bottomLeft}}};
    // The y axis points down, so the quarter from pi on is the top left corner. The others follow
    // clockwise, and cairo_arc joins them with straight lines.
    double angle = std::numbers::pi;
    cairo_new_sub_path(context);
    for (const auto& [place, given] : corners) {
        const float radius = given > 0 ? std::min(given, largest) : 0;
        const Vector2 center = area.corner + radius + place * (area.size - 2 * radius);
        cairo_arc(context, center.x, center.y, radius, angle, angle + std::numbers::pi / 2);
        angle += std::numbers::pi / 2;
    }
    cairo_close_path(context);
}

void ClipToSweep(cairo_t* context, const Area& area, float sweep) {
    // Starts at the top: 0.25 runs from -Pi/2 to 0, the upper right quarter, and -0.25 runs from
    // -Pi to -Pi/2. The angles are sorted because cairo_arc would raise a smaller end by full
    // turns. The diagonal as radius reaches past every corner.
    const auto [from, to] = std::minmax({-Pi / 2, -Pi / 2 + 2 * Pi * sweep});
    cairo_move_to(context, area.Center().x, area.Center().y);
    cairo_arc(context, area.Center().x, area.Center().y, glm::length(area.size), from, to);
    cairo_clip(context);
}

Surface Tinted(const Sprite& sprite, Color tint) {
    const Texture& texture = *sprite.GetTexture();
    const PixelRect area = sprite.Area();
    Surface surface = NewSurface(area.width, area.height);
    // Rows of this format are 4 * width bytes with no padding, so one pointer can run through all
    // of them.
    auto* to = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
    // A blank pixel stands in when there is no data, so that SetPicture has a size to divide by.
    if (!to) return NewSurface(1, 1);
    // Cairo wants colours multiplied by alpha. Colour 200, alpha 128 and tint 0.5 give 200 * 128 *
    // 0.5 / 255, about 50. The clamp keeps a part within its byte, so it cannot spill into the
    // next one.
    const Vector3 factors = glm::clamp(Vector3(tint.r, tint.g, tint.b), 0.0f, 1.0f) / 255.0f;
    for (int y = 0; y < area.height; ++y) {
        const std::uint8_t* from = &texture.Pixels()[4 * (std::size_t(area.y + y) * texture.Width() + area.x)];
        for (int x = 0; x < area.width; ++x, from += 4) {
            const auto part = [&](int i) {
                return static_cast<std::uint32_t>(std::lround(from[i] * from[3] * factors[i]));
            };
            *to++ = std::uint32_t{from[3]} << 24 | part(0) << 16 | part(1) << 8 | part(2);
        }
    }
    // Cairo has to be told of pixels written behind its back.
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

/// Makes the picture the source, stretched over the area.
void SetPicture(cairo_t* context, cairo_surface_t* picture, const Area& area) {
    // Moves before scaling, so that the corner itself is not scaled. The matrix stays changed,
    // which the caller must undo or discard.
    cairo_translate(context, area.corner.x, area.corner.y);
    cairo_scale(context, area.size.x / cairo_image_surface_get_width(picture),
                area.size.y / cairo_image_surface_get_height(picture));
    cairo_set_source_surface(context, picture, 0, 0);
    // Repeats the edge pixels outward, so filtering does not blend the borders with transparency.
    cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_PAD);
}

Surface Scaled(const Surface& picture, int width, int height) {
    Surface scaled = NewSurface(width, height);
    const Context context = NewContext(scaled);
    SetPicture(context.get(), picture.get(), {{}, {width, height}});
    cairo_paint(context.get());
    return scaled;
}

void DrawLabel(cairo_t* context, const DrawItem::Label& label, float alpha) {
    // Through a group, so that the colours of tags fade too.
    alpha *= label.color.a;
    if (alpha < 1) cairo_push_group(context);
    // The label's own alpha is already in `alpha`; used here as well, 0.5 would come out as 0.25.
    SetColor(context, label.color.WithAlpha(1), 1);
    cairo_move_to(context, label.origin.x, label.origin.y);
    pango_cairo_show_layout(context, label.layout->Native());
    // No group was pushed at full opacity, so there is none to pop.
    if (alpha >= 1) return;
    cairo_pop_group_to_source(context);
    cairo_paint_with_alpha(context, alpha);
}

} // namespace

Area Rasterizer::Draw(const DrawList& list, const PixelBuffer& target, const Area& region) {
    // From 10.4 to 20.2 becomes 10 to 21, then is cut to the target.
    const Area drawn = Area::Between(glm::floor(region.corner), glm::ceil(region.End()))
                           .Intersection({{}, {target.width, target.height}});
    // Draws straight into the caller's memory, which destroying the surface does not free.
    const Surface surface(cairo_image_surface_create_for_data(static_cast<unsigned char*>(target.pixels),
                                                              CAIRO_FORMAT_RGB24, target.width, target.height,
                                                              target.bytesPerRow),
                          cairo_surface_destroy);
    Context context = NewContext(surface);
    cairo_rectangle(context.get(), drawn.corner.x, drawn.corner.y, drawn.size.x, drawn.size.y);
    SetColor(context.get(), Backdrop, 1);
    cairo_fill(context.get());

    ++_drawCount;
    for (const DrawItem& item : list) {
        DrawItemIn(context.get(), item, drawn);
        // A context stays broken once it has met something that it cannot draw, such as a flattened object.
        if (cairo_status(context.get()) != CAIRO_STATUS_SUCCESS) context = NewContext(surface);
    }
    // Pending drawing must reach the buffer before the caller reads it.
    cairo_surface_flush(surface.get());
    ForgetOldPictures();
    return drawn;
}

void Rasterizer::DrawItemIn(cairo_t* context, const DrawItem& item, const Area& region) {
    const Area clip = Area::Between(glm::round(item.bounds.corner), glm::round(item.bounds.End())).Intersection(region);
    if (clip.IsEmpty()) return;

    const auto& [xAxis, yAxis, origin] = item.toScreen;
    const cairo_matrix_t matrix{xAxis.x, xAxis.y, yAxis.x, yAxis.y, origin.x, origin.y};
    cairo_save(context);
    // Bounds and region are in screen pixels, so the clip is set before the item's matrix.
    ClipTo(context, clip);
    cairo_set_matrix(context, &matrix);
    if (const auto* panel = std::get_if<DrawItem::Panel>(&item.shape)) {
        DrawPanel(context, *panel, item.alpha);
    } else {
        DrawLabel(context, std::get<DrawItem::Label>(item.shape), item.alpha);
    }
    // The path is not part of what cairo_restore brings back; a leftover one would join the next
    // item's shape.
    cairo_new_path(context);
    cairo_restore(context);
}

void Rasterizer::DrawPanel(cairo_t* context, const DrawItem::Panel& panel, float alpha) {
    const Area area = Snapped(context, panel.area);
    if (std::abs(panel.sweep) < 1) ClipToSweep(context, area, panel.sweep);

    TraceOutline(context, area, panel.radii);
    if (panel.sprite && panel.sprite->GetTexture()) {
        FillWithSprite(context, panel, alpha);
    } else {
        SetColor(context, panel.color, alpha);
        cairo_fill(context);
    }

    // Written this way, a width that is not a number stops here too.
    if (!(panel.borderWidth > 0)) return;
    const Area inner = area.Grown(-panel.borderWidth);
    TraceOutline(context, area, panel.radii);
    if (!inner.IsEmpty()) TraceOutline(context, Snapped(context, inner), panel.radii.Grown(-panel.borderWidth));
    // Inside both outlines counts as outside, so only the ring between them is painted. With no
    // inner outline the whole area is filled.
    cairo_set_fill_rule(context, CAIRO_FILL_RULE_EVEN_ODD);
    SetColor(context, panel.borderColor, alpha);
    cairo_fill(context);
}

// Expects the panel's outline as the current path and uses it up as a clip, which is why DrawPanel
// traces it again for the border.
void Rasterizer::FillWithSprite(cairo_t* context, const DrawItem::Panel& panel, float alpha) {
    const Area area = Snapped(context, panel.spriteArea);
    const auto pixelsAlong = [&](Vector2 side) {
        // The difference of two mapped points leaves out the matrix's offset: 10 units at scale
        // 1.5 give 15 pixels, turned or not.
        const float length = glm::distance(ToPixels(context, side), ToPixels(context, {}));
        return std::max(RoundToInt(std::min(length, LargestPictureSide)), 1);
    };
    const int width = pixelsAlong({area.size.x, 0}), height = pixelsAlong({0, area.size.y});
    const Color tint = panel.color;

    // A new key gets an empty entry, filled on the next line. The tint's alpha is not in the key
    // but applied when painting, so a fading sprite reuses one picture.
    Picture& picture = _pictures[{panel.sprite->InstanceId(), width, height, tint.r, tint.g, tint.b}];
    if (!picture.surface) picture.surface = Scaled(Tinted(*panel.sprite, tint), width, height);
    picture.lastUse = _drawCount;

    cairo_save(context);
    cairo_clip(context);
    SetPicture(context, picture.surface.get(), area);
    cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(context, alpha * tint.a);
    cairo_restore(context);
}

void Rasterizer::ForgetOldPictures() {
    std::int64_t pixels = 0;
    for (const auto& [key, picture] : _pictures) pixels += std::int64_t{std::get<1>(key)} * std::get<2>(key);
    if (pixels <= KeptPicturePixels) return;
    // What this draw used stays, even if that alone is over the limit.
    std::erase_if(_pictures, [this](const auto& entry) { return entry.second.lastUse != _drawCount; });
}

} // namespace Zelvo::Windowing
