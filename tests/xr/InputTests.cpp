/*
 * Tests the path from tracked devices and hand shapes to input actions, and the components that
 * listen to them. Some tests load the simulated hardware, while others add bare devices, queue
 * values on their controls and step once for the actions to pick them up. The generated wrapper
 * around the default actions is tested for its contents, its callbacks and the release of its
 * asset. The rest covers waiting for tracking, limiting a camera to rotation, and reporting when a
 * controller starts or stops moving.
 */
#include "XrKitTest.h"
#include "state/variables/BoolVariable.h"
#include "xr/gestures/HandGestureUIManager.h"
#include "xr/gestures/StaticHandGestureCustom.h"
#include "xr/input/ControllerButtonListener.h"
#include "xr/input/ControllerMovementEvents.h"
#include "xr/input/HeadTracking.h"
#include "xr/input/ZelvoXRDefaultInputActions.h"

namespace Zelvo::Testing {
namespace {

using namespace XRInteractionKit;
using namespace XRInteractionSystem;
using namespace XRInteractionSystem::Input;

using InputTest = XrKitTest;

TEST_F(InputTest, AHeldGestureWorksTheActionsOfItsHandAsAButtonWould) {
    app.AddAssets(R"(
        Fist: { HandShape: { conditions: [{ finger: Middle, min: 0.8 }] } }
        LeftGrab: BoolVariable
        RightGrab: BoolVariable)");
    // The chain under test runs through one object: the hand events feed the gesture, the gesture
    // writes LeftGrab, the UI manager turns that variable into the left hand's actions, and the
    // button listener hears Select.
    app.Load(R"(
        - { name: Hardware, template: Hardware, with: { hands: true } }
        - name: Fist
          components:
            - HandTrackingEvents: { handedness: Left }
            - StaticHandGestureCustom:
                m_HandTrackingEvents: .
                m_HandShapeOrPose: asset:Fist
                m_GesturePerformed: [{ target: asset:LeftGrab, call: SetValue, with: true }]
                m_GestureEnded: [{ target: asset:LeftGrab, call: SetValue, with: false }]
            - HandGestureUIManager:
                { isLeftHandGrabGesturePerformed: asset:LeftGrab, isRightHandGrabGesturePerformed: asset:RightGrab }
            - ControllerButtonListener: { _actionReference: "asset:Input/XRDefault#XR Left Interaction Zelvo/Select" })");
    const auto actions = app.GetAsset<ActionAsset>("Input/XRDefault");
    Spy performed(app.Get<ControllerButtonListener>("Fist")->_onActionPerformed);
    Spy cancelled(app.Get<ControllerButtonListener>("Fist")->_onActionCancelled);
    Spy ended(app.Get<XRHands::StaticHandGestureCustom>("Fist")->gestureEnded);

    // At 0.125 seconds a frame the gesture has to be held for a while: nothing has happened after
    // two steps, and the third performs it.
    app.frameSeconds = 0.125f;
    Simulator().SetButton(BodyPart::LeftHand, SimulatedButton::Grip, true);
    app.Step(2);
    EXPECT_EQ(performed.Count(), 0);
    app.Step();
    // One gesture works several actions, and the same actions of the right hand must stay
    // untouched.
    for (const char* action : {"Interaction Zelvo/Select", "Interaction Zelvo/UI Press", "Locomotion Zelvo/Teleport"}) {
        EXPECT_TRUE(actions->FindAction(fmt::format("XR Left {}", action))->WasPerformedThisFrame()) << action;
        EXPECT_FALSE(actions->FindAction(fmt::format("XR Right {}", action))->IsPressed()) << action;
    }
    // Holding on for four more frames must not perform the action again.
    app.Step(4);
    EXPECT_EQ(performed.Count(), 1);
    EXPECT_EQ(app.Logged("[VR] Gesture performed: Fist"), 1);

    Simulator().SetButton(BodyPart::LeftHand, SimulatedButton::Grip, false);
    app.Step(3);
    EXPECT_EQ(ended.Count(), 1);
    EXPECT_EQ(cancelled.Count(), 1);

    // With the manager disabled the variable still changes, but it no longer reaches the action,
    // so the count stays at 1.
    app.Get<HandGestureUIManager>("Fist")->SetEnabled(false);
    app.GetAsset<BoolVariable>("LeftGrab")->SetValue(true);
    EXPECT_EQ(performed.Count(), 1);
}

TEST_F(InputTest, TheDefaultActionsFollowWhicheverDevicesArePresent) {
    ZelvoXRDefaultInputActions input;
    // The totals pin the contents of the default asset, so adding or removing a map, action or
    // binding means changing them here.
    EXPECT_EQ(input.GetAsset()->Maps().size(), 9U);
    EXPECT_EQ(input.Actions().size(), 102U);
    EXPECT_EQ(input.Bindings().size(), 225U);
    input.Enable();

    Inputs().AddDevice("XRHMD")->Queue("centerEyePosition", Vector3(0, 2, 0));
    Inputs().AddDevice("XRHandDevice", Handedness::Right)->Queue("devicePosition", Vector3(1, 0, 0));
    app.Step();
    // There is no eye tracker among the devices, so the gaze takes the centre eye of the head.
    EXPECT_EQ(input.XRHeadZelvo().EyeGazePosition()->ReadValue<Vector3>(), Vector3(0, 2, 0));
    EXPECT_EQ(input.XRRightZelvo().Position()->ReadValue<Vector3>(), Vector3(1, 0, 0));
    // An action for controllers finds no control while just a hand is present, and the left side
    // has no device at all.
    EXPECT_THAT(input.XRRightZelvo().PositionController()->Controls(), IsEmpty());
    EXPECT_THAT(input.XRLeftZelvo().Position()->Controls(), IsEmpty());

    const Ref<InputDevice> controller = Inputs().AddDevice("PICO4TouchController", Handedness::Right);
    controller->Queue("pointerPosition", Vector3(2, 0, 0));
    controller->Queue("thumbstick", Vector2(0.6f, 0.8f));
    app.Step();
    // The hand is still there at x = 1, but the controller's pointer now drives the action.
    EXPECT_EQ(input.XRRightZelvo().Position()->ReadValue<Vector3>(), Vector3(2, 0, 0));
    // Scrolling mirrors the stick sideways, 0.6 to -0.6, and keeps its vertical part, while
    // rotating uses the sideways part alone.
    EXPECT_EQ(input.XRRightInteractionZelvo().UIScroll()->ReadValue<Vector2>(), Vector2(-0.6f, 0.8f));
    const auto rotation = input.XRRightInteractionZelvo().RotateManipulation()->ReadValue<Vector2>();
    EXPECT_TRUE(rotation.x > 0 && rotation.y == 0);

    Spy teleportMode(input.XRRightLocomotionZelvo().TeleportMode()->OnPerformed);
    // A push of 0.9 is not yet enough for teleport mode; the full push is.
    for (const auto& [push, count] : {std::pair(0.9f, 0), std::pair(1.0f, 1)}) {
        controller->Queue("thumbstick", Vector2(0, push));
        app.Step();
        EXPECT_EQ(teleportMode.Count(), count);
    }
}

/// Notes the phases of "Grab Move".
struct Locomotion : Tracked, IXRLeftLocomotionZelvoActions {
    void OnTeleport(const ActionContext&) override {}
    void OnTeleportMode(const ActionContext&) override {}
    void OnTeleportModeCancel(const ActionContext&) override {}
    void OnTurn(const ActionContext&) override {}
    void OnSnapTurn(const ActionContext&) override {}
    void OnMove(const ActionContext&) override {}
    void OnGrabMove(const ActionContext& context) override { phases.push_back(context.phase); }

