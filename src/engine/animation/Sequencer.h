#pragma once

#include "engine/animation/Timeline.h"

namespace Zelvo::Engine {

/// Plays a timeline for its object, in scaled time. At either end it stops and goes back to time 0, leaving the scene
/// as it was at that end. Switching it or its object off stops it without a notification.
class Sequencer : public Component {
public:
    enum class State { Stopped, Playing, Paused };

    static void Describe(Type<Sequencer>& type);

    float Duration() const { return _timeline ? _timeline->Duration() : 0; }
    float Time() const { return _time; }
    /// Clamped to the timeline. It shows with the next frame of play, or with Evaluate.
    void SetTime(float seconds) { _time = seconds > 0 ? std::min(seconds, Duration()) : 0; }
    /// Negative plays backwards, and 0 holds it where it is.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    State GetState() const { return _state; }
    bool IsPlaying() const { return _state == State::Playing; }

    /// Shows the present time without playing.
    void Evaluate();
    /// From the present time. Does nothing without a timeline, while it plays, or while it is switched off.
    void Play();
    void Pause();
    /// Ends a pause, without a notification.
    void Resume();
    void Stop();

    Event<> OnPlayed;
    Event<> OnStopped;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    struct Cue {
        float start = 0, end = 0;
        std::unique_ptr<ClipBehaviour> behaviour;
        bool isEntered = false;
    };

    /// Makes the clips' behaviours, unless they are there.
    void Build();
    void Rewind();
    void Advance();
    void StartClips(float from, float to);

    Ref<Timeline> _timeline;
    bool _playOnStart = false;

    State _state = State::Stopped;
    float _time = 0, _speed = 1;
    float _shownTime = 0;
    /// By start time. Shared, because a behaviour may stop the sequencer that is calling it.
    std::shared_ptr<std::vector<Cue>> _cues;
};

} // namespace Zelvo::Engine
