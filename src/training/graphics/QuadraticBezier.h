#pragma once

#include "engine/Engine.h"

namespace Zelvo::Utils::Graphics {

/// The point at `t` of the curve that runs from `start`, at 0, to `end`, at 1, and bends towards `control`.
inline Vector3 QuadraticBezierPoint(Vector3 start, Vector3 control, Vector3 end, float t) {
    const float u = 1 - t;
    return u * u * start + 2 * u * t * control + t * t * end;
}

} // namespace Zelvo::Utils::Graphics
