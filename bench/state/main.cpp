/*
 * Measures what a write to an IntVariable and a raise of a ScriptableEvent cost beside plain code
 * that calls a std::function, and that neither allocates once its record is full. The entry point
 * registers the types, writes the assets and times writes without and with the record, then hands
 * the same Report on for the channels: raises, one listener that comes and goes, and many that
 * leave. Times are divided by the number of operations, so the limits are ratios per write or
 * raise. The listeners count their calls and the counts are checked, so that work left undone
 * cannot pass for speed.
 */
#include "state/RegisterTypes.h"
#include "state/events/ScriptableEvent.h"
#include "state/variables/IntVariable.h"
#include "support/Bench.h"

#include <sigc++/sigc++.h>

#include <numeric>
#include <random>

using namespace Zelvo;

namespace {

constexpr int Writes = 1'000'000;

struct Counter : Tracked {
    void Count() { ++count; }
    std::int64_t count = 0;
};

/// What a variable is measured against.
struct PlainValue {
    // Kept out of line so that the baseline makes a real call for each write, instead of being
    // folded into the loop.
    [[gnu::noinline]] void SetValue(int newValue) {
        value = newValue;
        // An empty std::function throws when called, so onChanged must be set before the first
        // write.
        onChanged();
    }

    int value = 0;
    std::function<void()> onChanged;
};

// The function returned holds the target by reference, so the target must outlive it. Counting
// from 1 makes each write differ from the one before, also between runs, where 1 follows
// 1,000,000.
template <class Target>
std::function<void()> Writing(Target& target, int writes = Writes) {
    return [&target, writes] {
        for (int i = 1; i <= writes; ++i) target.SetValue(i);
    };
}

constexpr int Raises = 100'000;

struct Hearer : Tracked, IScriptableEventListener {
    Ref<SceneObject> MySceneObject() const override { return nullptr; }
    void OnEventRaised(Ref<ScriptableEvent> /*channel*/, Ref<Object> /*sender*/) override { ++count; }
    std::int64_t count = 0;
};

/// What a channel is measured against: its listeners as functions in a vector, raised in place.
struct PlainChannel {
    /// As a raise that is recorded must, it reads the clock first.
    [[gnu::noinline]] void Raise() {
        uptime = App().GetClock().Uptime();
        for (const auto& listener : listeners) listener();
    }
    [[gnu::noinline]] void RaiseUnrecorded() {
        for (const auto& listener : listeners) listener();
    }

    std::vector<std::function<void()>> listeners;
    double uptime = 0;
};

/// Listeners leave a channel one at a time, in an order of their own, as a scene's do when it is unloaded.
Bench::Beside LeaveInAnyOrder(ScriptableEvent& channel, int count) {
    std::vector<std::unique_ptr<Hearer>> hearers(count);
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    // Seeded with the count, so that a given size is shuffled the same way each time and its runs
    // can be compared.
    std::ranges::shuffle(order, std::mt19937(static_cast<std::uint32_t>(count)));
    const auto join = [&] {
        for (auto& hearer : hearers) {
            // This destroys the hearer of the last run, which must have left the channel by then.
            hearer = std::make_unique<Hearer>();
            channel.RegisterListener(hearer.get());
        }
    };
    const auto leave = [&] {
        for (const int i : order) channel.UnregisterListener(hearers[i].get());
    };
    const Bench::Shape shape = Bench::ShapeOf(count, join);
    // ShapeOf has run join once. The hearers have to leave again before TimeBeside calls join for
    // its first round.
    leave();
    // Scattered, since the shuffled order also makes leave jump about in memory.
    Bench::MemoryWalk walk(count, shape, Bench::MemoryWalk::Order::Scattered);
    const Bench::Beside costs = Bench::TimeBeside(leave, std::ref(walk), 5, join);
    if (!channel.ListenersDebug().empty()) throw std::logic_error("A listener stayed.");
    return costs;
}

void MeasureChannels(Bench::Report& report) {
    auto& channel = *LoadAsset<ScriptableEvent>("Bell");
    Hearer hearer;
    channel.RegisterListener(&hearer);
    // Adds to the same count as the channel's listener, so that both sides do the same work for
    // each raise.
    PlainChannel plain{.listeners = {[&] { ++hearer.count; }}};
    const auto raise = [&] {
        for (int i = 0; i < Raises; ++i) channel.Raise(nullptr);
    };
    // Once the history is full, each record takes the place of the oldest.
    raise();
    // The raise is timed again beside the signal further down, so that each ratio compares two
    // sides measured together.
    const Bench::Beside raised = Bench::TimeBeside(raise, [&] {
        for (int i = 0; i < Raises; ++i) plain.Raise();
    });
    report.AtMostTimes("A raise with one listener against a std::function and the clock", raised.seconds / Raises,
                       raised.baseline / Raises, 3);
    // A signal library's own raise, which keeps no record, to a member of a tracked object.
    struct SignalHearer : sigc::trackable {
        void Hear() { ++count; }
        std::int64_t count = 0;
    } signalHearer;
    sigc::signal<void()> signal;
    signal.connect(sigc::mem_fun(signalHearer, &SignalHearer::Hear));
    const Bench::Beside emitted = Bench::TimeBeside(raise, [&] {
        for (int i = 0; i < Raises; ++i) signal.emit();
    });
    report.AtMostTimes("A raise with one listener against a libsigc++ signal's", emitted.seconds / Raises,
                       emitted.baseline / Raises, 3);
    // Sets the channel against a raise that reads no clock; it is reported without a limit.
    report.Against("The same, against the std::function alone", raised.seconds / Raises,
                   Bench::Time([&] {
                       for (int i = 0; i < Raises; ++i) plain.RaiseUnrecorded();
                   }) / Raises);
    report.AtMost("Raises with one listener", static_cast<double>(Bench::Allocations(raise)), 0, "allocations");
    // Whole runs of the channel and of the plain one each add 100,000 to the count. One missed
    // raise leaves a remainder of 99,999.
    if (hearer.count % Raises != 0) throw std::logic_error("The listener missed a raise.");
    // Taken out here because the loop below adds it again itself, and leaves it out after each
    // turn.
    channel.UnregisterListener(&hearer);

    // One that comes and goes among many others, as a component that is enabled and disabled.
    std::vector<std::unique_ptr<Hearer>> others(1023);
    for (auto& other : others) {
        other = std::make_unique<Hearer>();
        channel.RegisterListener(other.get());
    }
    // As long as the list of others, so that the function added is the 1,024th too. Adding and
    // removing at a vector's end does not touch the rest.
    std::vector<std::function<void()>> functions(1023, [] {});
    const Bench::Beside comes = Bench::TimeBeside(
        [&] {
            for (int i = 0; i < Raises; ++i) {
                channel.RegisterListener(&hearer);
                channel.UnregisterListener(&hearer);
            }
        },
        [&] {
            for (int i = 0; i < Raises; ++i) {
                functions.emplace_back([&] { ++hearer.count; });
                functions.pop_back();
            }
        });
    report.AtMostTimes("Adding and removing a listener of 1,024 against a std::function", comes.seconds / Raises,
                       comes.baseline / Raises, 48);
    // The others must leave before they are destroyed, and LeaveInAnyOrder throws if it finds any
    // listener still on the channel when it is done.
    for (const auto& other : others) channel.UnregisterListener(other.get());

    report.Grows("1,000, 10,000 and 100,000 listeners leaving a channel in any order",
                 {LeaveInAnyOrder(channel, 1000), LeaveInAnyOrder(channel, 10'000), LeaveInAnyOrder(channel, 100'000)},
                 Bench::ScalingLimit);
}

} // namespace

