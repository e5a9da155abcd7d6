#include "engine/xr/simulator/XrSimulator.h"

namespace Zelvo::Engine {

void RoomPose::Describe(Type<RoomPose>& type) {
    type.Field("position", &RoomPose::position).Field("rotation", &RoomPose::rotation);
}

void XrSimulator::Describe(Type<XrSimulator>& type) {
    type.Field("head", &XrSimulator::_head)
        .Field("leftHand", &XrSimulator::_leftHand)
        .Field("rightHand", &XrSimulator::_rightHand)
        .Field("controllerLayout", &XrSimulator::_controllerLayout)
        .Field("usesTrackedHands", &XrSimulator::_usesTrackedHands)
        .Operation("MoveTo", &XrSimulator::MoveTo)
        .Operation("SetButton", &XrSimulator::SetButton)
        .Operation("SetStick", &XrSimulator::SetStick)
        .Operation("UseTrackedHands", &XrSimulator::UseTrackedHands);
}

void XrSimulator::SetPose(BodyPart part, RoomPose pose) {
    _poses.at(static_cast<std::size_t>(part)) = pose;
    for (const Ref<InputDevice>& device : DevicesOf(part)) {
        if (!device) continue;
        // Every point of a simulated device is in the same place.
        for (InputControl& control : device->Controls()) {
            if (control.Value().Is<Vector3>()) control.Queue(pose.position);
            if (control.Value().Is<Quaternion>()) control.Queue(pose.rotation);
        }
    }
}

void XrSimulator::SetButton(BodyPart hand, SimulatedButton button, bool isDown) {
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
}

void XrSimulator::UseTrackedHands(bool usesHands) {
    if (std::exchange(_usesTrackedHands, usesHands) == usesHands || !IsActiveAndEnabled()) return;
    for (const BodyPart hand : Hands) {
        Disconnect(hand);
        Connect(hand);
    }
}

void XrSimulator::OnCreate() { _poses = {_head, _leftHand, _rightHand}; }

void XrSimulator::OnEnable() {
    Connect(BodyPart::Head);
    for (const BodyPart hand : Hands) Connect(hand);
}

void XrSimulator::OnDisable() {
    Disconnect(BodyPart::Head);
    for (const BodyPart hand : Hands) Disconnect(hand);
}

void XrSimulator::Connect(BodyPart part) {
    constexpr int PositionAndRotationTracked = 3;
    const Handedness side = part == BodyPart::LeftHand ? Handedness::Left : Handedness::Right;
    if (part == BodyPart::Head) {
        DevicesOf(part) = {Inputs().AddDevice("XRHMD")};
    } else if (_usesTrackedHands) {
        DevicesOf(part) = {Inputs().AddDevice("XRHandDevice", side), Inputs().AddDevice("MetaAimHand", side)};
    } else {
        DevicesOf(part) = {Inputs().AddDevice(_controllerLayout, side)};
    }
    SetPose(part, PoseOf(part));
    Queue(part, "trackingState", PositionAndRotationTracked);
    Queue(part, "isTracked", true);
}

void XrSimulator::Disconnect(BodyPart part) {
    for (const Ref<InputDevice>& device : std::exchange(DevicesOf(part), {})) Inputs().RemoveDevice(device);
}

void XrSimulator::Queue(BodyPart part, std::string_view control, const InputValue& value) {
    for (const Ref<InputDevice>& device : DevicesOf(part)) {
        if (const Ref<InputControl> found = device ? device->FindControl(control) : nullptr) found->Queue(value);
    }
}

} // namespace Zelvo::Engine
