#pragma once

#include "engine/graphics/Gizmos.h"
#include "interaction/contact/XRContactToolReceiver.h"

namespace Zelvo::XRInteractionKit::ContactTool {

/// Activates its receiver when a tool arrives fast enough, and moving into the face that a chosen axis points out of.
class XRContactToolReceiverDirection : public ReceiverCompanion, public GizmoSource {
public:
    enum class DirectionAxis { Right = 0, Up = 1, Forward = 2 };

    static void Describe(Type<XRContactToolReceiverDirection>& type);

    /// The least cosine between the tool's movement and the reversed axis.
    float DirectionThreshold() const { return directionThreshold; }
    void SetDirectionThreshold(float cosine) { directionThreshold = Clamp01(cosine); }
    /// In metres a second.
    float MinimumVelocity() const { return minimumVelocity; }
    void SetMinimumVelocity(float speed) { minimumVelocity = std::max(0.0f, speed); }

    float LastContactVelocity() const { return lastContactVelocity; }
    // These three are of the last contact that was fast enough.
    float LastDotProduct() const { return lastDotProduct; }
    Vector3 LastVelocityDirection() const { return lastVelocityDirection; }
    Vector3 LastValidNormal() const { return lastValidNormal; }

    Vector3 GetValidNormal() const;
    void HandleContactEnter(const XRActionEventArgs& args) override;

private:
    void OnCreate() override;
    void OnDrawGizmosSelected(Gizmos& gizmos) override;
    void JudgeDirection(Vector3 velocity);

    Ref<Transform> referenceTransform;
    DirectionAxis validDirectionAxis = DirectionAxis::Up;
    bool invertDirection = false;
    float directionThreshold = 0.7f;
    float minimumVelocity = 0.5f;

    float lastContactVelocity = 0, lastDotProduct = 0;
    Vector3 lastVelocityDirection, lastValidNormal;
};

} // namespace Zelvo::XRInteractionKit::ContactTool
