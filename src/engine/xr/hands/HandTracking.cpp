/*
 * Carries hand readings from one shared event to the components that listen for a particular hand.
 */
#include "engine/xr/hands/HandTracking.h"

namespace Zelvo::Engine {

Event<Handedness, const HandJoints&>& OnHandRead() {
    // A type of its own keeps this shared event apart from others with the same arguments.
    struct HandRead : Event<Handedness, const HandJoints&> {};
    return App().Shared<HandRead>();
}

void HandTrackingEvents::Describe(Type<HandTrackingEvents>& type) {
    type.Field("handedness", &HandTrackingEvents::handedness)
        .Field("TrackingChanged", &HandTrackingEvents::TrackingChanged);
}

void HandTrackingEvents::OnDisable() {
    OnHandRead().Remove(this, &HandTrackingEvents::HandleReading);
    // Listeners are not told of this. If the hand is tracked after enabling again, TrackingChanged
    // reports true anew.
    _isTracked = false;
}

void HandTrackingEvents::HandleReading(Handedness hand, const HandJoints& joints) {
    if (hand != handedness) return;
    // The new state is stored before the event, so a listener that asks IsHandTracked gets the new
    // answer.
    if (std::exchange(_isTracked, joints.isTracked) != joints.isTracked) TrackingChanged.Invoke(joints.isTracked);
    JointsUpdated.InvokeContained(joints);
}

} // namespace Zelvo::Engine
