/*
 * Measures what the engine's events, frames and object handling cost, and holds the results
 * against limits. Small operations are compared with a plain C++ counterpart or an empty frame, so
 * that the limits are ratios and not times. Larger ones are run at three sizes, each beside a walk
 * through memory of a like shape, to see how the cost grows. Each group sets up applications of
 * its own and adds its findings to one shared report, which gives the exit code.
 */
#include "support/Bench.h"

namespace Zelvo::Bench {
namespace {

// Has no frame hook, so it shows what a component costs by merely being there. The described names
// are those that the scene text in HandleObjects uses.
struct Idle : Component {
    static void Describe(Type<Idle>& type) { type.Field("other", &Idle::other).Field("OnPoke", &Idle::OnPoke); }
    Ref<Idle> other;
    SceneEvent<> OnPoke;
};

struct Counter : Component {
    // Kept out of line so that the std::function baseline pays for a real call too, and the
    // compiler cannot fold the additions away.
    [[gnu::noinline]] void Add(int amount) { count += amount; }
    void OnFrame() override { ++count; }
    int count = 0;
};

struct PlainBase {
    virtual ~PlainBase() = default;
    virtual void Tick() = 0;
};

struct PlainCounter : PlainBase {
    void Tick() override { ++count; }
    std::array<char, sizeof(Counter)> padding{}; ///< As far apart in memory as the components are.
    int count = 0;
};

// Gives the time of one action, measured over a batch because a single call is too short to time
// well.
template <class Action>
double TimeEach(int times, Action action) {
    return Time(
               [&] {
                   for (int i = 0; i < times; ++i) action();
               },
               15) /
           times;
}

// RunFrames drops the result and counts on the objects staying in the scene.
template <class T>
std::vector<Ref<T>> Populate(int count) {
    std::vector<Ref<T>> components(count);
    for (Ref<T>& component : components) component = SceneObject::Create("Object")->AddComponent<T>();
    return components;
}

void RaiseEvents(Report& report) {
    const BenchApp app;
    for (const int count : {1, 8, 64}) {
        SceneEvent<int> event;
        std::vector<std::function<void(int)>> functions;
        for (const Ref<Counter>& counter : Populate<Counter>(count)) {
            event.Add(counter, &Counter::Add);
            // A raw pointer, so that the baseline does no more than the bare call.
            functions.emplace_back([target = counter.Get()](int amount) { target->Add(amount); });
        }
        const double baseline = TimeEach(100'000, [&] {
            for (const auto& function : functions) function(1);
        });
        // The limit is a factor: if the functions took 20 ns for 8 listeners, the event might take
        // 32. It is wider for one listener, where the fixed cost of an Invoke is shared by no
        // others.
        report.AtMostTimes(fmt::format("event with {} listeners / {} std::function", count, count),
                           TimeEach(100'000, [&] { event.Invoke(1); }), baseline, count == 1 ? 2 : 1.6);
        report.AtMost(fmt::format("event with {} listeners", count), Allocations([&] { event.Invoke(1); }), 0,
                      "allocations");
    }

    // A listener that comes and goes, as a component that is enabled and disabled, beside the same in a plain vector.
    SceneEvent<int> event;
    std::vector<std::function<void(int)>> functions;
    // Eight stay as listeners; the ninth, at index 8, is the one that comes and goes.
    const std::vector<Ref<Counter>> counters = Populate<Counter>(9);
    for (int i = 0; i < 8; ++i) {
        event.Add(counters[i], &Counter::Add);
        functions.emplace_back([target = counters[i].Get()](int amount) { target->Add(amount); });
    }
    const auto addAndRemove = [&] {
        event.Add(counters[8], &Counter::Add);
        event.Remove(counters[8], &Counter::Add);
    };
    const double baseline = TimeEach(100'000, [&, target = counters[8].Get()] {
        functions.emplace_back([target](int amount) { target->Add(amount); });
        functions.pop_back();
    });
    report.AtMostTimes("adding and removing a listener of 8 / std::function", TimeEach(100'000, addAndRemove), baseline,
                       12);
    // Counted after the timed rounds, so anything set up once by the first addition is not
    // included.
    report.AtMost("adding and removing a listener", Allocations(addAndRemove), 0, "allocations");
}

struct Hearer : Tracked {
    void Hear(int) {}
};

/// Listeners leave the event they hear one at a time, in the order they came, as a scene's do when it is unloaded.
Beside TearDown(int count) {
    SceneEvent<int> event;
    std::vector<std::unique_ptr<Hearer>> targets(count);
    // Makes new hearers each time, which destroys the old ones, so leave has to have run before it
    // is called again.
    const auto join = [&] {
        for (auto& target : targets) {
            target = std::make_unique<Hearer>();
            event.Add(target, &Hearer::Hear);
        }
    };
    const auto leave = [&] {
        for (const auto& target : targets) event.Remove(target, &Hearer::Hear);
    };
    const Shape shape = ShapeOf(count, join);
    // Measuring the shape has filled the event; it must be empty again before join prepares the
    // first timed round.
    leave();
    MemoryWalk walk(count, shape, MemoryWalk::Order::Taken);
    // Only leave is timed; join runs before each round to fill the event again. The walk goes by
    // reference, so that it is not copied.
    const Beside costs = TimeBeside(leave, std::ref(walk), 5, join);
    // Guards the measurement: a removal that did nothing would look fast.
    if (event.ListenerCount() != 0) throw std::logic_error("A listener stayed.");
    return costs;
}

/// A removal that searched the list would cost ten times more at each step.
void TearDownListeners(Report& report) {
    const BenchApp app;
    report.Grows("1,000, 10,000 and 100,000 listeners leaving one event",
                 {TearDown(1000), TearDown(10'000), TearDown(100'000)}, ScalingLimit);
}

void RunFrames(Report& report) {
    const BenchApp app;
    const auto frame = [] { App().Step(0.01f); };
    // Must be measured before the first Populate, as the objects made below stay for the rest of
    // the function.
    const double empty = TimeEach(2000, frame);
    Populate<Idle>(10'000);
    report.AtMostTimes("frame of 10,000 components without a hook / empty frame", TimeEach(2000, frame), empty, 1.2);

    // Each counter is allocated by itself and called through its base, so the baseline also pays
    // for following pointers and for virtual calls.
    std::vector<std::unique_ptr<PlainBase>> plain(10'000);
    for (auto& counter : plain) counter = std::make_unique<PlainCounter>();
    const double baseline = TimeEach(50, [&] {
        for (const auto& counter : plain) counter->Tick();
    });
    Populate<Counter>(10'000);
    report.AtMostTimes("frame of 10,000 frame hooks / plain virtual calls", TimeEach(50, frame), baseline, 3);
}

struct Costs {
    Beside load, copy, destroy;
};

// Measures one size in an application of its own, so that no objects of another size are around.
Costs HandleObjects(int count) {
    const BenchApp app;
    App().Types().Add<Idle>();
    std::string scene = "- name: Root\n  children:\n";
    // Each object refers to the next and the last back to the first: with a count of 100, N99
    // points to N0. Loading and copying therefore have references to resolve, forwards and
    // backwards. The doubled braces come out of the formatting as single ones.
    for (int i = 0; i < count; ++i) {
        scene += fmt::format("  - {{ name: N{}, components: [{{ Idle: {{ other: ../N{}, OnPoke: [{{ call: SetActive, "
                             "with: true }}] }} }}] }}\n",
                             i, (i + 1) % count);
    }
    app.folder.Write("content/scenes/Many.yaml", scene);

    Ref<SceneObject> copy;
    // The step of zero seconds is part of the timed work, so that what loading leaves to the next
    // frame is counted.
    const auto load = [] { App().Scenes().LoadNow("Many"), App().Step(0); };
    const auto makeCopy = [&] { copy = Instantiate(SceneObject::Find("Root")); };
    const auto dropCopy = [&] { DestroyNow(copy), App().Step(0); };
    // Destroys the children one by one and leaves the copy's root, which the setup of the next
    // round drops.
    const auto destroyEach = [&] {
        for (const Ref<Transform>& child : copy->GetTransform().Children()) Destroy(child->Owner());
        App().Step(0);
    };
    // The scene has to be loaded before the shape is taken, since makeCopy looks for its Root.
    load();
    // A copy's objects, as many as the scene's, stand for the items of all three.
    const Shape shape = ShapeOf(count, makeCopy);
    dropCopy();
    MemoryWalk walk(count, shape, MemoryWalk::Order::Scattered);
    // Braces guarantee evaluation from left to right, which matters here: copying needs the loaded
    // scene. Before each timed destruction the setup drops what is left and makes a full copy.
    return {TimeBeside(load, std::ref(walk)), TimeBeside(makeCopy, std::ref(walk), 25, dropCopy),
            TimeBeside(destroyEach, std::ref(walk), 25, [&] { dropCopy(), makeCopy(); })};
}

void Scale(Report& report) {
    const std::array<Costs, 3> costs{HandleObjects(100), HandleObjects(1000), HandleObjects(10'000)};
    // Picks one kind of cost out of the three sizes, in rising order as Grows is given them.
    const auto each = [&](Beside Costs::* cost) { return std::array{costs[0].*cost, costs[1].*cost, costs[2].*cost}; };
    report.Grows("loading 100, 1,000 and 10,000 objects", each(&Costs::load), ScalingLimit);
    report.Grows("copying 100, 1,000 and 10,000 objects", each(&Costs::copy), ScalingLimit);
    report.Grows("destroying 100, 1,000 and 10,000 objects", each(&Costs::destroy), ScalingLimit);
}

} // namespace
} // namespace Zelvo::Bench

int main() {
    using namespace Zelvo::Bench;
    Report report;
    RaiseEvents(report);
    TearDownListeners(report);
    RunFrames(report);
    // Comes before the exit code is read, as do the other groups, so that it covers them all.
    Scale(report);
    return report.ExitCode();
}
