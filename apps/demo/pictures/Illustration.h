#pragma once

#include "demo/pictures/Props.h"

#include <array>

namespace Zelvo::Demo {

/// The pictures of one simulation: three props on a stage of its own colour. Each is a PNG file of 960 x 540.
struct Illustration {
    /// All three, with the first in the middle.
    std::string Cover() const;
    std::string CloseUp(int prop) const;

    Ink backdrop;
    std::array<Prop, 3> props;
};

} // namespace Zelvo::Demo
