#pragma once

#include "interaction/mechanisms/HandDrivenMechanism.h"

namespace Zelvo::XRInteractionKit::Interaction::Input {

/// A second base for a component that turns an object towards a point, about the right axis that the object began
/// with. A limit is held until the aim comes back between the two, even if it goes round to the other side.
class OneAxisAim {
protected:
    template <class T>
    static void DescribeAim(Type<T>& type) {
        type.Field("movingObject", &OneAxisAim::movingObject)
            .Field("useLimits", &OneAxisAim::useLimits)
            .Field("maxLimitT", &OneAxisAim::maxLimitT)
            .Field("minLimitT", &OneAxisAim::minLimitT);
    }

    /// Records the axis and the limits as they are now. It takes both limits for there to be any.
    void BeginAiming();
    /// With no regard to the limits. A point on the axis changes nothing.
    void TurnTowards(Vector3 point) const;
    void KeepWithinLimits();

    Ref<Transform> movingObject;
    bool useLimits = false;
    LimitState _state = LimitState::Unknown;

private:
    struct Limits {
        Quaternion min, max;
    };

    Ref<Transform> maxLimitT, minLimitT; ///< The max lies a positive turn about the axis from the min.
    Vector3 startingMovingObjectRightDir;
    std::optional<Limits> _limits;
};

/// Turns a lever or a wheel so that it points at the hand that grips it.
class ControllerRotationTransmitter : public HandDrivenMechanism, public OneAxisAim {
public:
    static void Describe(Type<ControllerRotationTransmitter>& type);

    void CheckLimits();

    LimitEvents limitEvents;

private:
    void OnStart() override;
    void OnFrame() override;
};

/// Keeps an object pointing at a target.
class RotateToTargetInOneAxis : public Component, public OneAxisAim {
public:
    static void Describe(Type<RotateToTargetInOneAxis>& type);

    void CheckLimits() { KeepWithinLimits(); }

private:
    void OnStart() override { BeginAiming(); }
    void OnFrame() override;

    Ref<Transform> targetDestination;
};

} // namespace Zelvo::XRInteractionKit::Interaction::Input
