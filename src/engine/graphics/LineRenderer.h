#pragma once

#include "engine/graphics/Renderer.h"

namespace Zelvo::Engine {

/// Colours along a stretch from 0 to 1. The default is white and opaque at both ends.
struct Gradient {
    struct Key {
        static void Describe(Type<Key>& type) { type.Field("time", &Key::time).Field("color", &Key::color); }
        bool operator==(const Key&) const = default;

        float time = 0;
        Color color = Color::White;
    };

    static void Describe(Type<Gradient>& type) { type.Field("keys", &Gradient::keys); }
    static Gradient Between(Color start, Color end) { return {{{0, start}, {1, end}}}; }

    /// Holds the first and the last colour outside its keys; white without keys.
    Color Evaluate(float time) const;
    bool operator==(const Gradient&) const = default;

    std::vector<Key> keys{{0, Color::White}, {1, Color::White}}; ///< In the order of their times.
};

/// A line through a list of points.
class LineRenderer : public Renderer {
public:
    static void Describe(Type<LineRenderer>& type);

    int PositionCount() const { return static_cast<int>(_positions.size()); }
    /// New points are at the origin. A negative count is 0.
    void SetPositionCount(int count) { _positions.resize(static_cast<std::size_t>(std::max(count, 0))); }
    const std::vector<Vector3>& Positions() const { return _positions; }
    /// Throws when there is no such point.
    void SetPosition(int index, Vector3 position) { _positions.at(static_cast<std::size_t>(index)) = position; }
    /// Sets the count, too.
    void SetPositions(std::span<const Vector3> positions) { _positions.assign(positions.begin(), positions.end()); }

    Color StartColor() const { return colorGradient.Evaluate(0); }
    Color EndColor() const { return colorGradient.Evaluate(1); }
    void SetColors(Color start, Color end) { colorGradient.keys = {{0, start}, {1, end}}; }

    bool loop = false;
    bool useWorldSpace = true;
    float startWidth = 1, endWidth = 1;
    Gradient colorGradient;

protected:
    Bounds LocalBounds() const override;
    Vector3 ToWorld(Vector3 local) const override { return useWorldSpace ? local : Renderer::ToWorld(local); }

private:
    std::vector<Vector3> _positions{{0, 0, 0}, {0, 0, 1}};
};

} // namespace Zelvo::Engine
