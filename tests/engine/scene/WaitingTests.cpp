/*
 * Runs routines, async values, delayed calls and pool work under a steered clock, and checks what
 * resumes, what is cancelled and in which order. Worker and Stepper supply the coroutines, which
 * leave their traces in the Journal; each Take empties it, so an expectation covers only what
 * happened since the one before. Tests that involve other threads wait for a condition with
 * app.Await, because a fixed number of steps would not tell when a thread has finished.
 */
#include "Probes.h"
#include "base/ScopeExit.h"

#include <future>
#include <mutex>
#include <optional>
#include <thread>

namespace Zelvo::Testing {
namespace {

using Waiting = EngineTest;

class Worker : public Component {
public:
    // The name is taken by value because the coroutine's frame must keep it across the wait. The
    // scope guard also runs when the frame is destroyed early, so "left" without "woke" means that
    // the routine was stopped while waiting.
    Routine Nap(std::string name, float seconds) {
        const ScopeExit leaving([&] { Journal::Note(name + " left"); });
        co_await Seconds(seconds);
        Journal::Note(name + " woke");
    }

    // Goes on however the other routine ended: the tests below release it by stopping that routine
    // and by letting it throw.
    Routine After(RoutineHandle other) {
        co_await other;
        Journal::Note("released");
    }

    // The exception from Fail surfaces at the second await, which ends this routine before its
    // last line.
    Routine Outer() {
        co_await Nap("inner", 1);
        co_await Fail();
        Journal::Note("unreachable");
    }

    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("on purpose");
    }

    // StopAllRoutines cannot end a coroutine in the middle of its own code, so the line after it
    // still runs and the next wait is where the routine ends.
    Routine StopSelf() {
        co_await NextFrame();
        StopAllRoutines();
        Journal::Note("went on");
        co_await NextFrame();
        Journal::Note("unreachable");
    }

    // co_await binds tighter than the plus, so _addend is added to the awaited value: 41 gives 42.
    // It is read after the wait, when this worker must still exist.
    OwnedAsync<int> Add(Async<int> input) {
        const ScopeExit leaving([this] { Journal::Note(Name() + " left"); });
        co_return co_await input + _addend;
    }

    /// Not a member coroutine, so the worker that it is given does not own it.
    static Async<> Errand(Ref<Worker> worker, Async<int> input) {
        // The name is copied before the wait, since the worker may be gone once the input arrives.
        const std::string name = worker->Name();
        Journal::Note(name + " sent " + ToText(co_await input) + (worker ? "" : " after it died"));
    }

