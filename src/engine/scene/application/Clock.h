#pragma once

#include "base/time/DateTime.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <stop_token>

namespace Zelvo::Engine {

/// Frame time and wall time, in seconds. Frame time is constant within a frame, and for the main thread only.
class Clock {
public:
    std::int64_t FrameCount() const { return _frameCount; }
    /// Scaled, since the application began.
    double Time() const { return _time; }
    double TimeSinceSceneLoad() const { return _time - _sceneLoadTime; }
    /// Scaled. During a physics step it is the fixed step.
    float DeltaTime() const { return _isInPhysicsStep ? FixedStepSeconds : _deltaTime; }
    /// Unscaled, since the application began.
    double RealTime() const { return _realTime; }
    float RealDeltaTime() const { return _realDeltaTime; }

    float TimeScale() const { return _timeScale; }
    /// Clamped to 0..100; it takes effect with the next frame. Frames go on at 0.
    void SetTimeScale(float scale);
    /// Scaled seconds between physics steps, fifty to a second of game time.
    float FixedStep() const { return FixedStepSeconds; }

    // The rest may be called from any thread.

    /// The local date and time, with the zone's offset.
    DateTime Now() const;
    DateTime UtcNow() const { return Now().ToUtc(); }
    /// Seconds on a stopwatch that also runs within a frame.
    double Uptime() const;
    /// Blocks a background thread until Uptime reaches `uptime`. False when it was asked to stop instead.
    bool SleepUntil(double uptime, std::stop_token stop) const;

    /// Sets the wall clock and its zone. From then on Now and Uptime move only with the frames, never on their own.
    void Steer(DateTime now);

private:
    friend class Application;
    friend class SceneManager;
    friend class Scheduler;

    void Advance(float realSeconds, float gameSeconds);
    /// Enters the next physics step that is due, or leaves the last.
    bool NextPhysicsStep();
    double UptimeWhileLocked() const;

    std::int64_t _frameCount = 0;
    std::int64_t _physicsStepCount = 0; ///< Of the step under way, or else of the last.
    double _time = 0, _realTime = 0, _physicsTime = 0, _sceneLoadTime = 0;
    static constexpr float FixedStepSeconds = 0.02f;

    float _deltaTime = 0, _realDeltaTime = 0, _timeScale = 1;
    bool _isInPhysicsStep = false;

    mutable std::mutex _mutex;
    mutable std::condition_variable_any _moved;
    std::chrono::steady_clock::time_point _began = std::chrono::steady_clock::now();
    std::optional<DateTime> _steeredStart; ///< What the steered wall clock reads at an Uptime of 0.
    double _steeredUptime = 0;
};

} // namespace Zelvo::Engine
