/*
 * Locks by switching colliders, and keeps no record of being locked: whether the socket is full at
 * the moment of the call decides which colliders are switched. The socket's own are gathered once,
 * in OnCreate, while those of the held object are asked for when needed. An unlock therefore acts
 * on the state that it finds, not on what an earlier lock switched off.
 */
#include "interaction/sockets/SocketLockBehaviour.h"

namespace Zelvo::XRInteractionKit::Interaction::Interactors::Behaviours {
namespace {

void SetEnabledOn(const std::vector<Ref<Collider>>& colliders, bool enabled) {
    for (const Ref<Collider>& collider : colliders) {
        if (collider) collider->SetEnabled(enabled);
    }
}

} // namespace

void SocketLockBehaviour::Describe(Type<SocketLockBehaviour>& type) {
    using Self = SocketLockBehaviour;
    type.Field("_socket", &Self::_socket)
        .Operation("LockSocket", &Self::LockSocket)
        .Operation("LockSocketEnter", &Self::LockSocketEnter)
        .Operation("LockSocketExit", &Self::LockSocketExit)
        .Operation("LockSocketAndHideInteractable", &Self::LockSocketAndHideInteractable)
        .Operation("LockSocketExitOnNextSelect", &Self::LockSocketExitOnNextSelect);
}

void SocketLockBehaviour::LockSocket(bool value) {
    LockSocketEnter(value);
    LockSocketExit(value);
}

void SocketLockBehaviour::LockSocketEnter(bool value) {
    if (IsSocketEmpty()) SetEnabledOn(_socketColliders, !value);
}

void SocketLockBehaviour::LockSocketExit(bool value) {
    if (!IsSocketEmpty()) SetEnabledOn(_socket->FirstSelected()->Colliders(), !value);
}

void SocketLockBehaviour::LockSocketAndHideInteractable() {
    if (!IsSocketEmpty()) _socket->Owner().SetActive(false);
    LockSocket(true);
}

void SocketLockBehaviour::LockSocketExitOnNextSelect() {
    if (!IsSocketEmpty()) return LockSocketExit(true);
    // Nothing is held yet, so the lock waits for the next SelectEntered.
    _socket->SelectEntered.Add(this, &SocketLockBehaviour::HandleNextSelect);
}

void SocketLockBehaviour::OnCreate() {
    if (!_socket) _socket = GetComponent<SocketInteractor>();
    // Taken once, so colliders added to the socket later are not switched. There must be a socket
    // by now, since it is used unchecked.
    _socketColliders = _socket->GetComponentsInChildren<Collider>();
}

void SocketLockBehaviour::HandleNextSelect() {
    // Removed first, so that the request locks in one object and not every later one.
    _socket->SelectEntered.Remove(this, &SocketLockBehaviour::HandleNextSelect);
    LockSocketExit(true);
}

} // namespace Zelvo::XRInteractionKit::Interaction::Interactors::Behaviours
