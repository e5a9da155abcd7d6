#pragma once

#include "engine/xr/interactables/BaseInteractable.h"
#include "engine/xr/interactors/SocketInteractor.h"

namespace Zelvo::XRInteractionKit::Interaction::Interactors::Behaviours {

/// Locks any socket by switching colliders off: its own, so that nothing gets in, or those of what it holds, so that no
/// hand can touch that.
class SocketLockBehaviour : public Component {
public:
    static void Describe(Type<SocketLockBehaviour>& type);

    bool IsSocketEmpty() const { return !_socket->HasSelection(); }

    /// Whichever of the next two fits.
    void LockSocket(bool value);
    /// Does nothing while the socket is full.
    void LockSocketEnter(bool value);
    /// Does nothing while the socket is empty.
    void LockSocketExit(bool value);
    /// Locks; if the socket is full, it first deactivates the socket's own object.
    void LockSocketAndHideInteractable();
    /// Locks in what the socket holds now, or else the next thing that it takes.
    void LockSocketExitOnNextSelect();

private:
    void OnCreate() override;
    void HandleNextSelect();

    Ref<SocketInteractor> _socket; ///< None for the one on its own object.
    std::vector<Ref<Collider>> _socketColliders;
};

} // namespace Zelvo::XRInteractionKit::Interaction::Interactors::Behaviours
