/*
 * Enters the XR classes in a type registry, together with the input, physics and UI types, so that
 * one call covers all four groups.
 */
#include "engine/xr/RegisterTypes.h"

#include "engine/input/RegisterTypes.h"
#include "engine/physics/RegisterTypes.h"
#include "engine/ui/RegisterTypes.h"
#include "engine/xr/hands/HandShape.h"
#include "engine/xr/hands/HandSkeletonDriver.h"
#include "engine/xr/interactables/GrabInteractable.h"
#include "engine/xr/interactables/TeleportAnchor.h"
#include "engine/xr/interaction/InteractionManager.h"
#include "engine/xr/interactors/InteractorLineVisual.h"
#include "engine/xr/interactors/SocketInteractor.h"
#include "engine/xr/rig/BodySolver.h"
#include "engine/xr/rig/ControllerInputActionManager.h"
#include "engine/xr/rig/PlayerRig.h"
#include "engine/xr/rig/TrackedPoseDriver.h"
#include "engine/xr/simulator/SimulatorKeys.h"

namespace Zelvo::Engine {

void RegisterXrTypes(TypeRegistry& types) {
    RegisterInputTypes(types);
    RegisterPhysicsTypes(types);
    RegisterUiTypes(types);
    // Classes are named one by one, so a new component or asset has to be added to one of these
    // lists by hand.
    types.Add<InteractionManager, BaseInteractable, SimpleInteractable, GrabInteractable, TeleportAnchor>();
    types.Add<BaseInteractor, InputInteractor, DirectInteractor, PointerInteractor, NearFarInteractor>();
    types.Add<SocketInteractor, InteractorLineVisual>();
    types.Add<PlayerRig, TrackedPoseDriver, ActionBasedController, ControllerInputActionManager>();
    // FingerCondition, RelativeOrientation and JointReference describe their fields too but are
    // not listed: they are plain structs held within HandShape, HandPose and HandSkeletonDriver.
    types.Add<HandTrackingEvents, HandShape, HandPose, HandSkeletonDriver, BodySolver>();
    types.Add<XrSimulator, SimulatorKeys>();
}

} // namespace Zelvo::Engine
