/*
 * Runs timers of several designs against a simulated clock and checks when they report, with what
 * value, and how they treat pauses, disabling and deactivation. A frame lasts 0.25 seconds, so
 * times that are no multiple of it are reported at the following frame. Build puts the component
 * beside a PausableManager on one object, and PauseFor lets time pass while that object is paused.
 * Events are counted by spies or by the shared Count asset, which Tally raises from within the
 * YAML.
 */
#include "state/pause/PausableManager.h"
#include "training/TrainingTest.h"
#include "training/timers/DateChecker.h"
#include "training/timers/SceneEventLoop.h"
#include "training/timers/TimeTickSystem.h"
#include "training/timers/TimerAids.h"
#include "training/timers/TimerComponents.h"

namespace Zelvo::Testing {
namespace {

using namespace Utils::Timers;

class TimersTest : public TrainingTest {
protected:
    // The result refers to a component of the loaded scene and is valid until another scene
    // replaces it.
    template <class T>
    T& Build(std::string_view components) {
        app.Load(fmt::format("- {{ name: Clock, components: [PausableManager, {}] }}", components));
        return *app.Get<T>("Clock");
    }

    // No frame runs after the pause is lifted, so the caller decides how much time passes next.
    void PauseFor(float seconds) {
        app.Get<Utils::PausableManager>("Clock")->SetPausedTo(true);
        app.RunFor(seconds);
        app.Get<Utils::PausableManager>("Clock")->SetPausedTo(false);
    }

