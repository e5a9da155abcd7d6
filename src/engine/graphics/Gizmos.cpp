/*
 * Collects marks in world space, from gizmo sources or from running code. Record fills a recorder
 * of its own and hands over its marks, while Debug returns one shared through the app. Both reset
 * the pen first, so no colour or frame carries over.
 */
#include "engine/graphics/Gizmos.h"

namespace Zelvo::Engine {

std::vector<GizmoMark> Gizmos::Record(Ref<SceneObject> selected) {
    Gizmos gizmos;
    const auto ask = [&](const std::vector<Ref<GizmoSource>>& sources, void (GizmoSource::*draw)(Gizmos&)) {
        for (const Ref<GizmoSource>& source : sources) {
            gizmos.ResetPen();
            if (source) Contained(source.As<Object>(), [&] { ((*source).*draw)(gizmos); });
        }
    };
    ask(FindComponents<GizmoSource>(), &GizmoSource::OnDrawGizmos);
    if (selected) ask(selected->GetComponentsInChildren<GizmoSource>(), &GizmoSource::OnDrawGizmosSelected);
    return std::move(gizmos._marks);
}

Gizmos& Gizmos::Debug() {
    Gizmos& gizmos = App().Shared<Gizmos>();
    const std::int64_t frame = App().GetClock().FrameCount();
    // The exchange stores the new frame as it compares the old, so only a frame's first call
    // clears.
    if (std::exchange(gizmos._frame, frame) != frame) gizmos._marks.clear();
    gizmos.ResetPen();
    return gizmos;
}

void Gizmos::SetFrame(Vector3 position, Quaternion rotation) {
    _origin = position;
    _rotation = rotation;
}

// The reference holds only until the next mark is added, as the vector may reallocate.
GizmoMark& Gizmos::Add(Kind kind, Vector3 position) {
    _marks.push_back({.kind = kind, .color = _color, .position = ToWorld(position), .rotation = _rotation});
    return _marks.back();
}

void Gizmos::ResetPen() {
    SetColor(Color::White);
    ResetFrame();
}

} // namespace Zelvo::Engine
