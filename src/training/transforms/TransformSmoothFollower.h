#pragma once

#include "state/spatial/TransformVariable.h"

namespace Zelvo::Utils {

/// Keeps a panel in front of the user: it glides to a new place once the head has stayed turned away for a while.
class TransformSmoothFollower : public Component {
public:
    static void Describe(Type<TransformSmoothFollower>& type);

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    /// Warns when there is none.
    Ref<Transform> Head() const;
    void AimInFrontOf(const Transform& head);
    void CheckTurn(const Transform& head);

    Ref<TransformVariable> userHeadTransform;
    float followDistance = 1;
    float angleThreshold = 45;
    float followDelay = 0.5f;
    float smoothSpeed = 0.1f; ///< The share of the way that it goes each frame, however long that lasts.

    /// All zero lies 180 degrees from any rotation, so a first placing follows the start whatever the head does.
    Quaternion initialHeadRotation{0, 0, 0, 0};
    Vector3 targetPosition{0, 0, 0};
    Quaternion targetRotation{1, 0, 0, 0};
    float rotationHoldTime = 0;
};

} // namespace Zelvo::Utils