    void Tick() { Journal::Note("tick " + ToText(App().GetClock().Time())); }

private:
    int _addend = 1;
};

/// Counts the physics steps, and waits for the next one from within the first.
class Stepper : public Component {
public:
    Routine WaitForTheNextStep() {
        // The first step has already been counted, so this is 1. Resuming within the same step
        // would note "waited 0"; resuming in the second gives 2 - 1.
        const int began = _steps;
        co_await NextPhysicsStep();
        Journal::Note("waited " + ToText(_steps - began));
    }

protected:
    void OnPhysicsStep() override {
        if (++_steps == 1) StartRoutine(WaitForTheNextStep());
    }

private:
    int _steps = 0;
};

TEST_F(Waiting, AWaitBegunInAPhysicsStepLastsUntilTheNext) {
    Make<Stepper>("Stepper");
    // The time must span at least two physics steps, one to start the routine and one to release
    // it.
    app.RunFor(0.1f);
    EXPECT_EQ(Journal::Take(), "waited 1");
}

TEST_F(Waiting, ARoutineSurvivesDisablingButNotDeactivation) {
    const auto worker = Make<Worker>("Worker"), watcher = Make<Worker>("Watcher");
    worker->StartRoutine(worker->Nap("short", 1));
    // The watcher sits on an object of its own, so deactivating the worker leaves it running to
    // report the release.
    watcher->StartRoutine(watcher->After(worker->StartRoutine(worker->Nap("long", 9))));

    worker->SetEnabled(false);
    app.RunFor(1);
    EXPECT_EQ(Journal::Take(), "short woke, short left");

    // The long nap has most of its 9 seconds left, so it is stopped and leaves without waking.
    worker->Owner().SetActive(false);
    app.Step();
    EXPECT_EQ(Journal::Take(), "long left, released");
    // On an inactive object the start is refused, and the handle that comes back is not running.
    EXPECT_FALSE(worker->StartRoutine(worker->Nap("refused", 0)).IsRunning());
}

TEST_F(Waiting, ANestedRoutineFailsItsCallerAndReleasesItsWaiters) {
    const auto worker = Make<Worker>("Worker");
    worker->StartRoutine(worker->After(worker->StartRoutine(worker->Outer())));
    // One second for the nap and a frame for the failure fit well within two.
    app.RunFor(2);

    EXPECT_EQ(Journal::Take(), "inner woke, inner left, released");
    // The exception is reported once, under the worker's name; the routine that waited on the
    // handle does not get it.
    EXPECT_THAT(app.TakeExceptions(), ElementsAre(HasSubstr("on purpose at Worker")));
}

TEST_F(Waiting, ARoutineThatStopsItselfEndsAtItsNextWait) {
    const auto worker = Make<Worker>("Worker");
    const RoutineHandle handle = worker->StartRoutine(worker->StopSelf());
    // Three steps are more than the two waits need, so a routine that was wrongly kept would have
    // noted "unreachable".
    app.Step(3);

    EXPECT_EQ(Journal::Take(), "went on");
    EXPECT_FALSE(handle.IsRunning());
}

Async<> NoteAfterARealSecond() {
    co_await RealSeconds(1);
    Journal::Note("real");
}

TEST_F(Waiting, OnlyRealWaitsGoOnWhileTimeStandsStill) {
    const auto worker = Make<Worker>("Worker");
    worker->StartRoutine(worker->Nap("scaled", 1));
    // The result is dropped, and the coroutine still runs to its end without a component to own
    // it.
    NoteAfterARealSecond();
    App().GetClock().SetTimeScale(0);
    app.RunFor(2);

    // The scaled nap is still suspended rather than stopped, so it has not even noted that it
    // left.
    EXPECT_EQ(Journal::Take(), "real");
}

TEST_F(Waiting, AnAsyncNeverResumesInADestroyedComponent) {
    const Completion<int> input;
    const auto doomed = Make<Worker>("Doomed"), spared = Make<Worker>("Spared");
    const Async<int> orphan = doomed->Add(input.Awaitable()), sum = spared->Add(input.Awaitable());
    // This one belongs to the spared worker but waits on work of the doomed one, so it must end by
    // cancellation instead of hanging.
    const Async<int> dependent = spared->Add(orphan);

    Destroy(doomed->Owner());
    app.Step();
    // The frame is unwound with its component, before the input is resolved.
    EXPECT_EQ(Journal::Take(), "Doomed left");

    input.Resolve(41);
    EXPECT_EQ(app.Await(sum), 42);
    EXPECT_THROW(app.Await(dependent), Cancelled);
}

TEST_F(Waiting, AStaticAsyncFinishesThoughTheComponentThatItWasGivenDies) {
    const Completion<int> input;
    const auto worker = Make<Worker>("Worker");
    const Async<> errand = Worker::Errand(worker, input.Awaitable());
    Destroy(worker->Owner());
    app.Step();

    input.Resolve(7);
    EXPECT_NO_THROW(app.Await(errand));
    EXPECT_EQ(Journal::Take(), "Worker sent 7 after it died");
}

/// Awaits the same work twice, through an Async of its own each time.
Async<std::vector<std::string>> AwaitTwice(Completion<std::string> done) {
    // The parameter is a copy that shares its state with the caller's completion, so resolving the
    // caller's releases this wait.
    std::string first = co_await done.Awaitable();
    std::string second = co_await done.Awaitable();
    co_return std::vector{std::move(first), std::move(second)};
}

TEST_F(Waiting, AwaitingACompletionAgainGivesItsValueAgain) {
    const std::string text = "a long text that a copy would have to allocate for";
    const Completion<std::string> done;
    const Async<std::vector<std::string>> both = AwaitTwice(done);
    // An await that moved the value out of the completion could leave the second string, or the
    // later await on the finished completion, without the text.
    done.Resolve(text);
    EXPECT_THAT(app.Await(both), ElementsAre(text, text));
    EXPECT_EQ(app.Await(done.Awaitable()), text);
}

TEST_F(Waiting, AMovedFromAsyncMayBeCopiedAndGivenNewWork) {
    Async<int> work = OnWorker([] { return 3; });
    const Async<int> kept = std::move(work);
    Async<int> copy = work; // NOLINT(bugprone-use-after-move): what is left may be copied
    copy = kept;
    EXPECT_EQ(app.Await(copy), 3);
}

TEST_F(Waiting, WorkOnThePoolComesBackWithItsResultOrFailure) {
    const auto fail = []() -> int { throw std::runtime_error("on purpose"); };
    const auto worker = Make<Worker>("Worker");

    // The job gives 10 only off the main thread, so 10 + 1 proves where it ran; on the main thread
    // the sum would be 1.
    EXPECT_EQ(app.Await(worker->Add(OnWorker([] { return App().IsMainThread() ? 0 : 10; }))), 11);
    EXPECT_THROW(app.Await(worker->Add(OnWorker(fail))), std::runtime_error);
    // A failure that reached an awaiter is not logged as well. The next call drops its result, and
    // that failure is logged once.
    EXPECT_THAT(app.Messages(), IsEmpty());

    worker->Add(OnWorker(fail));
    ASSERT_TRUE(app.Await([&] { return app.Logged("on purpose") == 1; }));
    app.TakeExceptions();
}

/// Counts its copies, which a moved-from one no longer takes part in.
struct Counted {
    explicit Counted(std::shared_ptr<int> counter) : copies(std::move(counter)) {}
    // Dereferences the shared counter, so a moved-from value, whose pointer is null, must not be
    // copied.
    Counted(const Counted& other) : copies(other.copies), text(other.text) { ++*copies; }
    Counted(Counted&&) noexcept = default;
    Counted& operator=(const Counted&) = delete;

