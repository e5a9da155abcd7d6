#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct _cairo;

namespace Zelvo::Demo {

/// A colour, written 0xrrggbb, with its opacity.
struct Ink {
    constexpr Ink(std::uint32_t colour, double opacity = 1) : rgb(colour), alpha(opacity) {}

    std::uint32_t rgb;
    double alpha;
};

/// A picture made of flat shapes, with y down. An outline is written as in SVG, with M, L, C and Z.
class Drawing {
public:
    Drawing(int width, int height);

    /// Covers everything, with a blend from the top to the bottom.
    void Wash(Ink top, Ink bottom);
    void Box(double left, double top, double width, double height, Ink ink, double radius = 0);
    void Disc(double x, double y, double radius, Ink ink);
    void Shape(const std::string& outline, Ink ink);
    /// With round ends and corners.
    void Line(const std::string& outline, double width, Ink ink);
    /// Calls `draw` with the origin moved and the units scaled.
    void Place(double x, double y, double scale, const std::function<void(Drawing&)>& draw);

    std::string ToPng() const;

private:
    void Trace(const std::string& outline);
    void Use(Ink ink);
    void Fill(Ink ink);

    std::shared_ptr<_cairo> _context;
    int _height;
};

} // namespace Zelvo::Demo
