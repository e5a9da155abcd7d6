#include "interaction/RegisterTypes.h"

#include "engine/audio/RegisterTypes.h"
#include "engine/xr/RegisterTypes.h"
#include "interaction/contact/XRContactToolReceiverButton.h"
#include "interaction/contact/XRContactToolReceiverDelayed.h"
#include "interaction/contact/XRContactToolReceiverDirection.h"
#include "interaction/contact/XRContactToolReceiverVelocity.h"
#include "interaction/contact/XRContactToolVelocityTracker.h"
#include "interaction/gadgets/GadgetVariables.h"
#include "interaction/gadgets/ModelChanger.h"
#include "interaction/handlers/InteractableEventFilter.h"
#include "interaction/handlers/InteractionStateBehaviour.h"
#include "interaction/handlers/SoundSetterOnSelectionBehaviour.h"
#include "interaction/hands/PicoGrabDetector.h"
#include "interaction/haptics/ClickVibration.h"
#include "interaction/haptics/TouchVibration.h"
#include "interaction/variables/InteractionConditions.h"
#include "state/RegisterTypes.h"

namespace Zelvo::Interaction {
namespace {

using namespace XRInteractionKit;
using namespace XRInteractionKit::Interaction;

void RegisterGadgets(TypeRegistry& types) {
    types.Add<Gadget, GadgetVariable, GadgetTagVariable, GadgetChecker, GadgetTagActions, ModelChanger>();
}

void RegisterVariables(TypeRegistry& types) {
    types.Add<BaseInteractorVariable, BaseInteractableVariable, ContactToolReceiverVariable>();
    types.Add<BaseInteractorVariableSetter, Interactors::InteractorSelectorLoader>();
    types.Add<BaseInteractableCondition, InteractorCondition, ContactToolCondition>();
}

void RegisterHandlers(TypeRegistry& types) {
    using namespace Interactors;
    types.Add<XRInteractionEventHandlerBase, InteractionStateBehaviour, SoundSetterOnSelectionBehaviour>();
    types.Add<Interactables::Utils::InteractableEventFilter>();
}

void RegisterContactTools(TypeRegistry& types) {
    types.Add<XRContactTool, XRContactToolVelocityTracker, XRContactToolReceiver, XRContactToolReceiverButton>();
    types.Add<XRContactToolReceiverDelayed, XRContactToolReceiverVelocity, XRContactToolReceiverDirection>();
    types.Add<XRContactToolReceiverDelayedFeedback, Interactors::StoreOnContactProgressDisplay>();
}

void RegisterHaptics(TypeRegistry& types) {
    using namespace Input;
    types.Add<XRVibrationTransmitter, GlobalVibrationBehaviour, ContactToolReceiverVibrationBehaviour>();
    types.Add<Interactors::Behaviours::SocketVibrationBehaviour>();
    types.Add<Interactables::Behaviours::InteractableVibrationBehaviour>();
    types.Add<UIButtonVibrationTransmitter, OnPointerClickVibrationBroadcaster, ButtonClickVibrationSetter>();
}

void RegisterHands(TypeRegistry& types) {
    types.Add<XRHands::PicoGrabDetector, XRHands::PicoGrabInteractorController>();
}

} // namespace

void RegisterTypes(TypeRegistry& types) {
    RegisterAudioTypes(types);
    RegisterXrTypes(types);
    State::RegisterTypes(types);

    RegisterGadgets(types);
    RegisterVariables(types);
    RegisterHandlers(types);
    RegisterContactTools(types);
    RegisterHaptics(types);
    RegisterHands(types);
}

} // namespace Zelvo::Interaction
