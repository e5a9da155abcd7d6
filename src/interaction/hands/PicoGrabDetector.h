#pragma once

#include "engine/scene/events/Subscriptions.h"
#include "engine/xr/interactors/AimingInteractor.h"
#include "state/variables/StringVariable.h"

namespace Zelvo::XRHands {

/// Makes a pinch of thumb and index finger press the "indexPressed" control of that hand, so that the actions bound to
/// it see a button. It measures only on a Pico headset, or while the headset's name is not known.
class PicoGrabDetector : public Component {
public:
    static void Describe(Type<PicoGrabDetector>& type);

    void DetectGrab();
    /// Does nothing unless it is a change. The actions have seen it by the time OnGrabChanged is raised.
    void TriggerSelectAction(bool isGrabbing);

    /// Not raised when disabling lets go of the control.
    SceneEvent<bool> OnGrabChanged;

private:
    void OnFrame() override;
    void OnDisable() override { Write(false); }
    void Write(bool isGrabbing);

    Ref<Transform> indexPoint, thumbPoint;
    Handedness selectedHand = Handedness::Left;
    float minGrabDistance = 0.025f; ///< A pinch is closer than this, in metres.
    Ref<StringVariable> currentHeadsetName;
    bool prevGrabState = false;
};

/// Has a hand hold its first valid target for as long as a pinch lasts.
class PicoGrabInteractorController : public Component {
public:
    static void Describe(Type<PicoGrabInteractorController>& type);

    void HandleGrabEvent(bool isGrabbing);

private:
    void OnEnable() override;
    void OnDisable() override { _subscriptions.Clear(); }

    Ref<NearFarInteractor> nearFarInteractor;
    Ref<PicoGrabDetector> picoGrabDetector;
    Subscriptions _subscriptions;
};

} // namespace Zelvo::XRHands
