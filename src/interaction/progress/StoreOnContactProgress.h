#pragma once

#include "engine/Engine.h"

namespace Zelvo::XRInteractionKit::Interaction::Interactors {

/// How far a wait has come, in scaled seconds.
struct StoreOnContactProgressInfo {
    /// Of a wait that began at `startTime`. One that is not running has taken no time.
    static StoreOnContactProgressInfo Of(bool isRunning, double startTime, float totalTime) {
        return {isRunning, isRunning ? static_cast<float>(App().GetClock().Time() - startTime) : 0, totalTime};
    }

    float NormalizedProgress() const { return TotalTime > 0 ? Clamp01(ElapsedTime / TotalTime) : 0; }

    bool IsInProgress = false;
    float ElapsedTime = 0, TotalTime = 0;
};

/// What shows the progress of a wait.
class IStoreOnContactProgressReceiver {
public:
    virtual ~IStoreOnContactProgressReceiver() = default;
    /// Seconds, seconds, and their ratio from 0 to 1.
    virtual void UpdateProgress(float elapsedTime, float totalTime, float normalizedProgress) = 0;
};

} // namespace Zelvo::XRInteractionKit::Interaction::Interactors

namespace Zelvo {
using XRInteractionKit::Interaction::Interactors::IStoreOnContactProgressReceiver;
using XRInteractionKit::Interaction::Interactors::StoreOnContactProgressInfo;
} // namespace Zelvo
