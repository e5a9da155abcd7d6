/*
 * Reads colours from hexadecimal text and blends them part by part.
 */
#include "base/geometry/Color.h"

#include "base/geometry/Math.h"
#include "base/text/Encoding.h"

namespace Zelvo {

std::optional<Color> Color::FromHex(std::string_view text) {
    std::string bytes = text.starts_with('#') ? Zelvo::FromHex(text.substr(1)).value_or("") : "";
    // Three bytes mean that no alpha was given, so the colour is opaque: "#ff0000" gives (1, 0, 0,
    // 1). Text without "#" has left no bytes and is refused below.
    if (bytes.size() == 3) bytes += '\xff';
    if (bytes.size() != 4) return std::nullopt;
    const auto part = [&](int i) { return static_cast<float>(static_cast<unsigned char>(bytes[i])) / 255; };
    return Color{part(0), part(1), part(2), part(3)};
}

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

} // namespace Zelvo
