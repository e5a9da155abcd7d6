/*
 * Ties the actions of the nine maps in the default input asset to listener methods. The
 * constructor first parses the JSON into an asset, then gives it to a helper for each map along
 * with the map's name. Each helper adds a table that pairs action names with member pointers, and
 * the result is stored in the member from which the class later makes its typed view. Because the
 * pairing goes by text, the names must agree with both the JSON and the views.
 */
#include "xr/input/ZelvoXRDefaultInputActions.h"

namespace Zelvo::XRInteractionKit {
namespace {

MapCallbacks<IXRHeadZelvoActions> HeadMap(const ActionAsset& asset, std::string_view name) {
    using I = IXRHeadZelvoActions;
    // The member pointers name pure virtual methods, and a call through one reaches the override
    // in the actual listener.
    return {asset,
            name,
            {
                {"Position", &I::OnPosition},
                {"Rotation", &I::OnRotation},
                {"Is Tracked", &I::OnIsTracked},
                {"Tracking State", &I::OnTrackingState},
                {"Eye Gaze Position", &I::OnEyeGazePosition},
                {"Eye Gaze Rotation", &I::OnEyeGazeRotation},
                {"Eye Gaze Is Tracked", &I::OnEyeGazeIsTracked},
                {"Eye Gaze Tracking State", &I::OnEyeGazeTrackingState},
            }};
}

// Side cannot be deduced from the arguments, so a call has to name it, as in
// HandMap<Handedness::Left>. Both hands then share one table.
template <Handedness Side>
MapCallbacks<IXRHandZelvoActions<Side>> HandMap(const ActionAsset& asset, std::string_view name) {
    using I = IXRHandZelvoActions<Side>;
    // The names are lookup keys and keep their uneven spelling: PositionController is one word,
    // but Tracking State Controller is three.
    return {asset,
            name,
            {
                {"Position", &I::OnPosition},
                {"PositionController", &I::OnPositionController},
                {"Rotation", &I::OnRotation},
                {"RotationController", &I::OnRotationController},
                {"Is Tracked", &I::OnIsTracked},
                {"Tracking State", &I::OnTrackingState},
                {"Tracking State Controller", &I::OnTrackingStateController},
                {"Haptic Device", &I::OnHapticDevice},
                {"Aim Position", &I::OnAimPosition},
                {"Aim Rotation", &I::OnAimRotation},
                {"Aim Flags", &I::OnAimFlags},
                {"Pinch Position", &I::OnPinchPosition},
                {"Poke Position", &I::OnPokePosition},
                {"Poke Rotation", &I::OnPokeRotation},
                {"Grip Position", &I::OnGripPosition},
                {"Grip Rotation", &I::OnGripRotation},
                {"Thumbstick", &I::OnThumbstick},
                {"SupervisorUI", &I::OnSupervisorUI},
                {"GuidedMode", &I::OnGuidedMode},
            }};
}

template <Handedness Side>
MapCallbacks<IXRHandInteractionZelvoActions<Side>> HandInteractionMap(const ActionAsset& asset, std::string_view name) {
    using I = IXRHandInteractionZelvoActions<Side>;
    // Select and Select Value need a row each. Swapping their pointers would still compile, as all
    // the callbacks here have the same signature.
    return {asset,
            name,
            {
                {"Select", &I::OnSelect},
                {"Select Value", &I::OnSelectValue},
                {"Activate", &I::OnActivate},
                {"Activate Value", &I::OnActivateValue},
                {"UI Press", &I::OnUIPress},
                {"UI Press Value", &I::OnUIPressValue},
                {"UI Scroll", &I::OnUIScroll},
                {"Translate Manipulation", &I::OnTranslateManipulation},
                {"Rotate Manipulation", &I::OnRotateManipulation},
                {"Directional Manipulation", &I::OnDirectionalManipulation},
                {"Scale Toggle", &I::OnScaleToggle},
                {"Scale Over Time", &I::OnScaleOverTime},
            }};
}

template <Handedness Side>
MapCallbacks<IXRHandLocomotionZelvoActions<Side>> HandLocomotionMap(const ActionAsset& asset, std::string_view name) {
    using I = IXRHandLocomotionZelvoActions<Side>;
    // The seven rows cover the seven callbacks of the interface. If a row were left out, listeners
    // would still have to implement its callback, but this table would no longer lead to it.
    return {asset,
            name,
            {
                {"Teleport", &I::OnTeleport},
                {"Teleport Mode", &I::OnTeleportMode},
                {"Teleport Mode Cancel", &I::OnTeleportModeCancel},
                {"Turn", &I::OnTurn},
                {"Snap Turn", &I::OnSnapTurn},
                {"Move", &I::OnMove},
                {"Grab Move", &I::OnGrabMove},
            }};
}

// There is one UI map for both hands, so this helper needs no Side.
MapCallbacks<IXRUIZelvoActions> UiMap(const ActionAsset& asset, std::string_view name) {
    using I = IXRUIZelvoActions;
    return {asset,
            name,
            {
                {"Navigate", &I::OnNavigate},
                {"Submit", &I::OnSubmit},
                {"Cancel", &I::OnCancel},
                {"Point", &I::OnPoint},
                {"Click", &I::OnClick},
                {"ScrollWheel", &I::OnScrollWheel},
                {"MiddleClick", &I::OnMiddleClick},
                {"RightClick", &I::OnRightClick},
            }};
}

MapCallbacks<ITouchscreenGesturesZelvoActions> TouchscreenMap(const ActionAsset& asset, std::string_view name) {
    using I = ITouchscreenGesturesZelvoActions;
    // A start position and the change that follows it are separate rows, so each reaches its own
    // callback.
    return {asset,
            name,
            {
                {"Tap Start Position", &I::OnTapStartPosition},
                {"Drag Current Position", &I::OnDragCurrentPosition},
                {"Drag Delta", &I::OnDragDelta},
                {"Pinch Start Position", &I::OnPinchStartPosition},
                {"Pinch Gap", &I::OnPinchGap},
                {"Pinch Gap Delta", &I::OnPinchGapDelta},
                {"Twist Start Position", &I::OnTwistStartPosition},
                {"Twist Delta Rotation", &I::OnTwistDeltaRotation},
                {"Screen Touch Count", &I::OnScreenTouchCount},
                {"Spawn Object", &I::OnSpawnObject},
            }};
}

} // namespace

// Members are initialised in the order in which the class declares them, not in the order of this
// list. _owned is declared first, so GetAsset already has the asset when the helpers run. If a
// later map throws, the members built so far are destroyed, and ~OwnedAsset destroys the asset
// with them. Normal destruction runs in reverse order, so the asset outlasts the callbacks made
// from it. Moving _owned down in the class would break both.
ZelvoXRDefaultInputActions::ZelvoXRDefaultInputActions(std::string_view text)
    : _owned{ActionAsset::FromJson(text)},
      _head(HeadMap(*GetAsset(), "XR Head Zelvo")),
      _left(HandMap<Handedness::Left>(*GetAsset(), "XR Left Zelvo")),
      _leftInteraction(HandInteractionMap<Handedness::Left>(*GetAsset(), "XR Left Interaction Zelvo")),
      _leftLocomotion(HandLocomotionMap<Handedness::Left>(*GetAsset(), "XR Left Locomotion Zelvo")),
      _right(HandMap<Handedness::Right>(*GetAsset(), "XR Right Zelvo")),
      _rightInteraction(HandInteractionMap<Handedness::Right>(*GetAsset(), "XR Right Interaction Zelvo")),
      _rightLocomotion(HandLocomotionMap<Handedness::Right>(*GetAsset(), "XR Right Locomotion Zelvo")),
      _ui(UiMap(*GetAsset(), "XR UI Zelvo")),
      _touchscreen(TouchscreenMap(*GetAsset(), "Touchscreen Gestures Zelvo")) {}

} // namespace Zelvo::XRInteractionKit
