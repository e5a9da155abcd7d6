/*
 * Registers the interaction layer's types, together with the audio, XR and state types it brings
 * along. The public function at the end calls one helper for each subject, and each helper adds
 * its types to the same registry. The helpers keep no state and differ only in the types they list
 * and the namespaces they open. Two namespaces are open to all of them; the others are opened
 * inside a helper, so that short names stay unambiguous.
 */
#include "interaction/RegisterTypes.h"

#include "engine/audio/RegisterTypes.h"
#include "engine/xr/RegisterTypes.h"
#include "interaction/collisions/ColliderSizeSetter.h"
#include "interaction/collisions/ProximityChecker.h"
#include "interaction/collisions/Relays.h"
#include "interaction/contact/XRContactToolReceiverButton.h"
#include "interaction/contact/XRContactToolReceiverDelayed.h"
#include "interaction/contact/XRContactToolReceiverDirection.h"
#include "interaction/contact/XRContactToolReceiverVelocity.h"
#include "interaction/contact/XRContactToolVelocityTracker.h"
#include "interaction/controllers/ActionBasedControllerManager.h"
#include "interaction/controllers/ControllerInputActionManagerExtended.h"
#include "interaction/controllers/TeleportController.h"
#include "interaction/controllers/ZelvoActionBasedController.h"
#include "interaction/debug/TestObjects.h"
#include "interaction/debug/XRRuntimeDebugger.h"
#include "interaction/equipment/GloveBehaviour.h"
#include "interaction/equipment/ModelChangerCoordinator.h"
#include "interaction/gadgets/GadgetVariables.h"
#include "interaction/gadgets/ModelChanger.h"
#include "interaction/gaze/Crosswalk.h"
#include "interaction/gaze/RayDebug.h"
#include "interaction/handlers/InteractableEventFilter.h"
#include "interaction/handlers/InteractionStateBehaviour.h"
#include "interaction/handlers/SoundSetterOnSelectionBehaviour.h"
#include "interaction/hands/DynamicAttachController.h"
#include "interaction/hands/HandGestureGrabManager.h"
#include "interaction/hands/PicoGrabDetector.h"
#include "interaction/hands/ReticleNearFarHandler.h"
#include "interaction/haptics/ClickVibration.h"
#include "interaction/haptics/TouchVibration.h"
#include "interaction/holding/AutoPickup.h"
#include "interaction/holding/DropBehaviours.h"
#include "interaction/holding/ObjectInteractorSwapper.h"
#include "interaction/interactables/Buttons.h"
#include "interaction/interactables/DelayedTeleportationAnchor.h"
#include "interaction/interactables/FilteredGrabInteractable.h"
#include "interaction/interactables/LayerInteractionMaskChanger.h"
#include "interaction/interactables/MultiGrabSelectionChecker.h"
#include "interaction/interactables/SingleFeedbackBehaviour.h"
#include "interaction/mechanisms/ControllerPositionTransmitter.h"
#include "interaction/mechanisms/ControllerRotationToMultiStateSwitch.h"
#include "interaction/mechanisms/OneAxisAim.h"
#include "interaction/sockets/SocketFeedback.h"
#include "interaction/sockets/SocketLockBehaviour.h"
#include "interaction/variables/InteractionConditions.h"
#include "state/RegisterTypes.h"

