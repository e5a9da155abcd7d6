#pragma once

#include "engine/animation/Sequencer.h"
#include "state/pause/IPausableObject.h"
#include "state/variables/FloatVariable.h"

namespace Zelvo::Utils::Animation {

/// Lets scene events scrub a timeline and play it either way, and pauses it with the scene. Times are in seconds.
/// Without a timeline, nothing happens.
class TimelineController : public Component, public IPausableObject {
public:
    static void Describe(Type<TimelineController>& type);

    void SetTimeAndEvaluate(float time);
    /// From 0, the start, to 1, the end.
    void LerpAnimationWithInterpolation(float interpolationValue);

    void PlayFromPoint(float time, bool reverse);
    void PlayFromCurrentTime(bool reverse);
    /// Scrubs back to the start, frame by frame, without playing: no clip starts, and no notification comes.
    void PlayBackwardsFromPoint(float time);
    void PlayReversed() { PlayFromPoint(Duration(), true); }
    void PlayNormal();

    bool IsPaused() const override { return _isPaused; }
    void SetIsPaused(bool isPaused) override { _isPaused = isPaused; }
    void PauseObject() override;
    void ResumeObject() override;

protected:
    void OnValuesEdited() override;

private:
    float Duration() const { return _timeline ? _timeline->Duration() : 0; }
    Routine StepBackwards(float time);

    Ref<Sequencer> _timeline;
    Ref<FloatVariable> currentInterpolation;
    // For an author's preview.
    float currentInterpolationValue = 0;
    float maximumDuration = 0;

    bool _isPaused = false;
};

} // namespace Zelvo::Utils::Animation