    std::shared_ptr<int> copies;
    std::string text = "a long text that a copy would have to allocate for";
};

/// What awaiting work on the pool copies of its value: the temporary that names it, then a named one read twice.
Async<std::vector<int>> CopiesOfAwaitedValues() {
    const auto copies = std::make_shared<int>(0);
    const Counted taken = co_await OnWorker([copies] { return Counted(copies); });
    // Reads the count of the first half and sets it back to zero for the second.
    const int whenTaken = std::exchange(*copies, 0);

    const Async<Counted> work = OnWorker([copies] { return Counted(copies); });
    // The named Async still holds the value, so this await must copy it, and so must Result below:
    // two copies in all.
    const Counted first = co_await work;
    const Counted second = work.Result();
    // The comparison becomes 1 when the three texts agree, which shows that no read found an
    // emptied value.
    co_return std::vector<int>{whenTaken, *copies, taken.text == second.text && first.text == second.text};
}

TEST_F(Waiting, AnAwaitedValueIsHandedOverUnlessAnotherAsyncStillNamesIt) {
    EXPECT_THAT(app.Await(CopiesOfAwaitedValues()), ElementsAre(0, 2, 1));
}

/// Notes the thread that destroys it; what it was moved from notes nothing.
struct Witness {
    explicit Witness(std::shared_ptr<std::atomic<std::thread::id>> note) : freedOn(std::move(note)) {}
    Witness(const Witness&) = default;
    Witness(Witness&&) noexcept = default;
    ~Witness() {
        // Every copy that still holds the note writes to it, so the last one destroyed decides.
        if (freedOn) *freedOn = std::this_thread::get_id();
    }

    std::shared_ptr<std::atomic<std::thread::id>> freedOn;
};

/// Holds back the thread that destroys it until it is opened.
struct Gate {
    explicit Gate(std::shared_future<void> opening) : opened(std::move(opening)) {}
    Gate(const Gate&) = default;
    Gate(Gate&&) noexcept = default;
    ~Gate() {
        // A moved-from future is not valid and must not be waited on. The limit keeps a gate that
        // stays shut from blocking its thread for ever.
        if (opened.valid()) opened.wait_for(std::chrono::seconds(10));
    }

