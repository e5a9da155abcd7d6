#pragma once

#include "engine/graphics/Screen.h"
#include "engine/ui/layout/Rectangle.h"

namespace Zelvo::Engine {

class Canvas;

/// Where a ray meets a canvas in the world.
struct CanvasHit {
    Ref<SceneObject> object;
    Vector3 point;
    Vector3 normal; ///< Towards the viewer.
    float distance = 0;
    Vector2 screenPosition; ///< Where the window shows that point.
};

/// All active rectangles as one picture, with or without a window. It lays out what has changed in each frame's layout
/// phase, and paints only when it is asked for the picture. Positions are pixels from the top left.
class Compositor : public Tracked {
public:
    static Compositor& Current() { return App().Shared<Compositor>(); }

    Compositor();

    static Area Whole() { return {{}, Screen::Size()}; }

    void UpdateLayout();
    void InvalidateDrawing() { ++_version; }
    /// Differs from its last reading when the picture may have changed, as of the last UpdateLayout.
    std::uint64_t Version() const { return _version; }

    // These three update the layout first.
    DrawList Paint();
    /// The topmost object that catches a pointer there.
    Ref<SceneObject> HitTest(Vector2 position);
    /// The nearest such object that the ray meets from the front, on the canvases in the world.
    std::optional<CanvasHit> Raycast(const Ray& ray, float maxDistance = Infinity);

private:
    friend class Rectangle;

    /// Told when a rectangle is enabled or disabled.
    void Track(Rectangle& rectangle);
    void FollowTransforms();
    /// From back to front, laid out.
    std::vector<Ref<Canvas>> Canvases();
    static std::optional<CanvasHit> Raycast(Canvas& canvas, const Ray& ray);

    Vector2 _laidOutSize;
    std::uint64_t _version = 1;
    std::optional<std::uint64_t> _followedChanges; ///< None when the list below has to be gone through anyway.
    std::vector<Ref<Rectangle>> _rectangles;
    std::vector<Ref<Rectangle>> _roots;
};

} // namespace Zelvo::Engine
