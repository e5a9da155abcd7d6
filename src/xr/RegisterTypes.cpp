/*
 * Makes the component classes of the XR part, and of the training and interaction parts below it,
 * known to a TypeRegistry. RegisterTypes lists the classes at once but only hands over
 * AddOpenXrFeatures, which is to run before the first scene.
 */
#include "xr/RegisterTypes.h"

#include "interaction/RegisterTypes.h"
#include "training/RegisterTypes.h"
#include "xr/avatar/TeleportToVehicle.h"
#include "xr/boundaries/BoundariesController.h"
#include "xr/gestures/FingerTrackingController.h"
#include "xr/gestures/HandGestureUIManager.h"
#include "xr/gestures/StaticHandGestureCustom.h"
#include "xr/headset/HMDStateDetector.h"
#include "xr/headset/HeadsetInfo.h"
#include "xr/headset/Passthrough.h"
#include "xr/headset/Recenter.h"
#include "xr/headset/SessionState.h"
#include "xr/input/ControllerButtonListener.h"
#include "xr/input/ControllerMovementEvents.h"
#include "xr/input/HeadTracking.h"
#include "xr/pointer/PointerSnaper.h"
#include "xr/pointer/UIVibrationFeedback.h"
#include "xr/poses/GrippedHand.h"
#include "xr/poses/HandPoseSetter.h"
#include "xr/poses/PoseAuthoring.h"
#include "xr/poses/PoseContainer.h"
#include "xr/poses/PoseSetterOnSelection.h"

namespace Zelvo::Xr {
namespace {

using namespace BodyAvatar;
using namespace ExternalPackages::HandsPoser;
using namespace Utils::Graphics;
using namespace XRHands;
using namespace XRInteractionSystem;
using namespace XRInteractionSystem::Input;
using XRInteractionKit::HandGestureUIManager;
using XRInteractionKit::Interaction::UIVibrationFeedback;

// The plugin takes ownership of each feature through the unique_ptr, so nothing here keeps a
// pointer to them.
void AddOpenXrFeatures() {
    XrPlugin::Get().AddFeature(std::make_unique<OpenXRFeatureSystemInfo>());
    XrPlugin::Get().AddFeature(std::make_unique<RecenterStateFeature>());
    XrPlugin::Get().AddFeature(std::make_unique<SessionStateFeature>());
}

} // namespace

void RegisterTypes(TypeRegistry& types) {
    Training::RegisterTypes(types);
    Interaction::RegisterTypes(types);

    types.Add<Pose, FixedHandGripBehaviour, PoseContainer, PoseArea, HandPoseSetter, PoseSetterOnSelection>();
    types.Add<BaseHand, GameplayHand, GrippedHand, PreviewHand, HandFixedVisualSwitcher, HandManager,
              SelectionHandler>();
    types.Add<StaticHandGestureCustom, HandGestureUIManager, FingerTrackingController>();
    types.Add<HeadsetInfoGetter, HMDStateDetector, SessionStateFeatureListener, XRInputRunningListener>();
    // Nothing here depends on the headset: the passthrough classes for different devices are all
    // registered.
    types.Add<RecenterStateFeatureListener, XRInputRecenter, XRInputRecenterListener, PicoPassthrough,
              QuestPassthrough>();
    // The providers' shared bases are not listed. A derived type brings in its base's fields
    // through type.Base in its own Describe. Which providers are used depends on those placed
    // beside a BoundariesController.
    types.Add<XRInputBoundaryProvider, OpenXRBoundaryProvider, PicoSdkBoundaryProvider, BoundariesController>();
    // BodyObject has a Describe too but is missing here, because it is a plain struct inside
    // BodyManager's list and not a component.
    types.Add<BodyManager, BodyIKPlatform, IKTimeStepAdapter, TeleportToVehicle>();
    types.Add<BezierPointerLine, PointerSnaper, UIVibrationFeedback>();
    types.Add<HmdTrackingState, CameraTrackingSetter, ControllerButtonListener, ControllerMovementEvents>();
    types.BeforeFirstScene(&AddOpenXrFeatures);
}

} // namespace Zelvo::Xr
