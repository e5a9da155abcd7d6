#pragma once

#include "engine/Engine.h"
#include "support/TemporaryFolder.h"

namespace Zelvo::Bench {

/// An application on a desktop device in a temporary folder, whose content is in "content".
class BenchApp {
public:
    BenchApp();

    Testing::TemporaryFolder folder;
    Application application;
};

/// The seconds that one call of `action` takes: the best of several rounds, each after an untimed `prepare`.
double Time(const std::function<void()>& action, int rounds = 7, const std::function<void()>& prepare = {});

/// How many times `action` allocates, on any thread, and how many blocks of objects it takes on this one.
std::int64_t Allocations(const std::function<void()>& action);

/// The most memory that the process held during `action`, in bytes above what it held before.
std::int64_t PeakGrowth(const std::function<void()>& action);

/// How much the ratio of a cost that grows with a count to its memory work may grow over a tenfold step. A cost that
/// grows with the count stays near 1 however busy the machine, and one of n log n reaches 1.33.
inline constexpr double ScalingLimit = 1.25;

/// What each item of a cost that grows with a count holds: blocks, of the heap and of object memory, and their mean
/// size.
struct Shape {
    double blocks = 1;
    std::size_t blockBytes = 64;
};

/// The shape of the `count` items that `make` makes, or takes and lets go of on the way: its allocations, and the bytes
/// that they asked for, divided among them.
Shape ShapeOf(int count, const std::function<void()>& make);

/// Plain memory work of `count` items of that shape: their blocks are taken from object memory one after the other and
/// each line of them written, then walked from block to block, each step waiting for the one before, reading all of its
/// lines, and given back in the order taken. The walk goes in the order taken, as a work that reads its items one after
/// the other does, or in one that no prefetcher foresees, as one that follows references among its items does. It fills
/// the caches as the items do, so whatever else the host runs slows both alike.
class MemoryWalk {
public:
    enum class Order { Taken, Scattered };
    MemoryWalk(int count, Shape shape, Order order);
    MemoryWalk(const MemoryWalk&) = delete;
    void operator()();

private:
    std::size_t _blockBytes;
    std::vector<void*> _blocks;
    std::vector<std::uint32_t> _order;
};

/// The best time of one call of `action`, and the ratio of one call of it to one of `baseline`: the median of several
/// rounds, each of which times one of each, one after the other and after an untimed `prepare`, so that both meet the
/// machine as it is then. The baseline is given as the time at which the best call would have that ratio.
struct Beside {
    double seconds, baseline;
};
Beside TimeBeside(const std::function<void()>& action, const std::function<void()>& baseline, int rounds = 7,
                  const std::function<void()>& prepare = {});

/// Prints one line for each figure, ending in "ok" or "short".
class Report {
public:
    /// Both in seconds.
    void AtMostTimes(std::string_view what, double measured, double baseline, double factor);
    void AtMost(std::string_view what, double measured, double limit, std::string_view unit);
    /// Context for a figure beside it, without a limit: its line ends in "context".
    void Against(std::string_view what, double measured, double baseline);
    /// A cost at three sizes, each ten times the one before, against memory work of the same items in the same rounds.
    /// It is judged by how much the ratio of the two grows over the larger step, as the smallest size is mostly fixed
    /// costs: about 1 for a cost that grows with the size, whatever the caches do, 1.33 for n log n, and 10 for n².
    void Grows(std::string_view what, const std::array<Beside, 3>& costs, double factor);
    int ExitCode() const { return _isShort ? 1 : 0; }

private:
    void Judge(std::string_view what, const std::string& figures, bool isMet);
    void Print(std::string_view what, const std::string& figures, std::string_view verdict);

    bool _isShort = false;
};

} // namespace Zelvo::Bench
