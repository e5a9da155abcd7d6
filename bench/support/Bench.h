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

/// Prints one line for each figure, ending in "ok" or "short".
class Report {
public:
    /// Both in seconds.
    void AtMostTimes(std::string_view what, double measured, double baseline, double factor);
    void AtMost(std::string_view what, double measured, double limit, std::string_view unit);
    /// The seconds that something takes at three sizes, each ten times the one before. It is judged from the larger
    /// step, as the smallest size is mostly fixed costs: a cost that grows faster than the size reads short.
    void Grows(std::string_view what, const std::array<double, 3>& seconds, double factor);
    int ExitCode() const { return _isShort ? 1 : 0; }

private:
    void Print(std::string_view what, const std::string& figures, bool isMet);

    bool _isShort = false;
};

} // namespace Zelvo::Bench