    static inline const std::string Tally = "[{ target: asset:Count, call: ModifyValueBy, with: 1 }]";
};

TEST_F(TimersTest, ATimerCountsThroughAPauseAndIgnoresRequestsWhileOff) {
    Timer& timer = Build<Timer>("Timer: { time: 2, beginAtStart: true, timerEvents: { OnFinished: " + Tally + " } }");
    Spy began(timer.timerEvents.OnBegan), stopped(timer.timerEvents.OnStopped), resumed(timer.timerEvents.OnResumed);
    app.RunFor(1);
    // The timer is already running, so this neither restarts it nor raises OnBegan again.
    timer.Begin();
    PauseFor(5);
    // One second before the pause and 0.75 after it fall one frame short of the 2 seconds.
    app.RunFor(0.75f);
    EXPECT_EQ(Count(), 0);
    app.Step();
    EXPECT_EQ(Count(), 1);
    // A finished timer has nothing to pause, so the single stop and resume counted below come from
    // the first pause.
    PauseFor(1);
    EXPECT_EQ(std::tuple(began.Count(), stopped.Count(), resumed.Count()), std::tuple(1, 1, 1));

    // ResetTimer sets the timer running again. Stop comes while the component is disabled and is
    // ignored, so the full 2 seconds lead to a second finish.
    timer.ResetTimer();
    timer.SetEnabled(false);
    timer.Stop();
    timer.SetEnabled(true);
    app.RunFor(2);
    EXPECT_EQ(Count(), 2);

    timer.Begin();
    // Deactivation drops the count for good, and coming back does not start it again.
    timer.Owner().SetActive(false);
    timer.Owner().SetActive(true);
    app.RunFor(5);
    EXPECT_EQ(Count(), 2);
}

TEST_F(TimersTest, ABackwardTimerTakesUpItsCountWhenItsObjectComesBack) {
    auto& timer = Build<BackwardTimer>("BackwardTimer: { time: 1.1, beginAtStart: true }");
    Spy paused(timer.timerEvents.OnPaused), resumed(timer.timerEvents.OnResumed),
        finished(timer.timerEvents.OnFinished);
    app.Step();
    timer.Owner().SetActive(false);
    app.RunFor(5);
    timer.Owner().SetActive(true);
    app.RunFor(5);
    // One frame has taken 0.25 off 1.1, and the 5 seconds spent inactive take nothing.
    EXPECT_THAT(paused.Values(), ElementsAre(0.85f));
    EXPECT_THAT(resumed.Values(), ElementsAre(0.85f));
    // The remaining 0.85 runs down to 0.1 and would then pass below zero; the value reported is
    // held at 0.
    EXPECT_THAT(finished.Values(), ElementsAre(0));
}

TEST_F(TimersTest, ACountdownTimerFinishesOnceAndAFrameLate) {
    auto& timer = Build<CountdownTimer>("CountdownTimer: { _timeRemaining: 1, _onTimerFinished: " + Tally + " }");
    // Time before StartTimer does not count, however much of it passes.
    app.RunFor(5);
    timer.StartTimer();
    // Four frames use up the second, and the finish is reported by the fifth.
    app.RunFor(1);
    EXPECT_EQ(Count(), 0);
    app.Step();
    EXPECT_EQ(Count(), 1);
    app.RunFor(5);
    EXPECT_EQ(Count(), 1);
}

TEST_F(TimersTest, ACountdownComponentRunsWhileEnabledAndSwitchesItselfOff) {
    auto& timer =
        Build<CountdownTimerComponent>("CountdownTimerComponent: { time: 1, timerEvents: { OnBegan: " + Tally + " } }");
    auto& events = timer.timerEvents;
    Spy updated(events.OnUpdated), paused(events.OnPaused), resumed(events.OnResumed), finished(events.OnFinished);
    app.Step();
    PauseFor(5);
    app.RunFor(5);
    // The list ends at 0 although far more time passes, because the component disables itself on
    // finishing.
    EXPECT_THAT(updated.Values(), ElementsAre(0.75f, 0.5f, 0.25f, 0));
    EXPECT_THAT(paused.Values(), ElementsAre(0.75f));
    EXPECT_THAT(resumed.Values(), ElementsAre(0.75f));
    EXPECT_EQ(finished.Count(), 1);

    timer.Restore();
    timer.SetEnabled(true);
    // OnBegan is raised by enabling the component, without waiting for a frame. The earlier resume
    // after a pause did not count as a beginning.
    EXPECT_EQ(Count(), 2);
}

TEST_F(TimersTest, AnIntervalBeginsAfreshAfterEachReportAndEachPause) {
    auto& timer = Build<CountupTimerComponent>("CountupTimerComponent: { intervalEventDuration: 0.6 }");
    Spy interval(timer.timerEvents.OnInterval);
    app.RunFor(2);
    PauseFor(5);
    app.RunFor(1);
    // The first three frames reach 0.75 and pass 0.6. The next interval starts there and not at
    // 0.6, so it ends at 1.5. The 0.5 gathered before the pause is discarded, which moves the
    // third report from 2.25 to 2.75, and the 5 paused seconds do not appear in the values.
    EXPECT_THAT(interval.Values(), ElementsAre(0.75f, 1.5f, 2.75f));
}

TEST_F(TimersTest, AStopwatchLeavesOutEveryKindOfPause) {
    app.AddAssets("Seconds: FloatVariable");
    auto& list =
        Build<IUBroadcastSystem>("GenericTimer, PauseSimulation, IUBroadcastSystem: { pausableObjects: [., null] }, "
                                 "SetGenericTimerToVariable: { timeVariable: asset:Seconds }");
    app.RunFor(1);
    list.PausePausableObjects({});
    app.RunFor(5);
    EXPECT_EQ(list.ResumePausableObjects({}), 2);
    app.Get<PauseSimulation>("Clock")->SimulationPaused();
    app.RunFor(5);
    app.Get<PauseSimulation>("Clock")->SimulationResumed();
    app.RunFor(1);
    app.Get<SetGenericTimerToVariable>("Clock")->SetTime();
    // Twelve seconds have passed, 5 under each kind of pause, which leaves 1 + 1.
    EXPECT_EQ(app.GetAsset<FloatVariable>("Seconds")->Value(), 2);
}

TEST_F(TimersTest, AVariableIsCountedDownByOneRoutineAtATime) {
    app.AddAssets("Left: IntVariable");
    auto& timer = Build<IntVariableTimer>("IntVariableTimer: { _time: asset:Left, _onTimerFinished: " + Tally + " }");
    Spy left(app.GetAsset<IntVariable>("Left")->OnValueChangedTo);
    // Nothing is left to count, so the finish is raised within the call.
    timer.StartTimer(0);
    EXPECT_EQ(Count(), 1);
    timer.StartTimer(3);
    // The countdown is already running. A second routine beside it would take off two in the next
    // second, and the list below would not stop at 2.
    timer.ResumeTimer();
    app.RunFor(1);
    timer.StopTimer();
    app.RunFor(5);
    EXPECT_THAT(left.Values(), ElementsAre(3, 2));
    // The count goes on from the 2 held in the variable, not from the 3 it was started with.
    timer.ResumeTimer();
    app.RunFor(2);
    EXPECT_THAT(left.Values(), ElementsAre(3, 2, 1, 0));
    EXPECT_EQ(Count(), 2);
}

TEST_F(TimersTest, OnlyTheEnhancedLoopComesBackWithItsObject) {
    auto& loop = Build<SceneEventLoopEnhanced>(
        "SceneEventLoopEnhanced, SceneEventLoop: { loopSeconds: 0.5, sceneEvent: " + Tally + " }");
    Spy raised(loop.sceneEvent);
    app.RunFor(2.25f);
    // The plain loop raises its event at 0.5, 1, 1.5 and 2 seconds. The enhanced one keeps its own
    // interval and reaches two.
    EXPECT_EQ(std::pair(Count(), raised.Count()), std::pair(4, 2));
    // A negative interval makes the loop raise its event every frame, so three steps add three.
    // The plain loop does not survive the deactivation and stays at 4.
    loop.SetLoopSeconds(-1);
    loop.Owner().SetActive(false);
    loop.Owner().SetActive(true);
    app.Step(3);
    loop.SetEnabled(false);
    app.Step(3);
    EXPECT_EQ(std::pair(Count(), raised.Count()), std::pair(4, 5));
}

TEST_F(TimersTest, TicksCarryTheirRemainderAndKeepTheirFirstPace) {
    app.Load("- name: Empty");
    std::vector<double> times;
    Spy ticks(TimeTickSystem::OnTick(), [&](int) { times.push_back(App().GetClock().Time()); });
    TimeTickSystem::Create(0.375f);
    // Ignored, because a tick system exists already; a pace of 10 seconds would give no tick here.
    TimeTickSystem::Create(10);
    app.RunFor(1.5f);
    EXPECT_THAT(ticks.Values(), ElementsAre(1, 2, 3));
    // The time gathered has to exceed 0.375. At 0.5 it does and leaves 0.125; at 0.75 it is
    // exactly 0.375, which is not enough; at 1 it is 0.625 and leaves 0.25, so the next frame
    // ticks again. Dropping the remainder would move the third tick to 1.5.
    EXPECT_THAT(times, ElementsAre(0.5, 1, 1.25));
}

TEST_F(TimersTest, TheDayChangesAtMidnightInUtcAndAlsoBackwards) {
    auto& checker = Build<ZelvoXRLibrarySubmodule::Utils::Time::DateChecker>("DateChecker");
    Spy changed(checker.onDayChanged);
    // This is 23:59:50 on 6 May in UTC. The local date is already the 7th, so a checker using it
    // would see no change.
    App().GetClock().Steer(*DateTime::ParseIso("2024-05-07T01:59:50+02:00"));
    checker.StartCheckingLoop();
    checker.StartCheckingLoop();
    // Midnight passed almost 20 seconds ago, but the loop has not checked again yet. Starting it
    // twice must not bring a second report later.
    app.RunFor(29.75f);
    EXPECT_EQ(changed.Count(), 0);
    app.RunFor(60);
    EXPECT_EQ(changed.Count(), 1);

    for (const bool isEnabled : {true, false}) {
        checker.SetEnabled(isEnabled);
        // Any different date counts as a change, an earlier one too. The second pass goes back
        // another day with the checker disabled, so the count stays at 2.
        App().GetClock().Steer(App().GetClock().Now().AddDays(-1));
        app.RunFor(30);
        EXPECT_EQ(changed.Count(), 2);
    }
}

} // namespace
} // namespace Zelvo::Testing
