#pragma once

#include "interaction/contact/XRContactToolReceiver.h"
#include "interaction/progress/ProgressFeedback.h"
#include "state/variables/BoolVariable.h"

namespace Zelvo::XRInteractionKit::ContactTool {

/// Activates its receiver once a tool has touched it for long enough. Times are in scaled seconds.
class XRContactToolReceiverDelayed : public ReceiverCompanion {
public:
    static void Describe(Type<XRContactToolReceiverDelayed>& type);

    float ActivationDelay() const { return _activationDelay; }
    /// May be none. It is asked only when a tool enters.
    Ref<BoolVariable> HandTrackingCondition() const { return _handTrackingCondition; }
    bool ShouldActivateWithDelay() const { return !_handTrackingCondition || _handTrackingCondition->Value(); }
    bool IsDelayActive() const { return _isDelayActive; }
    double DelayStartTime() const { return _delayStartTime; }

    void CancelDelay();
    void HandleContactEnter(const XRActionEventArgs& args) override;
    void HandleContactExit(const XRActionEventArgs&) override { CancelDelay(); }

private:
    void OnCreate() override;
    void OnDisable() override;
    Routine ActivateAfterDelay();

    float _activationDelay = 2;
    Ref<BoolVariable> _handTrackingCondition;
    RoutineHandle _delayRoutine;
    bool _isDelayActive = false;
    double _delayStartTime = 0;
};

/// Shows the progress of a delayed activation.
class XRContactToolReceiverDelayedFeedback : public ProgressFeedback {
public:
    static void Describe(Type<XRContactToolReceiverDelayedFeedback>& type);

    XRContactToolReceiverDelayedFeedback();

private:
    void OnCreate() override;
    std::optional<StoreOnContactProgressInfo> Progress() override;

    Ref<XRContactToolReceiverDelayed> contactToolReceiverDelayed; ///< None for the one on its own object.
};

} // namespace Zelvo::XRInteractionKit::ContactTool
