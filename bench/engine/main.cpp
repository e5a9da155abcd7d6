#include "support/Bench.h"

namespace Zelvo::Bench {
namespace {

struct Idle : Component {
    static void Describe(Type<Idle>& type) { type.Field("other", &Idle::other).Field("OnPoke", &Idle::OnPoke); }
    Ref<Idle> other;
    SceneEvent<> OnPoke;
};

struct Counter : Component {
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

template <class Action>
double TimeEach(int times, Action action) {
    return Time(
               [&] {
                   for (int i = 0; i < times; ++i) action();
               },
               15) /
           times;
}

template <class T>
std::vector<Ref<T>> Populate(int count) {
    std::vector<Ref<T>> components(count);
    for (Ref<T>& component : components) component = SceneObject::Create("Object")->AddComponent<T>();
    return components;
}

void RaiseAnEvent(Report& report) {
    const BenchApp app;
    SceneEvent<int> event;
    std::vector<std::function<void(int)>> functions;
    for (const Ref<Counter>& counter : Populate<Counter>(8)) {
        event.Add(counter, &Counter::Add);
        functions.emplace_back([target = counter.Get()](int amount) { target->Add(amount); });
    }
    const double baseline = TimeEach(100'000, [&] {
        for (const auto& function : functions) function(1);
    });
    report.AtMostTimes("event with 8 listeners / 8 std::function", TimeEach(100'000, [&] { event.Invoke(1); }),
                       baseline, 2);
    report.AtMost("event with 8 listeners", Allocations([&] { event.Invoke(1); }), 0, "allocations");
}

void RunFrames(Report& report) {
    const BenchApp app;
    const auto frame = [] { App().Step(0.01f); };
    const double empty = TimeEach(2000, frame);
    Populate<Idle>(10'000);
    report.AtMostTimes("frame of 10,000 components without a hook / empty frame", TimeEach(2000, frame), empty, 1.2);

    std::vector<std::unique_ptr<PlainBase>> plain(10'000);
    for (auto& counter : plain) counter = std::make_unique<PlainCounter>();
    const double baseline = TimeEach(50, [&] {
        for (const auto& counter : plain) counter->Tick();
    });
    Populate<Counter>(10'000);
    report.AtMostTimes("frame of 10,000 frame hooks / plain virtual calls", TimeEach(50, frame), baseline, 3);
}

struct Costs {
    double load, copy, destroy;
};

Costs HandleObjects(int count) {
    const BenchApp app;
    App().Types().Add<Idle>();
    std::string scene = "- name: Root\n  children:\n";
    for (int i = 0; i < count; ++i) {
        scene += fmt::format("  - {{ name: N{}, components: [{{ Idle: {{ other: ../N{}, OnPoke: [{{ call: SetActive, "
                             "with: true }}] }} }}] }}\n",
                             i, (i + 1) % count);
    }
    app.folder.Write("content/scenes/Many.yaml", scene);

    Ref<SceneObject> copy;
    const auto makeCopy = [&] { copy = Instantiate(SceneObject::Find("Root")); };
    const auto dropCopy = [&] { DestroyNow(copy), App().Step(0); };
    const auto destroyEach = [&] {
        for (const Ref<Transform>& child : copy->GetTransform().Children()) Destroy(child->Owner());
        App().Step(0);
    };
    return {Time([] { App().Scenes().LoadNow("Many"), App().Step(0); }), Time(makeCopy, 25, dropCopy),
            Time(destroyEach, 25, [&] { dropCopy(), makeCopy(); })};
}

void Scale(Report& report) {
    const Costs few = HandleObjects(200), many = HandleObjects(2000);
    report.AtMostTimes("loading 2,000 objects / 200", many.load, few.load, 12);
    report.AtMostTimes("copying 2,000 objects / 200", many.copy, few.copy, 12);
    report.AtMostTimes("destroying 2,000 objects / 200", many.destroy, few.destroy, 12);
}

} // namespace
} // namespace Zelvo::Bench

int main() {
    using namespace Zelvo::Bench;
    Report report;
    RaiseAnEvent(report);
    RunFrames(report);
    Scale(report);
    return report.ExitCode();
}
