/*
 * Carries recenterings from two sources to scene events, over two events shared through the
 * application. The OpenXR feature raises one and XRInputRecenter the other, and each kind of
 * listener subscribes to its own while enabled. Sources and listeners meet only in these events,
 * so neither holds a reference to the other.
 */
#include "xr/headset/Recenter.h"

#include "base/ItemAt.h"

namespace Zelvo::XRInteractionSystem {
namespace {

// Separate members keep the two paths apart: a change of the OpenXR space does not reach a
// listener of the input subsystem.
struct RecenterEvents {
    Event<std::uint64_t> fromOpenXr;
    Event<Ref<XrInputSubsystem>> fromInput;
};

} // namespace

Event<std::uint64_t>& RecenterStateFeature::OnAppSpaceChanged() { return App().Shared<RecenterEvents>().fromOpenXr; }

void RecenterStateFeature::OnAppSpaceChange(std::uint64_t xrSpace) {
    Log::Info("[RecenterStateFeature] App space has changed. Triggering event.");
    OnAppSpaceChanged().Invoke(xrSpace);
}

void RecenterStateFeatureListener::Describe(Type<RecenterStateFeatureListener>& type) {
    type.Field("OnApplicationRecenter", &RecenterStateFeatureListener::OnApplicationRecenter);
}

void RecenterStateFeatureListener::OnEnable() {
    RecenterStateFeature::OnAppSpaceChanged().Add(this, &RecenterStateFeatureListener::HandleAppSpaceChanged);
}

// Object and function must match those added in OnEnable, or the handler would stay subscribed.
void RecenterStateFeatureListener::OnDisable() {
    RecenterStateFeature::OnAppSpaceChanged().Remove(this, &RecenterStateFeatureListener::HandleAppSpaceChanged);
}

void RecenterStateFeatureListener::HandleAppSpaceChanged() {
    Log::Info("[RecenterStateFeatureListener] HandleAppSpaceChanged");
    OnApplicationRecenter.Invoke();
}

Event<Ref<XrInputSubsystem>>& XRInputRecenter::OnAppSpaceChanged() { return App().Shared<RecenterEvents>().fromInput; }

void XRInputRecenter::OnEnable() {
    // Looked up anew at each enabling, and not again in between: a subsystem that appears later is
    // heard only after the next enabling.
    xrSubsystem = ItemOrEmpty(ActiveRuntime().InputSubsystems(), 0);
    if (!xrSubsystem) return Log::Error("[XRInputRecenter] No se encontró un XRInput activo.");
    xrSubsystem->OnTrackingOriginUpdated.Add(this, &XRInputRecenter::HandleOnTrackingOriginUpdated);
    Log::Info("[XRInputRecenter] XRInput configurado y escuchando eventos de tracking.");
}

void XRInputRecenter::OnDisable() {
    // Uses the kept reference and not a fresh lookup, so the handler is removed from the very
    // subsystem it was added to, even if the list has changed since.
    if (xrSubsystem) xrSubsystem->OnTrackingOriginUpdated.Remove(this, &XRInputRecenter::HandleOnTrackingOriginUpdated);
}

void XRInputRecenter::HandleOnTrackingOriginUpdated(Ref<XrInputSubsystem> subsystem) {
    Log::Info("[XRInputRecenter] App space has changed. Triggering event.");
    OnAppSpaceChanged().Invoke(subsystem);
}

void XRInputRecenterListener::Describe(Type<XRInputRecenterListener>& type) {
    type.Field("OnApplicationRecenter", &XRInputRecenterListener::OnApplicationRecenter);
}

void XRInputRecenterListener::OnEnable() {
    XRInputRecenter::OnAppSpaceChanged().Add(this, &XRInputRecenterListener::HandleAppSpaceChanged);
}

void XRInputRecenterListener::OnDisable() {
    XRInputRecenter::OnAppSpaceChanged().Remove(this, &XRInputRecenterListener::HandleAppSpaceChanged);
}

void XRInputRecenterListener::HandleAppSpaceChanged() {
    Log::Info("[XRInputRecenterListener] HandleAppSpaceChanged");
    OnApplicationRecenter.Invoke();
}

} // namespace Zelvo::XRInteractionSystem
