#pragma once

#include "engine/Engine.h"

namespace Zelvo::Engine {

/// One recorded drawing, in world space.
struct GizmoMark {
    enum class Kind { Line, Sphere, WireSphere, Cube, WireCube };

    Kind kind = Kind::Line;
    Color color;
    Vector3 position{0, 0, 0}; ///< A line's start, or a shape's centre.
    Vector3 end{0, 0, 0};      ///< Of a line.
    float radius = 0;          ///< Of a sphere.
    Vector3 size{0, 0, 0};     ///< Of a cube.
    Quaternion rotation{1, 0, 0, 0};
};

/// Records drawings that are meant for scene authors, for a tool or a test to read.
class Gizmos {
public:
    /// Asks every component of the active objects that is a GizmoSource to draw; those on `selected` or below it are
    /// then asked for their selected form too. Each begins with white, in the world's frame.
    static std::vector<GizmoMark> Record(Ref<SceneObject> selected = {});

    /// What running components draw on. It holds the marks of the current frame only.
    static Gizmos& Debug();

    void SetColor(Color color) { _color = color; }
    /// What follows is drawn in this frame, at unit scale.
    void SetFrame(Vector3 position, Quaternion rotation);
    void ResetFrame() { SetFrame({0, 0, 0}, {1, 0, 0, 0}); }

    void DrawLine(Vector3 from, Vector3 to) { Add(Kind::Line, from).end = ToWorld(to); }
    void DrawRay(Vector3 from, Vector3 direction) { DrawLine(from, from + direction); }
    void DrawSphere(Vector3 center, float radius) { Add(Kind::Sphere, center).radius = radius; }
    void DrawWireSphere(Vector3 center, float radius) { Add(Kind::WireSphere, center).radius = radius; }
    void DrawCube(Vector3 center, Vector3 size) { Add(Kind::Cube, center).size = size; }
    void DrawWireCube(Vector3 center, Vector3 size) { Add(Kind::WireCube, center).size = size; }

    const std::vector<GizmoMark>& Marks() const { return _marks; }

private:
    using Kind = GizmoMark::Kind;

    GizmoMark& Add(Kind kind, Vector3 position);
    Vector3 ToWorld(Vector3 point) const { return _origin + _rotation * point; }
    void ResetPen();

    std::vector<GizmoMark> _marks;
    Color _color = Color::White;
    Vector3 _origin{0, 0, 0};
    Quaternion _rotation{1, 0, 0, 0};
    std::int64_t _frame = -1;
};

/// Implemented by a component that has something to show to scene authors.
class GizmoSource {
public:
    virtual void OnDrawGizmos(Gizmos&) {}
    virtual void OnDrawGizmosSelected(Gizmos&) {}

protected:
    virtual ~GizmoSource() = default;
};

} // namespace Zelvo::Engine
