#pragma once

#include "interaction/mechanisms/HandDrivenMechanism.h"
#include "state/spatial/Vector3Variable.h"

namespace Zelvo::XRInteractionKit::Interaction::Input {

enum class MovementAxis { X = 0, Y = 1, Z = 2 };

/// In a scene file: a list such as `[X, Z]`, or the bits as a number, X being 1, Y 2 and Z 4.
struct AxisSet {
    static void Describe(Type<AxisSet>& type) { type.Field("bits", &AxisSet::bits); }
    void ReadShorthand(const Json& node, Reader& reader);

    /// 1 on each of its axes, and 0 on the others.
    Vector3 Filter() const { return {bits & 1, bits >> 1 & 1, bits >> 2 & 1}; }
    /// The index of the first of X, Y and Z that it has.
    std::optional<int> First() const;

    int bits = 0;
};

/// Slides an object, or the player, as far as the gripping hand moves. A second hand takes over, and gives the handle
/// back when it lets go. At a limit the object waits until the hand has come back to where it met the limit.
class ControllerPositionTransmitter : public HandDrivenMechanism {
public:
    static void Describe(Type<ControllerPositionTransmitter>& type);

    void UpdateMaxLimit(Ref<Vector3Variable> variable) { maxLimit = variable->Value(); }
    void UpdateMinLimit(Ref<Vector3Variable> variable) { minLimit = variable->Value(); }

    /// Clamps a local position on the limited axis, and raises the event for a change of state.
    Vector3 CheckLimits(Vector3 position);
    /// Clamps, and notes the state without an event.
    float CheckAxisLimit(float value, float min, float max);

    LimitEvents limitEvents;

private:
    void OnStart() override;
    void OnFrame() override;
    void Grip(Ref<BaseInteractor> interactor) override;
    void Release(Ref<BaseInteractor> interactor) override;
    void MoveBy(Vector3 delta);
    void MarkHand();
    bool IsAtLimit() const { return _state == LimitState::AtMin || _state == LimitState::AtMax; }

    Ref<Transform> movingObject; ///< None for its own.
    bool setPlayerAsMovingObject = false;
    AxisSet movementAxis;
    bool needInvertedMovement = false;
    bool applyDisplacementInGlobalCoordinates = false; ///< Whether the axes are the world's, or the object's own.
    bool useLimits = false;
    AxisSet limitAxis;          ///< Only its first axis is limited.
    Vector3 minLimit, maxLimit; ///< Local positions.

    Ref<BaseInteractor> previousInteractor;
    Vector3 controllerLastPos;
    LimitState _state = LimitState::Unknown;
};

} // namespace Zelvo::XRInteractionKit::Interaction::Input
