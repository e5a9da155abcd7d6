/*
 * Times how long the target stays within the watcher's band around a stored point, and raises the
 * event once for each stay. The band state comes from the watcher's own checks, so those have to
 * run for the count to mean anything. The stored point takes part in them only while the watcher's
 * usePositionAsSecondTarget is on.
 */
#include "training/watchers/ImmobilityDetectorForPositionWatcher.h"

#include "state/logging/DebugManager.h"

namespace Zelvo::Utils {

void ImmobilityDetectorForPositionWatcher::Describe(Type<ImmobilityDetectorForPositionWatcher>& type) {
    using Self = ImmobilityDetectorForPositionWatcher;
    type.Requires<PositionWatcher>()
        .Field("belowDistanceTimeout", &Self::belowDistanceTimeout)
        .Field("OnBelowDistanceTimeout", &Self::OnBelowDistanceTimeout)
        .Operation("UpdateReferencePositionInPositionWatcher", &Self::UpdateReferencePositionInPositionWatcher);
}

void ImmobilityDetectorForPositionWatcher::OnCreate() {
    _watcher = GetComponent<PositionWatcher>();
    if (!_watcher) DebugManager::LogError("No se encontró un PositionWatcher en el mismo objeto.", Owner());
}

void ImmobilityDetectorForPositionWatcher::OnFrame() {
    if (!_watcher || !_watcher->CanMeasure()) return;
    // The first measurable frame after enabling puts the point on the target, which may have moved
    // in the meantime.
    if (!std::exchange(isInitialized, true)) UpdateReferencePositionInPositionWatcher();
    // Leaving the band counts as movement. With the watcher's default limit of 0.01, a drift of
    // 0.004 per check stays inside at 0.008 and restarts the count at 0.012.
    if (!_watcher->CurrentlyBelow()) {
        RestartCount();
        return UpdateReferencePositionInPositionWatcher();
    }
    _timeBelow += DeltaTime();
    // The flag is set only once the time is reached, because && skips the exchange before that. It
    // then blocks further events until RestartCount.
    if (_timeBelow >= belowDistanceTimeout && !std::exchange(_eventTriggered, true)) OnBelowDistanceTimeout.Invoke();
}

void ImmobilityDetectorForPositionWatcher::OnDisable() {
    RestartCount();
    isInitialized = false;
}

void ImmobilityDetectorForPositionWatcher::UpdateReferencePositionInPositionWatcher() {
    // Needs a watcher with a first target. OnFrame ensures both before it calls this; other
    // callers must do so themselves.
    _watcher->_alternativeSecondPosition = _watcher->FirstTarget()->Position();
}

void ImmobilityDetectorForPositionWatcher::RestartCount() {
    _timeBelow = 0;
    _eventTriggered = false;
}

} // namespace Zelvo::Utils