    std::shared_future<void> opened;
};

TEST_F(Waiting, TheResultOfWorkOnThePoolIsFreedOnTheMainThread) {
    const auto freedOn = std::make_shared<std::atomic<std::thread::id>>();
    std::promise<void> opening;
    {
        // The pool's thread is held while it lets go of the job, after the result has come back.
        const Async<Witness> work =
            OnWorker([gate = Gate(opening.get_future().share()), freedOn] { return Witness(freedOn); });
        ASSERT_TRUE(app.Await([&] { return work.IsDone(); }));
    }
    // The test's own handle is gone by now, so the pool's thread lets go of the job last, which is
    // when a result could be freed on the wrong thread.
    opening.set_value();

    // A default id means that no destructor has written yet.
    ASSERT_TRUE(app.Await([&] { return freedOn->load() != std::thread::id(); }));
    EXPECT_EQ(freedOn->load(), std::this_thread::get_id());
}

TEST_F(Waiting, ALifetimeAskedOnAnotherThreadNamesItsOwnObjectOrNone) {
    struct Mark : Tracked {};
    std::mutex mutex;
    std::pair<Lifetime, const Tracked*> latest;
    std::atomic<bool> isDone = false;
    std::atomic<int> wrong = 0;
    std::thread asker([&] {
        while (!isDone) {
            // The pair is copied under the lock, so lifetime and address belong together, but
            // Subject is called outside it to let it race with the destruction of the mark.
            const auto [lifetime, subject] = [&] {
                const std::scoped_lock lock(mutex);
                return latest;
            }();
            // Null is a fair answer, since the mark may have died; another address would mean that
            // an old lifetime names a newer object.
            if (const Tracked* seen = lifetime.Subject(); seen && seen != subject) ++wrong;
        }
    });
    // Each mark takes the cell of the one before, at another address.
    std::optional<Mark> marks[2];
    for (int i = 0; i < 20000; ++i) {
        // Two slots in turn give successive marks different addresses; in a single slot, a mix-up
        // would show the expected address and go unnoticed.
        std::optional<Mark>& mark = marks[i % 2];
        mark.emplace();
        {
            const std::scoped_lock lock(mutex);
            latest = {mark->GetLifetime(), &*mark};
        }
        mark.reset();
    }
    isDone = true;
    asker.join();
    EXPECT_EQ(wrong, 0);
}

TEST_F(Waiting, DelayedCallsStackRepeatAndAreCancelledByName) {
    const auto worker = Make<Worker>("Worker");
    worker->CallAfter(1, &Worker::Tick);
    // The first call comes at 0.5 and then one each second, while the single call falls between
    // them at 1.
    worker->CallRepeatedly(0.5f, 1, &Worker::Tick);
    // Unlike routines, delayed calls go on while their object is inactive.
    worker->Owner().SetActive(false);
    app.RunFor(2);
    // Without this the repeated call would tick again at 2.5 and 3.5.
    worker->CancelCalls(&Worker::Tick);
    app.RunFor(2);

    EXPECT_EQ(Journal::Take(), "tick 0.5, tick 1, tick 1.5");
}

TEST_F(Waiting, ABackgroundSleepFollowsTheSteeredClock) {
    std::atomic<bool> hasWoken = false;
    const std::jthread sleeper([&](std::stop_token stop) {
        hasWoken = App().GetClock().SleepUntil(30, stop);
        // The clock does not get that far, so this sleep ends false when the jthread's destructor
        // asks it to stop and joins it at the end of the test.
        EXPECT_FALSE(App().GetClock().SleepUntil(1e9, stop));
    });
    App().Step(30);

    EXPECT_TRUE(app.Await([&] { return hasWoken.load(); }));
    EXPECT_THAT(App().GetClock().Now().ToIso(), HasSubstr("2024-05-06T10:00:3"));
}

} // namespace
} // namespace Zelvo::Testing
