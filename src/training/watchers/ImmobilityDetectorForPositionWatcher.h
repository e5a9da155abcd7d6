#pragma once

#include "training/watchers/PositionWatcher.h"

namespace Zelvo::Utils {

/// Raises an event when the first target of the PositionWatcher beside it has stayed in one place for too long.
/// It keeps the watcher's point on the place where the target was last seen moving.
class ImmobilityDetectorForPositionWatcher : public Component {
public:
    static void Describe(Type<ImmobilityDetectorForPositionWatcher>& type);

    void UpdateReferencePositionInPositionWatcher();

    SceneEvent<> OnBelowDistanceTimeout;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void RestartCount();

    float belowDistanceTimeout = 20;
    Ref<PositionWatcher> _watcher;
    float _timeBelow = 0;
    bool _eventTriggered = false, isInitialized = false;
};

} // namespace Zelvo::Utils
