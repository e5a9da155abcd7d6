/*
 * Advances frame time on the main thread and keeps, under a mutex, the wall clock and stopwatch
 * that other threads read. Once steered, those two follow the real time that Advance adds up, and
 * sleepers are woken by frames.
 */
#include "engine/scene/application/Clock.h"

#include "engine/scene/waiting/Scheduler.h"

#include <algorithm>

namespace Zelvo::Engine {

using FloatSeconds = std::chrono::duration<double>;

// Written so that NaN, like a negative scale, gives 0; 250 gives 100.
void Clock::SetTimeScale(float scale) { _timeScale = scale > 0 ? std::min(scale, 100.0f) : 0; }

DateTime Clock::Now() const {
    const std::scoped_lock lock(_mutex);
    return _steeredStart ? *_steeredStart + TimeSpan::FromSeconds(_steeredUptime) : DateTime::SystemNow();
}

double Clock::Uptime() const {
    const std::scoped_lock lock(_mutex);
    return UptimeWhileLocked();
}

double Clock::UptimeWhileLocked() const {
    return _steeredStart ? _steeredUptime : FloatSeconds(std::chrono::steady_clock::now() - _began).count();
}

bool Clock::SleepUntil(double uptime, std::stop_token stop) const {
    std::unique_lock lock(_mutex);
    const auto hasCome = [&] { return HasCome(uptime, UptimeWhileLocked()); };
    while (!stop.stop_requested() && !hasCome()) {
        // The wait releases the lock. It lasts an hour at most, and the loop then waits again for
        // what is left.
        _moved.wait_for(lock, stop, FloatSeconds(std::min(uptime - UptimeWhileLocked(), 3600.0)), hasCome);
    }
    return !stop.stop_requested();
}

void Clock::Steer(DateTime now) {
    const std::scoped_lock lock(_mutex);
    // Dated back by the uptime so far: steering to 12:00:00 at 5 s stores 11:59:55, and Now reads
    // 12:00:00.
    _steeredStart = now + TimeSpan::FromSeconds(-_steeredUptime);
}

void Clock::Advance(float realSeconds, float gameSeconds) {
    ++_frameCount;
    _realDeltaTime = realSeconds;
    _deltaTime = gameSeconds * _timeScale;
    _realTime += _realDeltaTime;
    _time += _deltaTime;

    const std::scoped_lock lock(_mutex);
    _steeredUptime = _realTime;
    if (_steeredStart) _moved.notify_all();
}

bool Clock::NextPhysicsStep() {
    // Compares against scaled time, so at a time scale of 0 no further steps fall due.
    _isInPhysicsStep = HasCome(_physicsTime + FixedStepSeconds, _time);
    if (_isInPhysicsStep) {
        _physicsTime += FixedStepSeconds;
        ++_physicsStepCount;
    }
    return _isInPhysicsStep;
}

} // namespace Zelvo::Engine
