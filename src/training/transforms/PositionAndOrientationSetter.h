#pragma once

#include "engine/Engine.h"

namespace Zelvo::Utils {

/// Moves a parent so that one of its descendants lands on a target: how a rig is moved for the sake of the head in it.
struct PositionAndOrientationSetter {
    /// With `attachToFloor` it is the parent, not the object, that takes the target's height.
    static void SetPosition(Ref<Transform> objectToPositionParent, Ref<Transform> objectToPosition,
                            Ref<Transform> targetPoint, bool attachToFloor);
    /// Turns the parent about the vertical through the object, until the object has the target's yaw.
    static void SetOrientation(Ref<Transform> objectToOrientateParent, Ref<Transform> objectToOrientate,
                               Ref<Transform> targetPoint);
    /// Likewise, until it faces the point. Does nothing for a point straight above or below.
    static void SetOrientationTowards(Ref<Transform> objectToOrientateParent, Ref<Transform> objectToOrientate,
                                      Vector3 targetPoint);
    static void SetPositionAndOrientation(Ref<Transform> objectToSetParent, Ref<Transform> objectToSet,
                                          Ref<Transform> targetPoint, bool attachToFloor);
    static void ResetLocalPosition(Ref<Transform> objectToPosition) { objectToPosition->SetLocalPosition({0, 0, 0}); }
};

} // namespace Zelvo::Utils
