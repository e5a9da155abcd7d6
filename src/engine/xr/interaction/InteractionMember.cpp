/*
 * Finds a member its manager on first need and joins it once, then keeps to that manager for as
 * long as it exists.
 */
#include "engine/xr/interaction/InteractionMember.h"

#include "engine/xr/interaction/InteractionManager.h"

namespace Zelvo::Engine {

void InteractionMember::Describe(Type<InteractionMember>& type) {
    type.Field("interactionManager", &InteractionMember::_interactionManager)
        .Field("interactionLayers", &InteractionMember::interactionLayers)
        .Field("HoverEntered", &InteractionMember::HoverEntered)
        .Field("HoverExited", &InteractionMember::HoverExited)
        .Field("SelectEntered", &InteractionMember::SelectEntered)
        .Field("SelectExited", &InteractionMember::SelectExited);
}

Ref<InteractionManager> InteractionMember::Manager() {
    if (_joined) return _joined;
    // Default may create a manager, whose OnEnable calls this method again for members that lost
    // theirs. That inner call joins, so the exchange below finds _joined set and does not join
    // twice.
    const Ref<InteractionManager> manager = _interactionManager ? _interactionManager : InteractionManager::Default();
    // A manager that was made just now has already taken us in.
    if (!std::exchange(_joined, manager)) Join(*manager);
    return manager;
}

} // namespace Zelvo::Engine
