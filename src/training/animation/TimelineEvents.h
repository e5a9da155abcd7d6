#pragma once

#include "engine/animation/Sequencer.h"

namespace Zelvo::Utils::Animation {

/// Tells the scene when a timeline starts and stops, for as long as it exists, enabled or not.
class TimelineEvents : public Component {
public:
    static void Describe(Type<TimelineEvents>& type);

protected:
    void OnCreate() override;

private:
    void HandlePlayed();
    void HandleStopped();

    Ref<Sequencer> _timeline;
    SceneEvent<> _onTimelineStarted, _onTimelineFinished;
};

} // namespace Zelvo::Utils::Animation
