#pragma once

#include "engine/Engine.h"

namespace ZelvoXRLibrarySubmodule::Utils::Time {

using namespace Zelvo;

/// Notices when the date changes, in UTC and in either direction. It checks only once it is asked to, until it is
/// stopped or disabled.
class DateChecker : public Component {
public:
    static void Describe(Type<DateChecker>& type);

    void StartCheckingLoop();
    void StopCheckingLoop() { _checkLoop.Stop(); }
    DateTime GetCurrentTime() const { return App().GetClock().UtcNow(); }

    float checkIntervalSeconds = 30; ///< Scaled, at least 1, and read when the checking starts.
    SceneEvent<> onDayChanged;

private:
    void OnDisable() override { StopCheckingLoop(); }
    Routine CheckEvery(float seconds);

    DateTime _lastKnownTime;
    RoutineHandle _checkLoop;
};

} // namespace ZelvoXRLibrarySubmodule::Utils::Time
