/*
 * Counts ticks for the whole application: Create makes an object whose component adds up frame
 * time and raises the shared event when a period has passed.
 */
#include "training/timers/TimeTickSystem.h"

namespace Zelvo::Utils::Timers {

namespace {

// Kept apart from the component, so the listeners and the tick number outlast the object that
// drives them.
struct Ticks {
    Event<int> OnTick;
    float _tickTime = 0;
    int _tick = 0;
    Ref<SceneObject> host;
};

} // namespace

void TimeTickSystem::Create(float tickTime) {
    Ticks& ticks = App().Shared<Ticks>();
    // A later call with another tick time leaves the current one unchanged while the host exists.
    if (ticks.host) return;
    ticks._tickTime = tickTime;
    ticks.host = SceneObject::Create("TimeTickSystem");
    ticks.host->AddComponent<TimeTickSystemObject>();
}

Event<int>& TimeTickSystem::OnTick() { return App().Shared<Ticks>().OnTick; }

void TimeTickSystem::TimeTickSystemObject::OnFrame() {
    Ticks& ticks = App().Shared<Ticks>();
    _tickTimer += DeltaTime();
    if (_tickTimer <= ticks._tickTime) return;
    // Subtracting keeps the remainder: with a tick time of 0.2, a timer at 0.25 carries 0.05 over.
    // After a long frame, the ticks owed follow one per frame.
    _tickTimer -= ticks._tickTime;
    ticks._tick = WrappingAdd(ticks._tick, 1);
    ticks.OnTick.Invoke(ticks._tick);
}

} // namespace Zelvo::Utils::Timers
