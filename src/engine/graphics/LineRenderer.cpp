/*
 * Finds colours along a gradient, and the box around a line from its points and its width. The box
 * is in the space the points are given in, and Renderer::GetBounds takes it to the world.
 */
#include "engine/graphics/LineRenderer.h"

namespace Zelvo::Engine {

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return Color::White;
    const auto next = std::ranges::find_if(keys, [&](const Key& key) { return key.time > time; });
    // Comes before std::prev, which has nothing to step back to at the first key.
    if (next == keys.begin()) return next->color;
    const Key& previous = *std::prev(next);
    if (next == keys.end()) return previous.color;
    // Here previous.time <= time < next.time, so the two times differ even where keys share one.
    // With keys at 0 and 1, time 0.25 is a quarter of the way.
    return Lerp(previous.color, next->color, InverseLerp(previous.time, next->time, time));
}

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Base<Renderer>()
        .Field("positions", &LineRenderer::_positions)
        .Field("loop", &LineRenderer::loop)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("colorGradient", &LineRenderer::colorGradient)
        .Operation("SetColors", &LineRenderer::SetColors);
}

Bounds LineRenderer::LocalBounds() const {
    if (_positions.empty()) return {};
    Vector3 min(Infinity), max(-Infinity);
    for (const Vector3& position : _positions) {
        min = glm::min(min, position);
        max = glm::max(max, position);
    }
    // Half of the wider end: widths 1 and 3 give 1.5 on every side.
    const float margin = std::max(startWidth, endWidth) / 2;
    return Bounds::Between(min - margin, max + margin);
}

} // namespace Zelvo::Engine
