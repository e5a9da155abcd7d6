#pragma once

#include "engine/ui/events/Keys.h"
#include "engine/xr/simulator/XrSimulator.h"

namespace Zelvo::Engine {

/// Works the XrSimulator beside it from the keyboard, except while an input field is taking the keys.
///
///     1 2 3     choose the head, the left hand or the right hand     H     tracked hands or controllers
///     W A S D   move it along the room's floor; Q and E, down and up
///     arrows    turn it
///     F G       hold its trigger, its grip        Z X   its two buttons        I J K L   push its stick
///
/// A hand keeps what it is pressing when another part is chosen, so that both hands can hold something.
class SimulatorKeys : public Component {
public:
    static constexpr int FrameOrder = -300;

    static void Describe(Type<SimulatorKeys>& type);

    BodyPart chosen = BodyPart::RightHand;
    float metresPerSecond = 0.5f, degreesPerSecond = 60; ///< In real time, so that they work in a pause.

protected:
    void OnEnable() override { Keys::Current().OnChanged.Add(this, &SimulatorKeys::HandleKey); }
    void OnDisable() override { Keys::Current().OnChanged.Remove(this, &SimulatorKeys::HandleKey); }
    void OnFrame() override;

private:
    void HandleKey(Key key, bool isDown);
};

} // namespace Zelvo::Engine
