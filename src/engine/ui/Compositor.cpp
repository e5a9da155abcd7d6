/*
 * Keeps the listed rectangles and the roots among them, lays them out, and finds the canvases on
 * those roots. Layout rebuilds the roots only when the world's transform change count has moved or
 * Track has cleared the stored one. Painting, hit tests and ray casts get their canvases from a
 * call that lays out first, so they work on current rectangles in one shared order.
 */
#include "engine/ui/Compositor.h"

#include "engine/scene/objects/World.h"
#include "engine/ui/Gui.h"
#include "engine/ui/drawing/Canvas.h"

namespace Zelvo::Engine {

Compositor::Compositor() { App().On(Phase::Layout).Add(this, &Compositor::UpdateLayout); }

void Compositor::Track(Rectangle& rectangle) {
    // Without a stored count the next layout follows the transforms even if none has changed,
    // which is how a new rectangle gets among the roots.
    _followedChanges.reset();
    InvalidateDrawing();
    if (!std::exchange(rectangle._isListed, true)) _rectangles.emplace_back(rectangle);
}

void Compositor::UpdateLayout() {
    if (std::exchange(_laidOutSize, Screen::Size()) != Screen::Size()) InvalidateDrawing();
    const std::uint64_t changes = App().GetWorld().TransformChanges();
    if (std::exchange(_followedChanges, changes) != changes) FollowTransforms();
    // Walks a copy, so that a nested call that rebuilds the roots can't invalidate this loop.
    for (const Ref<Rectangle>& root : std::vector(_roots)) {
        if (root) root->UpdateLayout();
    }
}

void Compositor::FollowTransforms() {
    _roots.clear();
    std::erase_if(_rectangles, [this](const Ref<Rectangle>& listed) {
        Rectangle* rectangle = listed.Get();
        if (!rectangle) return true;
        // Clearing the flag of a rectangle that leaves the list lets a later Track list it again.
        rectangle->_isListed = rectangle->IsActiveAndEnabled();
        if (!rectangle->_isListed) return true;
        rectangle->FollowTransform();
        if (!rectangle->_parent) _roots.push_back(listed);
        return false;
    });
}

std::vector<Ref<Canvas>> Compositor::Canvases() {
    UpdateLayout();
    std::vector<Ref<Canvas>> canvases;
    for (const Ref<Rectangle>& root : _roots) {
        if (const Ref<Canvas> canvas = root ? root->GetComponent<Canvas>() : nullptr) canvases.push_back(canvas);
    }
    std::ranges::stable_sort(canvases, {}, [](const Ref<Canvas>& canvas) { return canvas->SortOrder(); });
    return canvases;
}

DrawList Compositor::Paint() {
    DrawList list;
    for (const Ref<Canvas>& canvas : Canvases()) canvas->GetRectangle().Paint({.clip = Whole()}, list);
    Gui::Current().Paint(list);
    return list;
}

Ref<SceneObject> Compositor::HitTest(Vector2 position) {
    const std::vector<Ref<Canvas>> canvases = Canvases();
    // Painting goes through the canvases forwards, so going backwards tries the one drawn on top
    // first.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (const auto hit = (*canvas)->GetRectangle().HitTest({.clip = Whole()}, position)) return hit->Owner();
    }
    return {};
}

std::optional<CanvasHit> Compositor::Raycast(const Ray& ray, float maxDistance) {
    std::optional<CanvasHit> nearest;
    for (const Ref<Canvas>& canvas : Canvases()) {
        const auto hit = canvas->Space() == CanvasSpace::World ? Raycast(*canvas, ray) : std::nullopt;
        // The limit is inclusive: maxDistance until something is hit, then the nearest distance,
        // so on a tie the canvas later in the order wins.
        if (hit && hit->distance <= (nearest ? nearest->distance : maxDistance)) nearest = hit;
    }
    return nearest;
}

std::optional<CanvasHit> Compositor::Raycast(Canvas& canvas, const Ray& ray) {
    const Transform& plane = canvas.GetTransform();
    const float approach = glm::dot(Normalized(ray.direction), plane.Forward());
    const float gap = glm::dot(plane.Position() - ray.origin, plane.Forward());
    // Drops rays that run parallel to the plane or against its forward axis, and planes behind the
    // origin. This also keeps the divisor below positive: a gap of 6 with an approach of 0.5 gives
    // a distance of 12.
    if (approach <= 0 || gap < 0) return std::nullopt;

    CanvasHit hit{.point = ray.PointAt(gap / approach), .normal = -plane.Forward(), .distance = gap / approach};
    const Vector3 local = plane.InverseTransformPoint(hit.point);
    // The local origin is the middle of the layout, and y is flipped: on a 200 by 100 layout,
    // local (10, 20) becomes (110, 30) before ToScreen applies.
    hit.screenPosition = canvas.ToScreen().Apply(canvas.LayoutSize() / 2.0f + Vector2(local.x, -local.y));
    const Ref<Rectangle> rectangle = canvas.GetRectangle().HitTest({}, hit.screenPosition);
    if (!rectangle) return std::nullopt;
    hit.object = rectangle->Owner();
    return hit;
}

} // namespace Zelvo::Engine
