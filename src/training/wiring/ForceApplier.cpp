#include "training/wiring/ForceApplier.h"

#include "state/logging/DebugManager.h"

namespace Zelvo::Utils::Physics {

void ForceApplier::Describe(Type<ForceApplier>& type) {
    type.Field("_force", &ForceApplier::_force)
        .Field("_forceMode", &ForceApplier::_forceMode)
        .Field("_direction", &ForceApplier::_direction)
        .Field("_objectToMove", &ForceApplier::_objectToMove)
        .Operation("ApplyForce", &ForceApplier::ApplyForce);
}

void ForceApplier::ApplyForce() {
    DebugManager::Log("applying force to " + Name(), Owner());
    _objectToMove->AddForce(-_direction->Position() * _force, _forceMode);
}

} // namespace Zelvo::Utils::Physics
