/*
 * Adds simulated devices to the input system and queues values on their controls, so that the rest
 * of the engine reads them as it would real ones. Poses are kept here apart from the devices, so
 * they survive a change between controllers and hands, and Connect hands them to each new device.
 * Buttons go two ways: to the device's controls, and into the finger state from which ReadHands
 * makes the joints that it sends to the OnHandRead listeners.
 */
#include "engine/xr/simulator/XrSimulator.h"

#include "engine/xr/hands/HandTracking.h"
#include "engine/xr/simulator/SimulatedRuntime.h"

namespace Zelvo::Engine {
namespace {

// The head counts as right, so the answer means something for hands only.
Handedness SideOf(BodyPart hand) { return hand == BodyPart::LeftHand ? Handedness::Left : Handedness::Right; }

} // namespace

void XrSimulator::Describe(Type<XrSimulator>& type) {
    type.FrameOrder(FrameOrder)
        .Field("head", &XrSimulator::_head)
        .Field("leftHand", &XrSimulator::_leftHand)
        .Field("rightHand", &XrSimulator::_rightHand)
        .Field("controllerLayout", &XrSimulator::_controllerLayout)
        .Field("usesTrackedHands", &XrSimulator::_usesTrackedHands)
        .Operation("MoveTo", &XrSimulator::MoveTo)
        .Operation("SetButton", &XrSimulator::SetButton)
        .Operation("SetStick", &XrSimulator::SetStick)
        .Operation("SetCurl", &XrSimulator::SetCurl)
        .Operation("UseTrackedHands", &XrSimulator::UseTrackedHands);
}

void XrSimulator::SetPose(BodyPart part, RoomPose pose) {
    // Kept even when the part has no device; Connect queues it once there is one.
    _poses.at(static_cast<std::size_t>(part)) = pose;
    for (const Ref<InputDevice>& device : DevicesOf(part)) {
        if (!device) continue;
        // Every point of a simulated device is in the same place.
        for (InputControl& control : device->Controls()) {
            // The type of the control's present value decides what it gets, so buttons and axes
            // are passed over.
            if (control.Value().Is<Vector3>()) control.Queue(pose.position);
            if (control.Value().Is<Quaternion>()) control.Queue(pose.rotation);
        }
    }
}

void XrSimulator::SetButton(BodyPart hand, SimulatedButton button, bool isDown) {
    // In the order of SimulatedButton. One button feeds several names because layouts differ, and
    // Queue skips those that a device lacks.
    static const std::vector<std::string_view> controls[] = {
        {"trigger", "triggerPressed", "pinchStrengthIndex", "indexPressed"},
        {"grip", "gripPressed"},
        {"primaryButton"},
        {"secondaryButton"},
        {"menu"},
        {"thumbstickClicked"},
    };
    const auto index = static_cast<std::size_t>(button);
    if (index >= std::size(controls)) return;
    for (const std::string_view control : controls[index]) Queue(hand, control, isDown);
    if (button == SimulatedButton::Trigger) FingersOf(hand).isPinching = isDown;
    // Sets all the curls, so it replaces whatever SetCurl gave before, and a release opens the
    // hand fully.
    if (button == SimulatedButton::Grip) FingersOf(hand).curls.fill(isDown ? 1 : 0);
}

void XrSimulator::UseTrackedHands(bool usesHands) {
    // The choice is stored first. On a disabled simulator that is all that happens, and the next
    // OnEnable connects by it.
    if (std::exchange(_usesTrackedHands, usesHands) == usesHands || !IsActiveAndEnabled()) return;
    for (const BodyPart hand : Hands) {
        Disconnect(hand);
        Connect(hand);
    }
}

void XrSimulator::OnCreate() {
    // The described fields only give the start; changing them after this does not move anything.
    _poses = {_head, _leftHand, _rightHand};
    // Ahead of the components that look for the runtime as they are enabled.
    SimulatedRuntime::Get().Start();
}

void XrSimulator::OnEnable() {
    Connect(BodyPart::Head);
    for (const BodyPart hand : Hands) Connect(hand);
}

void XrSimulator::OnDisable() {
    Disconnect(BodyPart::Head);
    for (const BodyPart hand : Hands) Disconnect(hand);
    // OnFrame no longer runs once disabled, so the listeners get empty joints here instead of
    // keeping the last ones.
    ReadHands(false);
}

void XrSimulator::ReadHands(bool areTracked) {
    for (const BodyPart hand : Hands) {
        // With controllers in use the event is still raised in each frame, with empty joints.
        const HandJoints joints = areTracked ? FingersOf(hand).Joints(SideOf(hand), PoseOf(hand)) : HandJoints();
        OnHandRead().InvokeContained(SideOf(hand), joints);
    }
}

void XrSimulator::Connect(BodyPart part) {
    constexpr int PositionAndRotationTracked = 3;
    const Handedness side = SideOf(part);
    if (part == BodyPart::Head) {
        DevicesOf(part) = {Inputs().AddDevice("XRHMD")};
    } else if (_usesTrackedHands) {
        DevicesOf(part) = {Inputs().AddDevice("XRHandDevice", side), Inputs().AddDevice("MetaAimHand", side)};
    } else {
        DevicesOf(part) = {Inputs().AddDevice(_controllerLayout, side)};
    }
    // Must follow the assignments above, since SetPose and Queue find the devices through
    // DevicesOf.
    SetPose(part, PoseOf(part));
    Queue(part, "trackingState", PositionAndRotationTracked);
    Queue(part, "isTracked", true);
}

void XrSimulator::Disconnect(BodyPart part) {
    // Otherwise a pinch or a fist would reappear when hands are next connected.
    FingersOf(part) = {};
    // The list is emptied before the first removal, so code that runs during it finds no device of
    // this part.
    for (const Ref<InputDevice>& device : std::exchange(DevicesOf(part), {})) Inputs().RemoveDevice(device);
}

void XrSimulator::Queue(BodyPart part, std::string_view control, const InputValue& value) {
    for (const Ref<InputDevice>& device : DevicesOf(part)) {
        if (const Ref<InputControl> found = device ? device->FindControl(control) : nullptr) found->Queue(value);
    }
}

} // namespace Zelvo::Engine
