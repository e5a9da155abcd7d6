/*
 * Compares the date at each check with the date at the check before, and raises an event when they
 * differ.
 */
#include "training/timers/DateChecker.h"

namespace ZelvoXRLibrarySubmodule::Utils::Time {

void DateChecker::Describe(Type<DateChecker>& type) {
    type.Field("checkIntervalSeconds", &DateChecker::checkIntervalSeconds)
        .Field("onDayChanged", &DateChecker::onDayChanged)
        .Operation("StartCheckingLoop", &DateChecker::StartCheckingLoop)
        .Operation("StopCheckingLoop", &DateChecker::StopCheckingLoop);
}

void DateChecker::StartCheckingLoop() {
    // Stopping first means that a second start replaces the running loop instead of adding
    // another.
    StopCheckingLoop();
    _lastKnownTime = GetCurrentTime();
    _checkLoop = StartRoutine(CheckEvery(std::max(1.0f, checkIntervalSeconds)));
}

Routine DateChecker::CheckEvery(float seconds) {
    while (true) {
        co_await Seconds(seconds);
        // The new time is stored before the event. A step from 23:59:50 to 00:00:20 raises it, and
        // a jump over several days raises it once.
        const DateTime before = std::exchange(_lastKnownTime, GetCurrentTime());
        if (before.Date() != _lastKnownTime.Date()) onDayChanged.Invoke();
    }
}

} // namespace ZelvoXRLibrarySubmodule::Utils::Time
