/*
 * Turns the keyboard into calls on the XrSimulator. Buttons, stick and choices follow key events
 * in HandleKey, while movement and turning are read from the held keys in OnFrame, scaled by the
 * time passed. Both act on the chosen part.
 */
#include "engine/xr/simulator/SimulatorKeys.h"

#include "engine/ui/events/EventSystem.h"

namespace Zelvo::Engine {
namespace {

/// A frame that stalls must not throw the hand past what it was reaching for.
constexpr float LongestStepSeconds = 0.1f;

// Gives -1, 0 or 1; both keys together cancel out.
float Axis(Key negative, Key positive) {
    const Keys& keys = Keys::Current();
    return (keys.IsDown(positive) ? 1.0f : 0.0f) - (keys.IsDown(negative) ? 1.0f : 0.0f);
}

} // namespace

void SimulatorKeys::Describe(Type<SimulatorKeys>& type) {
    type.Requires<XrSimulator>()
        .FrameOrder(FrameOrder)
        .Field("chosen", &SimulatorKeys::chosen)
        .Field("metresPerSecond", &SimulatorKeys::metresPerSecond)
        .Field("degreesPerSecond", &SimulatorKeys::degreesPerSecond);
}

void SimulatorKeys::HandleKey(Key key, bool isDown) {
    // Only presses are dropped while typing. A release still goes through, or a button held when
    // the typing began would stay down.
    if (isDown && EventSystem::Current().IsTyping()) return;
    XrSimulator& simulator = *GetComponent<XrSimulator>();
    switch (key) {
    case Key::F: return simulator.SetButton(chosen, SimulatedButton::Trigger, isDown);
    case Key::G: return simulator.SetButton(chosen, SimulatedButton::Grip, isDown);
    case Key::Z: return simulator.SetButton(chosen, SimulatedButton::Primary, isDown);
    case Key::X: return simulator.SetButton(chosen, SimulatedButton::Secondary, isDown);
    case Key::I:
    case Key::J:
    case Key::K:
    case Key::L: return simulator.SetStick(chosen, Normalized(Vector2(Axis(Key::J, Key::L), Axis(Key::K, Key::I))));
    default: break;
    }
    if (!isDown) return;
    if (key == Key::Digit1) chosen = BodyPart::Head;
    if (key == Key::Digit2) chosen = BodyPart::LeftHand;
    if (key == Key::Digit3) chosen = BodyPart::RightHand;
    if (key == Key::H) simulator.UseTrackedHands(!simulator.UsesTrackedHands());
}

void SimulatorKeys::OnFrame() {
    const Vector3 move(Axis(Key::A, Key::D), Axis(Key::Q, Key::E), Axis(Key::S, Key::W));
    const float pitch = Axis(Key::UpArrow, Key::DownArrow), yaw = Axis(Key::LeftArrow, Key::RightArrow);
    if ((move == Vector3() && pitch == 0 && yaw == 0) || EventSystem::Current().IsTyping()) return;

    XrSimulator& simulator = *GetComponent<XrSimulator>();
    // At 0.5 metres per second, a stall of 2 seconds moves the part 0.05 metres, not 1.
    const float seconds = std::min(App().GetClock().RealDeltaTime(), LongestStepSeconds);
    const float degrees = degreesPerSecond * seconds;
    RoomPose pose = simulator.PoseOf(chosen);
    pose.position += move * metresPerSecond * seconds;
    // Yaw is applied from the left, about the room's vertical, and pitch from the right, about the
    // part's own axis. So a part that starts without roll gains none.
    pose.rotation = AngleAxis(yaw * degrees, WorldUp) * pose.rotation * AngleAxis(pitch * degrees, WorldRight);
    simulator.SetPose(chosen, pose);
    // SetPose only queues its values. This applies them now instead of at the next regular update.
    Inputs().Update();
}

} // namespace Zelvo::Engine
