/*
 * Draws flat shapes with cairo on a bitmap in memory and encodes it as PNG. The shape methods
 * build a path in the shared context, and filling or stroking then uses it up, so the next shape
 * starts with an empty path. Colour, line width and the coordinate system also live in that
 * context; Place puts them back after a nested drawing.
 */
#include "demo/pictures/Drawing.h"

#include <cairo.h>

#include <array>
#include <numbers>
#include <sstream>

namespace Zelvo::Demo {
namespace {

constexpr double QuarterTurn = std::numbers::pi / 2;

// For 0x7a2e3a, a shift of 16 gives 0x7a, which is 122, and so about 0.48.
double Channel(Ink ink, int shift) { return ((ink.rgb >> shift) & 0xff) / 255.0; }

template <std::size_t Count>
std::array<double, Count> Numbers(std::istream& words) {
    std::array<double, Count> numbers{};
    // The loop fixes the order of reading. A number that is missing stays 0.
    for (double& number : numbers) words >> number;
    return numbers;
}

} // namespace

Drawing::Drawing(int width, int height) : _height(height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    // The deleter frees the context with its last owner. A copy of a Drawing shares it, and so
    // draws on the same picture.
    _context.reset(cairo_create(surface), cairo_destroy);
    cairo_surface_destroy(surface); // the context keeps it
    cairo_set_line_cap(_context.get(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(_context.get(), CAIRO_LINE_JOIN_ROUND);
}

void Drawing::Wash(Ink top, Ink bottom) {
    cairo_pattern_t* blend = cairo_pattern_create_linear(0, 0, 0, _height);
    for (const auto& [offset, ink] : {std::pair(0.0, top), std::pair(1.0, bottom)}) {
        cairo_pattern_add_color_stop_rgba(blend, offset, Channel(ink, 16), Channel(ink, 8), Channel(ink, 0), ink.alpha);
    }
    cairo_set_source(_context.get(), blend);
    // The context holds a reference of its own, so the blend lives on until it has been painted.
    cairo_pattern_destroy(blend);
    cairo_paint(_context.get());
}

// Runs through the corners from the bottom right to the bottom left, top left and top right. cairo
// joins each arc to the one before with a straight line, which makes the sides. A radius of 0
// leaves plain corners; it should not exceed half the shorter side.
void Drawing::Box(double left, double top, double width, double height, Ink ink, double radius) {
    const double x[] = {left + width - radius, left + radius, left + radius, left + width - radius};
    const double y[] = {top + height - radius, top + height - radius, top + radius, top + radius};
    for (int corner = 0; corner < 4; ++corner) {
        cairo_arc(_context.get(), x[corner], y[corner], radius, corner * QuarterTurn, (corner + 1) * QuarterTurn);
    }
    Fill(ink);
}

void Drawing::Disc(double x, double y, double radius, Ink ink) {
    cairo_arc(_context.get(), x, y, radius, 0, 4 * QuarterTurn);
    Fill(ink);
}

void Drawing::Shape(const std::string& outline, Ink ink) {
    Trace(outline);
    Fill(ink);
}

void Drawing::Line(const std::string& outline, double width, Ink ink) {
    Trace(outline);
    Use(ink);
    // The width is in the current units: inside a Place at scale 0.5, a width of 12 covers 6 of
    // the units outside.
    cairo_set_line_width(_context.get(), width);
    cairo_stroke(_context.get());
}

void Drawing::Place(double x, double y, double scale, const std::function<void(Drawing&)>& draw) {
    cairo_save(_context.get());
    // Moving comes before scaling, so x and y are in the units outside. Nested scales multiply.
    cairo_translate(_context.get(), x, y);
    cairo_scale(_context.get(), scale, scale);
    draw(*this);
    cairo_restore(_context.get());
}

std::string Drawing::ToPng() const {
    // cairo hands over the file in pieces. The lambda captures nothing, as it has to become a
    // plain function pointer, so the string travels through the void pointer.
    const auto append = [](void* text, const unsigned char* bytes, unsigned size) {
        static_cast<std::string*>(text)->append(reinterpret_cast<const char*>(bytes), size);
        return CAIRO_STATUS_SUCCESS;
    };
    std::string png;
    const cairo_status_t status = cairo_surface_write_to_png_stream(cairo_get_target(_context.get()), append, &png);
    // The drawing methods check no status. cairo keeps an error in the context, and it comes out
    // here.
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
    return png;
}

void Drawing::Trace(const std::string& outline) {
    std::istringstream words(outline);
    const std::tuple context(_context.get());
    // Coordinates are absolute, and each point or curve needs its own letter. Characters that are
    // no command are skipped.
    for (char command = 0; words >> command;) {
        if (command == 'M') std::apply(cairo_move_to, std::tuple_cat(context, Numbers<2>(words)));
        if (command == 'L') std::apply(cairo_line_to, std::tuple_cat(context, Numbers<2>(words)));
        if (command == 'C') std::apply(cairo_curve_to, std::tuple_cat(context, Numbers<6>(words)));
        if (command == 'Z') cairo_close_path(_context.get());
    }
}

void Drawing::Use(Ink ink) {
    cairo_set_source_rgba(_context.get(), Channel(ink, 16), Channel(ink, 8), Channel(ink, 0), ink.alpha);
}

void Drawing::Fill(Ink ink) {
    Use(ink);
    cairo_fill(_context.get());
}

} // namespace Zelvo::Demo
