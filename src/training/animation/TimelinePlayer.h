#pragma once

#include "engine/animation/Sequencer.h"

namespace Zelvo::Utils::Animation {

/// Plays a timeline from a point at a chosen speed. At the default of 0, that holds it there.
class TimelinePlayer : public Component {
public:
    static void Describe(Type<TimelinePlayer>& type);

    /// Counts from the next PlayAtPoint.
    void SlowFactor(float value) { _slowFactor = value; }
    void PlayAtPoint(float time);
    void Pause();

private:
    Ref<Sequencer> _timeline;
    float _slowFactor = 0;
};

} // namespace Zelvo::Utils::Animation