int main() {
    Bench::BenchApp bench;
    State::RegisterTypes(App().Types());
    // The two variables differ only in whether they record their writes.
    bench.folder.Write("content/assets/Variables.yaml",
                       "{ Untracked: { IntVariable: { _trackRuntimeEvents: false } }, Tracked: IntVariable }");
    bench.folder.Write("content/assets/Channels.yaml", "{ Bell: { ScriptableEvent: { persistBetweenScenes: true } } }");
    IntVariable& untracked = *LoadAsset<IntVariable>("Untracked");
    IntVariable& tracked = *LoadAsset<IntVariable>("Tracked");

    Counter counter;
    untracked.OnValueChanged.Add(&counter, &Counter::Count);
    Writing(untracked)();
    // An exact count can be asked for only here, after a single run; from now on the plain value,
    // and later the tracked variable, add to the same counter.
    if (counter.count != Writes) throw std::logic_error("The listener missed a write.");
    PlainValue plain{.onChanged = [&] { counter.Count(); }};

    Bench::Report report;
    // If a million plain writes take 2 ms, one takes 2 ns, and a write to the variable may take 8
    // ns.
    report.AtMostTimes("A write with one listener against a plain setter", Bench::Time(Writing(untracked), 25) / Writes,
                       Bench::Time(Writing(plain), 25) / Writes, 4);
    report.AtMost("A million such writes", static_cast<double>(Bench::Allocations(Writing(untracked))), 0,
                  "allocations");

    // As shipped: every write is also recorded. Once the log is full it takes the place of the oldest record.
    tracked.OnValueChanged.Add(&counter, &Counter::Count);
    // Twice the log's capacity fills it for certain, so that what is measured next is the steady
    // state and not its growth.
    Writing(tracked, 2 * ScriptableVariable::MaxRuntimeEvents)();
    report.AtMostTimes("A recorded write with one listener against a plain setter",
                       Bench::Time(Writing(tracked), 25) / Writes, Bench::Time(Writing(plain), 25) / Writes, 7);
    report.AtMost("A million such writes", static_cast<double>(Bench::Allocations(Writing(tracked))), 0, "allocations");
    // 256 KiB over a million writes is about a quarter of a byte for each, so a log that kept
    // growing with the writes would break the limit.
    report.AtMost("Memory gained over a million recorded writes",
                  static_cast<double>(Bench::PeakGrowth(Writing(tracked))) / 1024, 256, "KiB");
    MeasureChannels(report);
    return report.ExitCode();
}
