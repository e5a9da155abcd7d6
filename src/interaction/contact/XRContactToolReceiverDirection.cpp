/*
 * Judges each contact once, at the moment the tool enters, from the velocity that the tool's
 * XRContactToolVelocityTracker has measured. Speed is tested first, then direction against the
 * chosen axis, and only a contact that passes both activates the receiver. The last results are
 * kept for reading and for the gizmos, which draw the accepted directions as a cone.
 */
#include "interaction/contact/XRContactToolReceiverDirection.h"

#include "interaction/contact/XRContactToolVelocityTracker.h"

namespace Zelvo::XRInteractionKit::ContactTool {
namespace {

/// From the origin, about the forward axis.
void DrawCone(Gizmos& gizmos, float halfAngle, float length) {
    constexpr int Segments = 16;
    // The forward vector tilted by the half angle. The length is therefore that of the slanted
    // side: at 60 degrees and length 0.5 the rim lies only 0.25 ahead of the origin.
    const Vector3 edge = AngleAxis(halfAngle, WorldUp) * WorldForward * length;
    const auto rim = [&](int i) { return AngleAxis(360.0f * static_cast<float>(i) / Segments, WorldForward) * edge; };
    for (int i = 0; i < Segments; ++i) {
        gizmos.DrawLine({0, 0, 0}, rim(i));
        // Steps are 22.5 degrees apart, and the last one ends at 360, which closes the rim.
        gizmos.DrawLine(rim(i), rim(i + 1));
    }
}

} // namespace

void XRContactToolReceiverDirection::Describe(Type<XRContactToolReceiverDirection>& type) {
    using Self = XRContactToolReceiverDirection;
    type.Field("referenceTransform", &Self::referenceTransform)
        .Field("validDirectionAxis", &Self::validDirectionAxis)
        .Field("invertDirection", &Self::invertDirection)
        .Field("directionThreshold", &Self::directionThreshold)
        .Field("minimumVelocity", &Self::minimumVelocity)
        .Property("DirectionThreshold", &Self::DirectionThreshold, &Self::SetDirectionThreshold)
        .Property("MinimumVelocity", &Self::MinimumVelocity, &Self::SetMinimumVelocity)
        .Property("LastContactVelocity", &Self::LastContactVelocity)
        .Property("LastDotProduct", &Self::LastDotProduct)
        .Property("LastVelocityDirection", &Self::LastVelocityDirection)
        .Property("LastValidNormal", &Self::LastValidNormal);
}

Vector3 XRContactToolReceiverDirection::GetValidNormal() const {
    // Until OnCreate has filled in a reference, world up stands in, and neither the axis choice
    // nor the inversion applies.
    if (!referenceTransform) return WorldUp;
    Vector3 axis = referenceTransform->Up();
    if (validDirectionAxis == DirectionAxis::Right) axis = referenceTransform->Right();
    if (validDirectionAxis == DirectionAxis::Forward) axis = referenceTransform->Forward();
    return invertDirection ? -axis : axis;
}

void XRContactToolReceiverDirection::HandleContactEnter(const XRActionEventArgs& args) {
    if (!args.ContactTool) return;
    const auto tracker = args.ContactTool->GetComponent<XRContactToolVelocityTracker>();
    if (!tracker) {
        return DebugManager::LogWarning("XRContactToolVelocityTracker component not found on ContactTool. Add it to "
                                        "enable direction-based activation.",
                                        this);
    }
    // Stored before the test, so a contact that is too slow still updates this speed, while the
    // results of JudgeDirection stay those of an earlier contact.
    lastContactVelocity = tracker->CurrentSpeed();
    if (lastContactVelocity >= minimumVelocity) return JudgeDirection(tracker->CurrentVelocity());
    Log::Info(fmt::format("Contact velocity ({} m/s) below minimum threshold ({} m/s). Impact rejected.",
                          ToFixed(lastContactVelocity, 2), ToFixed(minimumVelocity, 2)),
              this);
}

void XRContactToolReceiverDirection::JudgeDirection(Vector3 velocity) {
    lastVelocityDirection = Normalized(velocity);
    lastValidNormal = GetValidNormal();
    // Negated because a good hit moves against the normal. Moving straight down onto a face that
    // points up gives a dot of -1, hence 1. At 45 degrees the result is about 0.707, which passes
    // the default 0.7, and at 60 degrees it is 0.5, which fails.
    lastDotProduct = -glm::dot(lastVelocityDirection, lastValidNormal);
    if (lastDotProduct >= directionThreshold) {
        Log::Info(fmt::format("Valid impact detected! Velocity: {} m/s, Direction alignment: {}. Activating receiver.",
                              ToFixed(lastContactVelocity, 2), ToFixed(lastDotProduct, 3)),
                  this);
        _receiver->Activate();
    } else {
        Log::Info(fmt::format("Impact direction invalid. Dot product ({}) below threshold ({}). Impact rejected.",
                              ToFixed(lastDotProduct, 3), ToFixed(directionThreshold, 3)),
                  this);
    }
}

void XRContactToolReceiverDirection::OnCreate() {
    FindReceiver();
    if (referenceTransform) return;
    referenceTransform = GetTransform();
    DebugManager::LogWarning("No reference transform assigned. Using this transform as reference.", this);
}

void XRContactToolReceiverDirection::OnDrawGizmosSelected(Gizmos& gizmos) {
    constexpr float AxisLength = 0.5f, ImpactLength = 0.3f;
    const Vector3 origin = GetTransform().Position();
    gizmos.DrawRay(origin, GetValidNormal() * AxisLength);

    gizmos.SetColor(Color::Yellow.WithAlpha(0.3f));
    // Turns the forward axis, about which DrawCone draws, onto the normal. The frame must be reset
    // before the last ray, which is in world coordinates.
    gizmos.SetFrame(origin, LookRotation(GetValidNormal()));
    // The described field can hold a value that never went through the setter, and acos gives NaN
    // outside -1 to 1. The default 0.7 makes a half angle of about 45.6 degrees.
    DrawCone(gizmos, std::acos(Clamp(directionThreshold, -1.0f, 1.0f)) * RadiansToDegrees, AxisLength);
    gizmos.ResetFrame();

    // A zero direction means that no contact has been judged yet.
    if (lastVelocityDirection == Vector3()) return;
    gizmos.SetColor(lastDotProduct >= directionThreshold ? Color::Green : Color::Red);
    // Reversed to point back to where the tool came from, so it can be compared with the cone.
    gizmos.DrawRay(origin, -lastVelocityDirection * ImpactLength);
}

} // namespace Zelvo::XRInteractionKit::ContactTool
