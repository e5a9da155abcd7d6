#pragma once

#include "engine/input/devices/InputDevice.h"

namespace Zelvo::XRInteractionSystem {

/// Raises an event when the headset is put on or taken off. One that is worn from the outset counts as being put on.
/// It warns in every frame in which it cannot tell.
class HMDStateDetector : public Component {
public:
    static void Describe(Type<HMDStateDetector>& type);

    void TryInitializeHeadDevice();
    void CheckHMDWithUserPresence();

    SceneEvent<> OnHMDRemoved, OnHMDActive;

private:
    void OnStart() override { TryInitializeHeadDevice(); }
    void OnFrame() override;

    Ref<InputDevice> headDevice;
    bool currentHMDState = false;
};

} // namespace Zelvo::XRInteractionSystem