    std::vector<ActionPhase> phases;
};

TEST_F(InputTest, CallbacksAreSubscribedOnceAndGoWithTheAsset) {
    ZelvoXRDefaultInputActions input;
    const XRLeftLocomotionZelvoActions map = input.XRLeftLocomotionZelvo();
    const Ref<InputDevice> controller = Inputs().AddDevice("OculusTouchController", Handedness::Left);
    // Press and release are queued within one frame, and the listener must still get all three
    // phases.
    const auto squeeze = [&] {
        controller->Queue("gripPressed", true);
        controller->Queue("gripPressed", false);
        app.Step();
    };
    Locomotion first, second;
    map.Enable();
    map.AddCallbacks(first);
    // The second AddCallbacks must not subscribe again: the squeeze gives first three phases, not
    // six. Adding null and removing a listener that was never added have no effect.
    map.AddCallbacks(first);
    map.AddCallbacks(nullptr);
    map.RemoveCallbacks(second);
    squeeze();
    // SetCallbacks replaces whoever listened, so first hears nothing from here on; with null
    // nobody is left, and the third squeeze goes unheard.
    map.SetCallbacks(second);
    squeeze();
    map.SetCallbacks(nullptr);
    squeeze();
    EXPECT_THAT(first.phases, ElementsAre(ActionPhase::Started, ActionPhase::Performed, ActionPhase::Canceled));
    EXPECT_EQ(second.phases, first.phases);

    input.Dispose();
    // The map reads its actions through the asset, so it cannot outlive Dispose.
    EXPECT_THROW(map.Move(), MissingReference);
    // A map that lacks its actions is refused in the constructor, and the count below shows that
    // neither this failure nor Dispose leaves an asset loaded.
    EXPECT_THROW(ZelvoXRDefaultInputActions(R"({"maps": [{"name": "XR Head Zelvo"}]})"), InputError);
    EXPECT_EQ(App().Assets().LoadedCount(), 0);
}

TEST_F(InputTest, TheWaitForTrackingEndsOnlyOnAListedState) {
    app.Load("- { name: Wait, components: [HmdTrackingState: { _actionProperty: { type: Value, bindings: "
             "[<XRHMD>/trackingState] } }] }");
    const Ref<InputDevice> head = Inputs().AddDevice("XRHMD");
    Spy tracked(app.Get<HmdTrackingState>("Wait")->OnTrackingSuccess);
    // States are compared whole and not by their bits: 7 contains 3 and is still not accepted.
    // After 3 the wait is over, so 15 adds no second event.
    for (const auto& [state, count] : {std::pair(1, 0), std::pair(7, 0), std::pair(3, 1), std::pair(15, 1)}) {
        head->Queue("trackingState", state);
        app.Step();
        EXPECT_EQ(tracked.Count(), count) << state;
    }
}

TEST_F(InputTest, ACameraCanBeKeptFromMovingWithTheHead) {
    app.Load(R"(
        - { name: Hardware, template: Hardware, components: [CameraTrackingSetter] }
        - name: Head
          components: [CameraTrackingSetter, TrackedPoseDriver: { positionAction: "asset:Input/XRDefault#XR Head Zelvo/Position" }])");
    app.Get<CameraTrackingSetter>("Head")->SetRotationOnly();
    app.Step();
    // With rotation only, the head stays where the scene put it; once position is allowed again,
    // it rises to the simulated height of 1.7.
    EXPECT_EQ(At("Head").Position().y, 0);
    app.Get<CameraTrackingSetter>("Head")->SetPositionAndRotation();
    app.Step();
    EXPECT_EQ(At("Head").Position().y, 1.7f);
    // Hardware carries the setter but no pose driver of its own, which is logged and otherwise
    // ignored.
    app.Get<CameraTrackingSetter>("Hardware")->SetRotationOnly();
    EXPECT_EQ(app.Logged("No tracked pose driver found"), 1);
}

TEST_F(InputTest, OnlyChangesOfAControllersMovingAreReported) {
    app.Load("- { name: Controller, components: [ControllerMovementEvents: { controller: . }] }");
    const auto events = app.Get<ControllerMovementEvents>("Controller");
    Spy moving(events->OnControllerMovingIs);
    // Moves the controller at the start of a stretch and holds it there, so the distance from the
    // previous x is what the period measures.
    const auto periodEndingAt = [&](float x) {
        At("Controller").SetPosition({x, 0, 0});
        app.RunFor(2);
        app.Step();
    };
    // The moves are 0.02, 0.03, 0.01, 0, 0.94 and 1. Six periods give three reports, since a
    // period with the same answer as the one before is silent, as the last one is.
    for (const float x : {0.02f, 0.05f, 0.06f, 0.06f, 1.0f, 2.0f}) periodEndingAt(x);
    EXPECT_THAT(moving.Values(), ElementsAre(true, false, true));

    // Enabling it again forgets the last answer, so true is reported a second time although the
    // controller was moving before.
    events->SetEnabled(false);
    events->SetEnabled(true);
    periodEndingAt(3);
    EXPECT_THAT(moving.Values(), ElementsAre(true, false, true, true));
}

} // namespace
} // namespace Zelvo::Testing
