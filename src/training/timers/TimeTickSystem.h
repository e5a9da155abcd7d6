#pragma once

#include "engine/Engine.h"

namespace Zelvo::Utils::Timers {

/// The application's one source of numbered ticks, in scaled time and at most one a frame.
class TimeTickSystem {
public:
    /// Drives the ticks from the object that Create makes.
    class TimeTickSystemObject : public Component {
        void OnFrame() override;

        float _tickTimer = 0;
    };

    /// Does nothing while the object of an earlier call exists. That ends with its scene; the numbering goes on.
    static void Create(float tickTime);
    /// The first tick is 1.
    static Event<int>& OnTick();
};

} // namespace Zelvo::Utils::Timers
