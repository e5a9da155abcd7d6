#pragma once

#include "engine/input/InputSystem.h"
#include "engine/xr/simulator/SimulatedHand.h"

namespace Zelvo::Engine {

enum class BodyPart { Head, LeftHand, RightHand };

/// A tracked hand has only the Trigger, which is its pinch, and the Grip, which closes its fist.
enum class SimulatedButton { Trigger, Grip, Primary, Secondary, Menu, StickClick };

/// Stands in for the hardware. While it is enabled there is a headset among the input devices, with either two
/// controllers or two tracked hands. Like the hardware's, its changes take effect with the next input update.
/// It also reads the joints of the hands in each frame, and starts the SimulatedRuntime.
class XrSimulator : public Component {
public:
    static constexpr int FrameOrder = -250;

    static void Describe(Type<XrSimulator>& type);

    const RoomPose& PoseOf(BodyPart part) const { return _poses.at(static_cast<std::size_t>(part)); }
    void SetPose(BodyPart part, RoomPose pose);
    void MoveTo(BodyPart part, Vector3 position) { SetPose(part, {position, PoseOf(part).rotation}); }

    // These three do nothing for the head.
    void SetButton(BodyPart hand, SimulatedButton button, bool isDown);
    void SetStick(BodyPart hand, Vector2 deflection) { Queue(hand, "thumbstick", deflection); }
    /// Shows only while hands are tracked. See HandJoints::Curl.
    void SetCurl(BodyPart hand, Finger finger, float curl) {
        FingersOf(hand).curls.at(static_cast<std::size_t>(finger)) = curl;
    }

    bool UsesTrackedHands() const { return _usesTrackedHands; }
    /// Puts the controllers down, or picks them up. Whatever was pressed is let go.
    void UseTrackedHands(bool usesHands);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override { ReadHands(_usesTrackedHands); }
    void OnDisable() override;

private:
    static constexpr std::array Hands{BodyPart::LeftHand, BodyPart::RightHand};

    std::vector<Ref<InputDevice>>& DevicesOf(BodyPart part) { return _devices.at(static_cast<std::size_t>(part)); }
    SimulatedHand& FingersOf(BodyPart part) { return _fingers.at(static_cast<std::size_t>(part)); }
    void ReadHands(bool areTracked);
    void Connect(BodyPart part);
    void Disconnect(BodyPart part);
    /// To those of the part's devices that have such a control.
    void Queue(BodyPart part, std::string_view control, const InputValue& value);

    // Where the three begin.
    RoomPose _head{{0, 1.7f, 0}}, _leftHand{{-0.2f, 1.2f, 0.3f}}, _rightHand{{0.2f, 1.2f, 0.3f}};
    std::string _controllerLayout = "PICO4TouchController";
    bool _usesTrackedHands = false;

    std::array<RoomPose, 3> _poses;
    std::array<SimulatedHand, 3> _fingers;
    std::array<std::vector<Ref<InputDevice>>, 3> _devices;
};

} // namespace Zelvo::Engine
