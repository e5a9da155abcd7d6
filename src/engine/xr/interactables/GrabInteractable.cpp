/*
 * Keeps a held object on its first holder and makes its rigid body kinematic meanwhile.
 * NoteHoldersChanged settles the leader, the grip and the body; FollowHolder then only reads the
 * leader and the grip. The manager has it follow before targets are sought, and again in its
 * turns.
 */
#include "engine/xr/interactables/GrabInteractable.h"

#include "engine/xr/interactors/InputInteractor.h"

namespace Zelvo::Engine {

void GrabInteractable::Describe(Type<GrabInteractable>& type) {
    type.Base<BaseInteractable>()
        .Field("attachTransform", &GrabInteractable::attachTransform)
        .Field("useDynamicAttach", &GrabInteractable::_useDynamicAttach)
        .Field("trackPosition", &GrabInteractable::trackPosition)
        .Field("trackRotation", &GrabInteractable::trackRotation)
        .Operation("SetDynamicAttach", &GrabInteractable::SetDynamicAttach);
}

void GrabInteractable::NoteHoldersChanged() {
    // A second hand that joins leaves the first one leading, so the grip and the body stay as they
    // are.
    if (std::exchange(_leader, FirstSelecting()) == FirstSelecting()) return;
    _dynamicGrip.reset();
    if (_useDynamicAttach && _leader.As<InputInteractor>()) _dynamicGrip = GripAt(_leader->AttachTransform());

    if (!_leader) {
        // Only a body that was made kinematic below is set loose; one that was kinematic before
        // the grab is not remembered and stays so.
        if (const Ref<Rigidbody> body = std::exchange(_suspendedBody, {})) body->isKinematic = false;
    } else if (const Ref<Rigidbody> body = GetComponent<Rigidbody>(); body && !body->isKinematic) {
        body->isKinematic = true;
        body->velocity = body->angularVelocity = {};
        _suspendedBody = body;
    }
}

GrabInteractable::Grip GrabInteractable::GripAt(const Transform& point) const {
    // With the object turned half round the vertical axis, a point 2 along the world's x from its
    // origin gives -2.
    const Quaternion toOwn = Inverse(GetTransform().Rotation());
    return {toOwn * (point.Position() - GetTransform().Position()), toOwn * point.Rotation()};
}

void GrabInteractable::ProcessInteractable(UpdatePhase phase) {
    if (phase != UpdatePhase::PhysicsStep) FollowHolder();
}

void GrabInteractable::FollowHolder() {
    if (!_leader) return;
    const Grip grip = _dynamicGrip ? *_dynamicGrip : attachTransform ? GripAt(*attachTransform) : Grip();
    const Transform& holder = _leader->AttachTransform();
    Transform& own = GetTransform();

    // What is already in place is left alone, so that the physics need not look at it again.
    const Quaternion rotation = trackRotation ? holder.Rotation() * Inverse(grip.rotation) : own.Rotation();
    // Uses the new rotation, so that the grip lands on the holder: unrotated, a holder at x = 5
    // and a grip at x = 2 put the object at x = 3.
    const Vector3 position = trackPosition ? holder.Position() - rotation * grip.position : own.Position();
    // Axes are compared, since a quaternion and its negative are the same rotation.
    const bool isInPlace = Approximately(position, own.Position()) &&
                           Approximately(rotation * WorldForward, own.Forward()) &&
                           Approximately(rotation * WorldUp, own.Up());
    if (!isInPlace) own.SetPositionAndRotation(position, rotation);
}

} // namespace Zelvo::Engine
