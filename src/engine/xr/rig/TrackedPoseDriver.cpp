/*
 * Copies the values of two input actions into the local transform in each frame, and passes the
 * component's own enabling on to both.
 */
#include "engine/xr/rig/TrackedPoseDriver.h"

namespace Zelvo::Engine {
namespace {

bool HasDevice(const ActionProperty& property) { return property.Action() && !property.Action()->Controls().empty(); }

} // namespace

void TrackedPoseDriver::Describe(Type<TrackedPoseDriver>& type) {
    type.FrameOrder(FrameOrder)
        .Field("positionAction", &TrackedPoseDriver::positionAction)
        .Field("rotationAction", &TrackedPoseDriver::rotationAction)
        .Field("trackingType", &TrackedPoseDriver::trackingType);
}

void TrackedPoseDriver::SetActionsEnabled(bool enabled) const {
    positionAction.SetOwnEnabled(enabled);
    rotationAction.SetOwnEnabled(enabled);
}

void TrackedPoseDriver::OnFrame() {
    if (HasDevice(rotationAction)) GetTransform().SetLocalRotation(rotationAction.Value().As<Quaternion>());
    // Tested apart from the rotation, so that a device with only one of the two still drives that
    // one. RotationOnly leaves the local position alone, though the position action stays enabled.
    if (HasDevice(positionAction) && trackingType == TrackingType::RotationAndPosition) {
        GetTransform().SetLocalPosition(positionAction.Value().As<Vector3>());
    }
}

} // namespace Zelvo::Engine
