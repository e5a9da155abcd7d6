#include "state/RegisterTypes.h"
#include "state/variables/IntVariable.h"
#include "support/Bench.h"

using namespace Zelvo;

namespace {

constexpr int Writes = 1'000'000;

struct Counter : Tracked {
    void Count() { ++count; }
    std::int64_t count = 0;
};

/// What a variable is measured against.
struct PlainValue {
    [[gnu::noinline]] void SetValue(int newValue) {
        value = newValue;
        onChanged();
    }

    int value = 0;
    std::function<void()> onChanged;
};

template <class Target>
std::function<void()> Writing(Target& target, int writes = Writes) {
    return [&target, writes] {
        for (int i = 1; i <= writes; ++i) target.SetValue(i);
    };
}

} // namespace

int main() {
    Bench::BenchApp bench;
    State::RegisterTypes(App().Types());
    bench.folder.Write("content/assets/Variables.yaml",
                       "{ Untracked: { IntVariable: { _trackRuntimeEvents: false } }, Tracked: IntVariable }");
    IntVariable& untracked = *LoadAsset<IntVariable>("Untracked");
    IntVariable& tracked = *LoadAsset<IntVariable>("Tracked");

    Counter counter;
    untracked.OnValueChanged.Add(&counter, &Counter::Count);
    Writing(untracked)();
    if (counter.count != Writes) throw std::logic_error("The listener missed a write.");
    PlainValue plain{.onChanged = [&] { counter.Count(); }};

    Bench::Report report;
    report.AtMostTimes("A write with one listener against a plain setter", Bench::Time(Writing(untracked), 25) / Writes,
                       Bench::Time(Writing(plain), 25) / Writes, 4);
    report.AtMost("A million such writes", static_cast<double>(Bench::Allocations(Writing(untracked))), 0,
                  "allocations");

    // As shipped: every write is also recorded. Once the log is full it takes the place of the oldest record.
    tracked.OnValueChanged.Add(&counter, &Counter::Count);
    Writing(tracked, 2 * ScriptableVariable::MaxRuntimeEvents)();
    report.AtMostTimes("A recorded write with one listener against a plain setter",
                       Bench::Time(Writing(tracked), 25) / Writes, Bench::Time(Writing(plain), 25) / Writes, 7);
    report.AtMost("A million such writes", static_cast<double>(Bench::Allocations(Writing(tracked))), 0, "allocations");
    report.AtMost("Memory gained over a million recorded writes",
                  static_cast<double>(Bench::PeakGrowth(Writing(tracked))) / 1024, 256, "KiB");
    return report.ExitCode();
}
