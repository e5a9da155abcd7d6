/*
 * Pairs a listener interface with a typed view for each kind of action map in the default input
 * asset. A listener gets one callback per action and must implement them all, while the view looks
 * up the same actions by text name. The names here have to agree with the tables in
 * ZelvoXRDefaultInputActions.cpp, which tie each name to a listener method. The hand maps are
 * templates on Handedness, where the side changes the type but not the members. An action added to
 * a map therefore needs a callback, an accessor and a table row.
 */
#pragma once

#include "xr/input/ActionMapView.h"

namespace Zelvo::XRInteractionKit {

// The maps of ZelvoXRDefaultInputActions. Those of the two hands have the same actions, so each pair is one template.

/// Hears the actions for the pose and tracking of the headset, and an eye gaze that falls back to it.
class IXRHeadZelvoActions {
public:
    // Lets a listener be destroyed through a pointer to this interface, with the destructor of the
    // implementing class run first.
    virtual ~IXRHeadZelvoActions() = default;
    // The hand interfaces declare OnPosition, OnRotation, OnIsTracked and OnTrackingState with the
    // same signatures. A class that implements both the head and a hand interface has one override
    // for both, and its signature does not show which map called.
    virtual void OnPosition(const ActionContext& context) = 0;
    virtual void OnRotation(const ActionContext& context) = 0;
    virtual void OnIsTracked(const ActionContext& context) = 0;
    virtual void OnTrackingState(const ActionContext& context) = 0;
    // The gaze has four actions of its own beside those of the head. Because it can fall back to
    // the headset, a call here does not by itself prove that the eyes are being tracked.
    virtual void OnEyeGazePosition(const ActionContext& context) = 0;
    virtual void OnEyeGazeRotation(const ActionContext& context) = 0;
    virtual void OnEyeGazeIsTracked(const ActionContext& context) = 0;
    virtual void OnEyeGazeTrackingState(const ActionContext& context) = 0;
};

/// The actions that an IXRHeadZelvoActions hears.
class XRHeadZelvoActions : public ActionMapView<IXRHeadZelvoActions> {
public:
    using ActionMapView::ActionMapView;
    // The accessors pass fixed text to Action of the base view. The compiler does not check that
    // text, so a misspelt name can show up only at run time.
    Ref<InputAction> Position() const { return Action("Position"); }
    Ref<InputAction> Rotation() const { return Action("Rotation"); }
    Ref<InputAction> IsTracked() const { return Action("Is Tracked"); }
    Ref<InputAction> TrackingState() const { return Action("Tracking State"); }
    // The prefix keeps these names apart from the four above, since Position and Eye Gaze Position
    // are two actions of one map.
    Ref<InputAction> EyeGazePosition() const { return Action("Eye Gaze Position"); }
    Ref<InputAction> EyeGazeRotation() const { return Action("Eye Gaze Rotation"); }
    Ref<InputAction> EyeGazeIsTracked() const { return Action("Eye Gaze Is Tracked"); }
    Ref<InputAction> EyeGazeTrackingState() const { return Action("Eye Gaze Tracking State"); }
};

/// Hears the actions for the pose, tracking and buttons of a controller or a tracked hand.
template <Handedness Side>
class IXRHandZelvoActions {
public:
    virtual ~IXRHandZelvoActions() = default;
    // Side appears in no callback signature. A class may inherit the left and the right interface
    // together, but its one OnPosition then overrides both and cannot tell the hands apart by
    // signature. Two separate listeners avoid that.
    virtual void OnPosition(const ActionContext& context) = 0;
    // Position, rotation and tracking state each come a second time as a Controller action with
    // its own callback. IsTracked has no such twin.
    virtual void OnPositionController(const ActionContext& context) = 0;
    virtual void OnRotation(const ActionContext& context) = 0;
    virtual void OnRotationController(const ActionContext& context) = 0;
    virtual void OnIsTracked(const ActionContext& context) = 0;
    virtual void OnTrackingState(const ActionContext& context) = 0;
    virtual void OnTrackingStateController(const ActionContext& context) = 0;
    // This is a pure virtual method like the rest, so a listener with no use for haptics still
    // needs an empty body for it.
    virtual void OnHapticDevice(const ActionContext& context) = 0;
    virtual void OnAimPosition(const ActionContext& context) = 0;
    virtual void OnAimRotation(const ActionContext& context) = 0;
    virtual void OnAimFlags(const ActionContext& context) = 0;
    // The pinch has a position but no rotation, unlike aim, poke and grip. Code that needs a full
    // pose has to take it from one of those.
    virtual void OnPinchPosition(const ActionContext& context) = 0;
    virtual void OnPokePosition(const ActionContext& context) = 0;
    virtual void OnPokeRotation(const ActionContext& context) = 0;
    virtual void OnGripPosition(const ActionContext& context) = 0;
    virtual void OnGripRotation(const ActionContext& context) = 0;
    virtual void OnThumbstick(const ActionContext& context) = 0;
    virtual void OnSupervisorUI(const ActionContext& context) = 0;
    virtual void OnGuidedMode(const ActionContext& context) = 0;
};

/// The actions that an IXRHandZelvoActions hears.
template <Handedness Side>
class XRHandZelvoActions : public ActionMapView<IXRHandZelvoActions<Side>> {
public:
    using ActionMapView<IXRHandZelvoActions<Side>>::ActionMapView;
    // The this-> is needed because the base class depends on Side. Without it the compiler would
    // not look into ActionMapView for Action when it parses the template.
    Ref<InputAction> Position() const { return this->Action("Position"); }
    // This name and RotationController have no spaces, whereas Tracking State Controller does.
    // HandMap repeats these spellings, so changing one here alone would make the two disagree.
    Ref<InputAction> PositionController() const { return this->Action("PositionController"); }
    Ref<InputAction> Rotation() const { return this->Action("Rotation"); }
    Ref<InputAction> RotationController() const { return this->Action("RotationController"); }
    Ref<InputAction> IsTracked() const { return this->Action("Is Tracked"); }
    Ref<InputAction> TrackingState() const { return this->Action("Tracking State"); }
    Ref<InputAction> TrackingStateController() const { return this->Action("Tracking State Controller"); }
    Ref<InputAction> HapticDevice() const { return this->Action("Haptic Device"); }
    Ref<InputAction> AimPosition() const { return this->Action("Aim Position"); }
    Ref<InputAction> AimRotation() const { return this->Action("Aim Rotation"); }
    Ref<InputAction> AimFlags() const { return this->Action("Aim Flags"); }
    Ref<InputAction> PinchPosition() const { return this->Action("Pinch Position"); }
    Ref<InputAction> PokePosition() const { return this->Action("Poke Position"); }
    Ref<InputAction> PokeRotation() const { return this->Action("Poke Rotation"); }
    Ref<InputAction> GripPosition() const { return this->Action("Grip Position"); }
    Ref<InputAction> GripRotation() const { return this->Action("Grip Rotation"); }
    Ref<InputAction> Thumbstick() const { return this->Action("Thumbstick"); }
    // SupervisorUI and GuidedMode are also looked up as single words, although UI Press in the
    // interaction map has a space.
    Ref<InputAction> SupervisorUI() const { return this->Action("SupervisorUI"); }
    Ref<InputAction> GuidedMode() const { return this->Action("GuidedMode"); }
};

using IXRLeftZelvoActions = IXRHandZelvoActions<Handedness::Left>;
using XRLeftZelvoActions = XRHandZelvoActions<Handedness::Left>;
using IXRRightZelvoActions = IXRHandZelvoActions<Handedness::Right>;
using XRRightZelvoActions = XRHandZelvoActions<Handedness::Right>;

/// Hears the actions for selecting, activating, the UI and manipulation with one hand.
template <Handedness Side>
class IXRHandInteractionZelvoActions {
public:
    virtual ~IXRHandInteractionZelvoActions() = default;
    // Select, Activate and UI Press each come as two actions, one plain and one with Value in its
    // name. They are reported separately, so a listener that acts in both callbacks may respond
    // twice to one press.
    virtual void OnSelect(const ActionContext& context) = 0;
    virtual void OnSelectValue(const ActionContext& context) = 0;
    virtual void OnActivate(const ActionContext& context) = 0;
    virtual void OnActivateValue(const ActionContext& context) = 0;
    virtual void OnUIPress(const ActionContext& context) = 0;
    virtual void OnUIPressValue(const ActionContext& context) = 0;
    virtual void OnUIScroll(const ActionContext& context) = 0;
    // The three kinds of manipulation arrive through separate callbacks, and the interface does
    // not say which is in effect. A listener that supports several has to decide that itself.
    virtual void OnTranslateManipulation(const ActionContext& context) = 0;
    virtual void OnRotateManipulation(const ActionContext& context) = 0;
    virtual void OnDirectionalManipulation(const ActionContext& context) = 0;
    // The toggle and the scaling are separate actions. A listener that makes one depend on the
    // other has to remember the state between calls.
    virtual void OnScaleToggle(const ActionContext& context) = 0;
    virtual void OnScaleOverTime(const ActionContext& context) = 0;
};

/// The actions that an IXRHandInteractionZelvoActions hears.
template <Handedness Side>
class XRHandInteractionZelvoActions : public ActionMapView<IXRHandInteractionZelvoActions<Side>> {
public:
    using ActionMapView<IXRHandInteractionZelvoActions<Side>>::ActionMapView;
    // Both hands look up identical names. What separates them is the map behind the view, which is
    // XR Left Interaction Zelvo or XR Right Interaction Zelvo.
    Ref<InputAction> Select() const { return this->Action("Select"); }
    // This is an action of its own, not a value read from Select. Taking the wrong one of the pair
    // still compiles, since both accessors return the same type.
    Ref<InputAction> SelectValue() const { return this->Action("Select Value"); }
    Ref<InputAction> Activate() const { return this->Action("Activate"); }
    Ref<InputAction> ActivateValue() const { return this->Action("Activate Value"); }
    Ref<InputAction> UIPress() const { return this->Action("UI Press"); }
    Ref<InputAction> UIPressValue() const { return this->Action("UI Press Value"); }
    Ref<InputAction> UIScroll() const { return this->Action("UI Scroll"); }
    Ref<InputAction> TranslateManipulation() const { return this->Action("Translate Manipulation"); }
    Ref<InputAction> RotateManipulation() const { return this->Action("Rotate Manipulation"); }
    Ref<InputAction> DirectionalManipulation() const { return this->Action("Directional Manipulation"); }
    Ref<InputAction> ScaleToggle() const { return this->Action("Scale Toggle"); }
    Ref<InputAction> ScaleOverTime() const { return this->Action("Scale Over Time"); }
};

using IXRLeftInteractionZelvoActions = IXRHandInteractionZelvoActions<Handedness::Left>;
using XRLeftInteractionZelvoActions = XRHandInteractionZelvoActions<Handedness::Left>;
using IXRRightInteractionZelvoActions = IXRHandInteractionZelvoActions<Handedness::Right>;
using XRRightInteractionZelvoActions = XRHandInteractionZelvoActions<Handedness::Right>;

/// Hears the actions for teleporting, turning and moving with one controller.
template <Handedness Side>
class IXRHandLocomotionZelvoActions {
public:
    virtual ~IXRHandLocomotionZelvoActions() = default;
    virtual void OnTeleport(const ActionContext& context) = 0;
    virtual void OnTeleportMode(const ActionContext& context) = 0;
    // Teleport Mode Cancel is a separate action with its own callback. It is not the cancelling of
    // Teleport Mode.
    virtual void OnTeleportModeCancel(const ActionContext& context) = 0;
    // Turn and Snap Turn are both in the map, and nothing here makes them exclude each other. Code
    // that offers a choice of turning style has to heed just one.
    virtual void OnTurn(const ActionContext& context) = 0;
    virtual void OnSnapTurn(const ActionContext& context) = 0;
    virtual void OnMove(const ActionContext& context) = 0;
    virtual void OnGrabMove(const ActionContext& context) = 0;
};

/// The actions that an IXRHandLocomotionZelvoActions hears.
template <Handedness Side>
class XRHandLocomotionZelvoActions : public ActionMapView<IXRHandLocomotionZelvoActions<Side>> {
public:
    using ActionMapView<IXRHandLocomotionZelvoActions<Side>>::ActionMapView;
    // ZelvoXRDefaultInputActions makes the left view from _leftLocomotion and the right one from
    // _rightLocomotion, so the same name leads to the action of the matching hand.
    Ref<InputAction> Teleport() const { return this->Action("Teleport"); }
    Ref<InputAction> TeleportMode() const { return this->Action("Teleport Mode"); }
    Ref<InputAction> TeleportModeCancel() const { return this->Action("Teleport Mode Cancel"); }
    Ref<InputAction> Turn() const { return this->Action("Turn"); }
    Ref<InputAction> SnapTurn() const { return this->Action("Snap Turn"); }
    Ref<InputAction> Move() const { return this->Action("Move"); }
    Ref<InputAction> GrabMove() const { return this->Action("Grab Move"); }
};

using IXRLeftLocomotionZelvoActions = IXRHandLocomotionZelvoActions<Handedness::Left>;
using XRLeftLocomotionZelvoActions = XRHandLocomotionZelvoActions<Handedness::Left>;
using IXRRightLocomotionZelvoActions = IXRHandLocomotionZelvoActions<Handedness::Right>;
using XRRightLocomotionZelvoActions = XRHandLocomotionZelvoActions<Handedness::Right>;

/// Hears the actions for screen UI with a pointer, a gamepad, a joystick or the keyboard.
class IXRUIZelvoActions {
public:
    virtual ~IXRUIZelvoActions() = default;
    virtual void OnNavigate(const ActionContext& context) = 0;
    virtual void OnSubmit(const ActionContext& context) = 0;
    // Here Cancel is the name of an action, not the cancelling of Submit or Navigate.
    virtual void OnCancel(const ActionContext& context) = 0;
    virtual void OnPoint(const ActionContext& context) = 0;
    // The press and the place of the pointer are separate actions. A listener that needs the place
    // of a click has to keep what OnPoint last told it.
    virtual void OnClick(const ActionContext& context) = 0;
    virtual void OnScrollWheel(const ActionContext& context) = 0;
    virtual void OnMiddleClick(const ActionContext& context) = 0;
    virtual void OnRightClick(const ActionContext& context) = 0;
};

/// The actions that an IXRUIZelvoActions hears.
class XRUIZelvoActions : public ActionMapView<IXRUIZelvoActions> {
public:
    using ActionMapView::ActionMapView;
    // This view is not a template, so Action is found in the base without this->.
    Ref<InputAction> Navigate() const { return Action("Navigate"); }
    Ref<InputAction> Submit() const { return Action("Submit"); }
    Ref<InputAction> Cancel() const { return Action("Cancel"); }
    Ref<InputAction> Point() const { return Action("Point"); }
    Ref<InputAction> Click() const { return Action("Click"); }
    // ScrollWheel, MiddleClick and RightClick are looked up without spaces, unlike UI Scroll in
    // the interaction maps. UiMap spells them the same way.
    Ref<InputAction> ScrollWheel() const { return Action("ScrollWheel"); }
    Ref<InputAction> MiddleClick() const { return Action("MiddleClick"); }
    Ref<InputAction> RightClick() const { return Action("RightClick"); }
};

/// Hears the actions for touch-screen gestures, and their stand-ins on the desktop.
class ITouchscreenGesturesZelvoActions {
public:
    virtual ~ITouchscreenGesturesZelvoActions() = default;
    // Tap, pinch and twist each have an action for the start position, apart from those for the
    // changes. A listener that needs both has to keep one until the other arrives.
    virtual void OnTapStartPosition(const ActionContext& context) = 0;
    virtual void OnDragCurrentPosition(const ActionContext& context) = 0;
    virtual void OnDragDelta(const ActionContext& context) = 0;
    virtual void OnPinchStartPosition(const ActionContext& context) = 0;
    // The gap and its delta are two actions for one gesture. Applying both to the same scale would
    // count the movement twice.
    virtual void OnPinchGap(const ActionContext& context) = 0;
    virtual void OnPinchGapDelta(const ActionContext& context) = 0;
    virtual void OnTwistStartPosition(const ActionContext& context) = 0;
    virtual void OnTwistDeltaRotation(const ActionContext& context) = 0;
    virtual void OnScreenTouchCount(const ActionContext& context) = 0;
    virtual void OnSpawnObject(const ActionContext& context) = 0;
};

/// The actions that an ITouchscreenGesturesZelvoActions hears.
class TouchscreenGesturesZelvoActions : public ActionMapView<ITouchscreenGesturesZelvoActions> {
public:
    using ActionMapView::ActionMapView;
    // All ten names in this view have spaces between their words, so TapStartPosition looks up
    // "Tap Start Position". TouchscreenMap holds the same ten.
    Ref<InputAction> TapStartPosition() const { return Action("Tap Start Position"); }
    Ref<InputAction> DragCurrentPosition() const { return Action("Drag Current Position"); }
    Ref<InputAction> DragDelta() const { return Action("Drag Delta"); }
    Ref<InputAction> PinchStartPosition() const { return Action("Pinch Start Position"); }
    Ref<InputAction> PinchGap() const { return Action("Pinch Gap"); }
    Ref<InputAction> PinchGapDelta() const { return Action("Pinch Gap Delta"); }
    Ref<InputAction> TwistStartPosition() const { return Action("Twist Start Position"); }
    Ref<InputAction> TwistDeltaRotation() const { return Action("Twist Delta Rotation"); }
    Ref<InputAction> ScreenTouchCount() const { return Action("Screen Touch Count"); }
    Ref<InputAction> SpawnObject() const { return Action("Spawn Object"); }
};

} // namespace Zelvo::XRInteractionKit
