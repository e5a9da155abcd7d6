#pragma once

#include "state/references/ScriptableReference.h"

namespace Zelvo::Utils::Debugging {

/// An on-screen panel with which a tester runs an exercise faster, or stops it.
class TimeScaleControl : public Component {
public:
    static void Describe(Type<TimeScaleControl>& type);

    void SpeedUp() { ChangeBy(1); }
    /// Never below 0.
    void SlowDown() { ChangeBy(-1); }
    void NormalTime() { App().GetClock().SetTimeScale(1); }

private:
    void OnGui() override;
    static void ChangeBy(float step) { App().GetClock().SetTimeScale(App().GetClock().TimeScale() + step); }

    BoolReference _isActive;
};

} // namespace Zelvo::Utils::Debugging