namespace Zelvo::Interaction {
namespace {

using namespace XRInteractionKit;
using namespace XRInteractionKit::Interaction;

// The helpers have internal linkage, so no other source file can call them, and functions of the
// same name elsewhere do not clash with them.
void RegisterGadgets(TypeRegistry& types) {
    types.Add<Gadget, GadgetVariable, GadgetTagVariable, GadgetChecker, GadgetTagActions, ModelChanger>();
}

void RegisterVariables(TypeRegistry& types) {
    types.Add<BaseInteractorVariable, BaseInteractableVariable, ContactToolReceiverVariable>();
    // Interactors is not opened in this helper, so the loader is written with its namespace.
    types.Add<BaseInteractorVariableSetter, Interactors::InteractorSelectorLoader>();
    types.Add<BaseInteractableCondition, InteractorCondition, ContactToolCondition>();
}

void RegisterHandlers(TypeRegistry& types) {
    using namespace Interactors;
    types.Add<XRInteractionEventHandlerBase, InteractionStateBehaviour, SoundSetterOnSelectionBehaviour>();
    // The directive above covers Interactors alone, so this type from Interactables needs its
    // longer path.
    types.Add<Interactables::Utils::InteractableEventFilter>();
}

void RegisterContactTools(TypeRegistry& types) {
    types.Add<XRContactTool, XRContactToolVelocityTracker, XRContactToolReceiver, XRContactToolReceiverButton>();
    types.Add<XRContactToolReceiverDelayed, XRContactToolReceiverVelocity, XRContactToolReceiverDirection>();
    // As in RegisterVariables, a single type from Interactors does not call for a directive, and
    // the prefix does.
    types.Add<XRContactToolReceiverDelayedFeedback, Interactors::StoreOnContactProgressDisplay>();
}

void RegisterHaptics(TypeRegistry& types) {
    using namespace Input;
    types.Add<XRVibrationTransmitter, GlobalVibrationBehaviour, ContactToolReceiverVibrationBehaviour>();
    // Behaviours exists under both Interactors and Interactables. This helper takes a type from
    // each, so both are spelled out from the outer name.
    types.Add<Interactors::Behaviours::SocketVibrationBehaviour>();
    types.Add<Interactables::Behaviours::InteractableVibrationBehaviour>();
    types.Add<UIButtonVibrationTransmitter, OnPointerClickVibrationBroadcaster, ButtonClickVibrationSetter>();
}

void RegisterHands(TypeRegistry& types) {
    // The XRHands prefix is needed on these two, while the types on the next line are found
    // without one.
    types.Add<XRHands::PicoGrabDetector, XRHands::PicoGrabInteractorController>();
    types.Add<HandGestureGrabManager, DynamicAttachController, ReticleNearFarHandler>();
}

void RegisterSockets(TypeRegistry& types) {
    using namespace Interactors;
    types.Add<FilteredSocketInteractor, SocketStoreOnContactFeedbackBehaviour, SocketCooldownVisualizer>();
    // With Interactors opened here, this means Interactors::Behaviours. Opening Interactables in
    // the same scope would make the short name ambiguous.
    types.Add<Behaviours::SocketLockBehaviour>();
}

void RegisterInteractables(TypeRegistry& types) {
    using namespace Interactables;
    types.Add<FilteredGrabInteractable, ActivateOnlyInteractable, HandButtonInteractable>();
    types.Add<Interactables::TeleportAnchor::DelayedTeleportationAnchor>();
    types.Add<LayerInteractionMaskChanger, MultiGrabSelectionChecker, Behaviours::SingleFeedbackBehaviour>();
    // Here the short name means Interactables::Behaviours, the other namespace of that name.
    // Moving a line between this helper and RegisterSockets therefore means changing its prefix.
    types.Add<Behaviours::GloveBehaviour, PPE::ModelChangerCoordinator, PPE::GloveModelUpdater>();
}

void RegisterHolding(TypeRegistry& types) {
    using namespace Managers;
    types.Add<RestrictedDropInteractionManager, DropAnywhereBehaviour, DropCooldownBehaviour,
              DropOnButtonReleaseBehaviour>();
    types.Add<Interactables::Behaviours::AutoPickupBehaviour, AutoPickupController>();
    // Utils occurs under Interactables too, so the full path shows which one is meant.
    types.Add<InteractableSelector, InteractableSelectorDependencyResolver, Managers::Utils::HandRelease>();
    types.Add<ObjectInteractorSwapper, DoNotTrackGrabBehaviour>();
}

// Opens Input, as RegisterHaptics does; each helper needs its own directive, since one ends with
// the function that holds it.
void RegisterControllersAndMechanisms(TypeRegistry& types) {
    using namespace Input;
    types.Add<ActionBasedControllerManager, ZelvoActionBasedController>();
    types.Add<ControllerInputActionManagerExtended, TeleportController>();
    types.Add<ControllerPositionTransmitter, ControllerRotationTransmitter, ControllerRotationToMultiStateSwitch>();
    types.Add<RotateToTargetInOneAxis>();
}

void RegisterCollisions(TypeRegistry& types) {
    using namespace XRInteractionSystem::Collisions;
    types.Add<SceneEventOnContactEnter, SceneEventOnContactExit>();
    types.Add<SceneEventOnZoneEnter, SceneEventOnZoneExit, SceneEventOnZoneStay>();
    types.Add<ProximityChecker, ColliderSizeSetter>();
}

void RegisterGaze(TypeRegistry& types) {
    using namespace XRInteractionSystem::RaySensorSystem;
    types.Add<RaySensor, LocatedRaySensor, UbiquitousRaySensor, RayInteractable, RayInteractor>();
    types.Add<RaySensorDebug, RayInteractableDebug, RayInteractorDebug>();
    types.Add<RayEvaluator, CheckersLookedEvaluator, TargetTimeLookingEvaluator, CrosswalkSensorEvaluator>();
    types.Add<CrosswalkController, CrosswalkControllerPlacement, CrosswalkSensorPlacement>();
}

} // namespace

// A new helper has to be called here as well, or its types are never registered.
void RegisterTypes(TypeRegistry& types) {
    RegisterAudioTypes(types);
    RegisterXrTypes(types);
    // The qualifier matters: a bare RegisterTypes(types) would find this very function and recurse
    // without end.
    State::RegisterTypes(types);

    RegisterGadgets(types);
    RegisterVariables(types);
    RegisterHandlers(types);
    RegisterContactTools(types);
    RegisterHaptics(types);
    RegisterHands(types);
    RegisterSockets(types);
    RegisterInteractables(types);
    RegisterHolding(types);
    RegisterControllersAndMechanisms(types);
    RegisterCollisions(types);
    RegisterGaze(types);
    // Registered without a condition, so the debugging and test types are there wherever this
    // function is called.
    types.Add<XRRuntimeDebugger, XRInteractionKit::Testing::TestObjects>();
}

} // namespace Zelvo::Interaction
