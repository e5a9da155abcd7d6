/*
 * Makes the state of the gaze visible while the aids are enabled. Two of them show a renderer and
 * pass on the events of the component beside them from enabling to disabling; the third redraws
 * the gaze line in each frame.
 */
#include "interaction/gaze/RayDebug.h"

#include "engine/graphics/LineRenderer.h"

namespace Zelvo::XRInteractionSystem::RaySensorSystem {
namespace {

void ShowRendererBeside(const Component& component, bool isShown) {
    if (const Ref<Renderer> renderer = component.GetComponent<Renderer>()) renderer->SetEnabled(isShown);
}

} // namespace

void RayInteractableDebug::OnEnable() {
    using Events = RayInteractableEvents;
    _rayInteractable = GetComponent<RayInteractable>();
    ShowRendererBeside(*this, true);
    ForwardEach<&Events::OnAvailable, &Events::OnUnavailable, &Events::OnLookStarted, &Events::OnLookStopped,
                &Events::OnChecked, &Events::OnUnchecked>();
}

void RayInteractableDebug::OnDisable() {
    ShowRendererBeside(*this, false);
    if (!_rayInteractable) return;
    RayInteractable& target = *_rayInteractable;
    // Has to name the same events as ForwardEach in OnEnable. One added only there would keep its
    // forwarder on the target after disabling.
    for (SceneEvent<>* event : {&target.OnAvailable, &target.OnUnavailable, &target.OnLookStarted,
                                &target.OnLookStopped, &target.OnChecked, &target.OnUnchecked}) {
        event->RemoveAll();
    }
}

void RaySensorDebug::OnEnable() {
    ShowRendererBeside(*this, true);
    sensor->sensorEvents.OnEnter.Add(this, &RaySensorDebug::ForwardEnter);
    sensor->sensorEvents.OnExit.Add(this, &RaySensorDebug::ForwardExit);
}

void RaySensorDebug::OnDisable() {
    ShowRendererBeside(*this, false);
    // OnCreate looks the sensor up once, and it may be gone by now.
    if (!sensor) return;
    sensor->sensorEvents.OnEnter.RemoveAll();
    sensor->sensorEvents.OnExit.RemoveAll();
}

void RayInteractorDebug::OnFrame() {
    const Ref<RayInteractor> gaze = GetComponent<RayInteractor>();
    const Ref<LineRenderer> line = GetComponent<LineRenderer>();
    const Vector3 start = GetTransform().Position(), hit = gaze->CurrentHitPoint();
    // A hit point at about the world origin stands for no hit. The line then runs the full view
    // distance: from (0, 2, 0) looking along z with a distance of 10, it ends at (0, 2, 10).
    const bool isMiss = Approximately(hit, Vector3());
    line->SetEnabled(gaze->IsRayInteractorActive());
    line->SetPositions(std::array{start, isMiss ? start + GetTransform().Forward() * gaze->ViewDistance() : hit});
}

} // namespace Zelvo::XRInteractionSystem::RaySensorSystem
