/*
 * Compares an object's active state with the last one seen and raises an event when they differ.
 * Two changes that cancel out between frames go unnoticed.
 */
#include "training/sensors/ActivationWatcher.h"

namespace Zelvo::Utils {

void ActivationWatcher::Describe(Type<ActivationWatcher>& type) {
    type.Field("objectToWatch", &ActivationWatcher::objectToWatch)
        .Field("onActive", &ActivationWatcher::onActive)
        .Field("onInactive", &ActivationWatcher::onInactive)
        .Field("dispatchEventsOnStart", &ActivationWatcher::dispatchEventsOnStart);
}

void ActivationWatcher::OnStart() {
    if (objectToWatch && dispatchEventsOnStart) Dispatch();
}

void ActivationWatcher::OnFrame() {
    if (objectToWatch && objectToWatch->IsActiveInScene() != lastActivationState) Dispatch();
}

void ActivationWatcher::Dispatch() {
    // The state is stored before the event is raised, so if a handler switches the object, the
    // next frame reports that as a new change.
    lastActivationState = objectToWatch->IsActiveInScene();
    Log::Info(fmt::format("[ActivationWatcher] Object {} is {}", objectToWatch->ToString(),
                          lastActivationState ? "active" : "inactive"));
    (lastActivationState ? onActive : onInactive).Invoke();
}

} // namespace Zelvo::Utils
