#pragma once

#include "base/geometry/Color.h"

#include <string>
#include <vector>

namespace Zelvo::Engine {

/// A piece of text in one style.
struct TextRun {
    std::string text;
    float fontSize = 0;
    bool bold = false, italic = false, underline = false;
    std::optional<Color> color; ///< None for the text's own.
};

/// Reads the tags <b>, <i>, <u>, <color=#rrggbb[aa] or name>, <size=units or percent%> and <br>, beginning in the style
/// of `plain`. Whatever else stands in angle brackets is text, and so is a closing tag that closes nothing.
std::vector<TextRun> ParseRichText(const TextRun& plain);

} // namespace Zelvo::Engine
