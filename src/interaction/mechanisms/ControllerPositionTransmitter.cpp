/*
 * Carries the movement of the gripping hand over to an object, on chosen axes and, if wanted,
 * within limits on one of them. Each frame takes the hand's distance from a marked position, moves
 * the object by it, clamps the result and marks the hand anew. At a limit the mark stays put, so
 * the distance goes on counting from there. Grip and Release keep the present hand and one earlier
 * hand, and mark again at each change of hand.
 */
#include "interaction/mechanisms/ControllerPositionTransmitter.h"

#include "engine/xr/rig/PlayerRig.h"

namespace Zelvo::XRInteractionKit::Interaction::Input {

void AxisSet::ReadShorthand(const Json& node, Reader& reader) {
    if (node.IsNumber()) return Codec<int>::Read(bits, node, reader);
    std::vector<MovementAxis> axes;
    Codec<std::vector<MovementAxis>>::Read(axes, node, reader);
    const auto has = [&](MovementAxis axis) { return std::ranges::count(axes, axis) > 0; };
    // The shifts bind before the ors, so `[X, Z]` gives 1 | 0 | 4 = 5. An axis listed twice counts
    // once.
    bits = has(MovementAxis::X) | has(MovementAxis::Y) << 1 | has(MovementAxis::Z) << 2;
}

std::optional<int> AxisSet::First() const {
    for (int axis = 0; axis < 3; ++axis) {
        // With bits 6, for Y and Z, axis 0 finds 6 & 1 = 0 and axis 1 finds 3 & 1 = 1, so the
        // answer is 1.
        if (bits >> axis & 1) return axis;
    }
    return std::nullopt;
}

void ControllerPositionTransmitter::Describe(Type<ControllerPositionTransmitter>& type) {
    using Self = ControllerPositionTransmitter;
    type.Base<HandDrivenMechanism>()
        .Field("movingObject", &Self::movingObject)
        .Field("setPlayerAsMovingObject", &Self::setPlayerAsMovingObject)
        .Field("movementAxis", &Self::movementAxis)
        .Field("needInvertedMovement", &Self::needInvertedMovement)
        .Field("applyDisplacementInGlobalCoordinates", &Self::applyDisplacementInGlobalCoordinates)
        .Field("useLimits", &Self::useLimits)
        .Field("limitAxis", &Self::limitAxis)
        .Field("minLimit", &Self::minLimit)
        .Field("maxLimit", &Self::maxLimit)
        .Field("limitEvents", &Self::limitEvents)
        .Operation("UpdateMaxLimit", &Self::UpdateMaxLimit)
        .Operation("UpdateMinLimit", &Self::UpdateMinLimit);
}

Vector3 ControllerPositionTransmitter::CheckLimits(Vector3 position) {
    const LimitState before = _state;
    if (const std::optional<int> axis = limitAxis.First()) {
        // Without a limited axis this is skipped: the position comes back as it was, and so does
        // the state.
        position[*axis] = CheckAxisLimit(position[*axis], minLimit[*axis], maxLimit[*axis]);
    }
    limitEvents.RaiseChange(before, _state);
    return position;
}

float ControllerPositionTransmitter::CheckAxisLimit(float value, float min, float max) {
    // Both comparisons are strict, so a value exactly on a limit is Regular. With limits 0 and 1,
    // 1.2 gives AtMax and comes back as 1, while 1 itself is Regular.
    _state = value < min ? LimitState::AtMin : value > max ? LimitState::AtMax : LimitState::Regular;
    return Clamp(value, min, max);
}

void ControllerPositionTransmitter::OnStart() {
    // If no rig is found, movingObject keeps what the scene gave it, and the next line fills it if
    // that is nothing.
    if (const Ref<PlayerRig> rig = setPlayerAsMovingObject ? PlayerRig::Find() : nullptr)
        movingObject = rig->GetTransform();
    if (!movingObject) movingObject = GetTransform();
}

void ControllerPositionTransmitter::OnFrame() {
    if (!mainInteractorTransform) return;
    const Vector3 delta = mainInteractorTransform->Position() - controllerLastPos;
    MoveBy(needInvertedMovement ? -delta : delta);
    if (useLimits) movingObject->SetLocalPosition(CheckLimits(movingObject->LocalPosition()));
    // The hand is read again, as it has moved along if the object is the player.
    if (!IsAtLimit()) MarkHand();
}

void ControllerPositionTransmitter::MoveBy(Vector3 delta) {
    Transform& object = *movingObject;
    const Vector3 before = object.LocalPosition();
    if (applyDisplacementInGlobalCoordinates) {
        object.SetPosition(object.Position() + delta * movementAxis.Filter());
    } else {
        // The hand's delta is in world space, so it is turned into the object's own axes before
        // the filter picks among them.
        object.SetLocalPosition(before + object.InverseTransformDirection(delta) * movementAxis.Filter());
    }

    // At a limit the same delta comes again in every frame, and only the limited axis has a clamp to absorb it.
    const std::optional<int> axis = limitAxis.First();
    if (!IsAtLimit() || !axis) return;
    Vector3 held = before;
    // The limited axis keeps its step, for CheckLimits to clamp; the other axes return to where
    // they were before this frame.
    held[*axis] = object.LocalPosition()[*axis];
    object.SetLocalPosition(held);
}

void ControllerPositionTransmitter::Grip(Ref<BaseInteractor> interactor) {
    // Noted before the base class takes the new hand as the main one.
    previousInteractor = mainInteractor;
    HandDrivenMechanism::Grip(interactor);
    MarkHand();
}

void ControllerPositionTransmitter::Release(Ref<BaseInteractor> interactor) {
    if (interactor == mainInteractor) {
        HandDrivenMechanism::Grip(std::exchange(previousInteractor, {}));
        // The earlier hand may have moved while it waited, and with the old mark that whole
        // distance would reach the object in one frame.
        MarkHand();
    } else if (interactor == previousInteractor) {
        // A waiting hand that lets go only loses its place; the present grip goes on.
        previousInteractor = nullptr;
    }
}

void ControllerPositionTransmitter::MarkHand() {
    if (mainInteractorTransform) controllerLastPos = mainInteractorTransform->Position();
}

} // namespace Zelvo::XRInteractionKit::Interaction::Input
