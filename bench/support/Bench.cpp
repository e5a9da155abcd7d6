/*
 * Counts and times work for the benchmarks and turns the figures into judged lines of a report.
 * The replaced global operator new feeds two process-wide totals, which Allocations and ShapeOf
 * read before and after the work, adding what ObjectMemory counts for the calling thread. The
 * shape that ShapeOf finds sizes a MemoryWalk, TimeBeside times work against such a baseline in
 * alternating rounds, and Report::Grows compares the resulting ratios across sizes. One missed
 * limit marks the whole report as short, which decides the exit code.
 */
#include "support/Bench.h"

#include "base/text/Regex.h"
#include "device/desktop/DesktopDevice.h"
#include "engine/scene/objects/ObjectMemory.h"

#include <malloc.h>

#include <numeric>
#include <random>

namespace {
// Constant-initialized, so that allocations made while other statics are constructed already
// count. The totals never fall, as operator delete leaves them alone; readers take differences.
std::atomic<std::int64_t> allocations = 0, allocatedBytes = 0;
}

// The standard array and nothrow forms forward here, so they are counted too, while direct calls
// of malloc are not. Relaxed order is enough, as nothing else is published through the totals.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    allocatedBytes.fetch_add(static_cast<std::int64_t>(size), std::memory_order_relaxed);
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
// Both forms must release with free, as the memory comes from malloc.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace Zelvo::Bench {
namespace {

std::string Duration(double seconds) {
    if (seconds < 1e-6) return fmt::format("{:.1f} ns", seconds * 1e9);
    return seconds < 1e-3 ? fmt::format("{:.1f} us", seconds * 1e6) : fmt::format("{:.1f} ms", seconds * 1e3);
}

// For a status line such as "VmRSS: 2048 kB" the captured group is 2048 and the result 2097152, as
// the kernel's kB is 1024 bytes.
std::int64_t ProcessBytes(const std::string& figure) {
    const auto match = Regex(figure + R"(:\s*(\d+) kB)").Search(Files::ReadBytes("/proc/self/status"));
    return ParseInt64(match.value().at(1)).value() * 1024;
}

} // namespace

// `folder` is declared before `application`, so it exists when these paths are built and outlives
// the application that uses them.
BenchApp::BenchApp()
    : application({.contentFolders = {folder / "content"}, .echoLog = false},
                  std::make_shared<Devices::DesktopDevice>(folder / "device", Settings().identifier)) {}

// Takes the minimum because disturbances from the rest of the machine only add time. Without
// rounds the result stays Infinity.
double Time(const std::function<void()>& action, int rounds, const std::function<void()>& prepare) {
    double best = Infinity;
    for (int round = 0; round < rounds; ++round) {
        if (prepare) prepare();
        const auto began = std::chrono::steady_clock::now();
        action();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
    }
    return best;
}

// The caller has built the std::function before the first count, so its own allocation is left
// out. Heap allocations that other threads make meanwhile are included.
std::int64_t Allocations(const std::function<void()>& action) {
    const auto count = [] {
        return allocations + static_cast<std::int64_t>(Engine::ObjectMemory::TakenOnThisThread());
    };
    const std::int64_t before = count();
    action();
    return count() - before;
}

std::int64_t PeakGrowth(const std::function<void()>& action) {
    // Hands free heap pages back first, so that memory which `action` would otherwise reuse unseen
    // shows as growth. Trimming after the reset would leave the peak above the figure taken as
    // `before`.
    malloc_trim(0);
    Files::Append("/proc/self/clear_refs", "5"); // resets the peak
    const std::int64_t before = ProcessBytes("VmRSS");
    action();
    return ProcessBytes("VmHWM") - before;
}

Shape ShapeOf(int count, const std::function<void()>& make) {
    const auto bytes = [] {
        return allocatedBytes + static_cast<std::int64_t>(Engine::ObjectMemory::BytesTakenOnThisThread());
    };
    const std::int64_t before = bytes();
    // This is the one run of `make`; the bytes are read around it. At least one block is assumed,
    // so that the division below is defined.
    const std::int64_t blocks = std::max<std::int64_t>(Allocations(make), 1);
    constexpr std::size_t Step = Engine::ObjectMemory::Step;
    const auto blockBytes = static_cast<std::size_t>((bytes() - before) / blocks);
    // The mean size is rounded up to a multiple of Step: with a Step of 16, 50 bytes become (50 +
    // 15) / 16 * 16 = 64. 250 blocks for 100 items give 2.5 blocks an item.
    return {.blocks = static_cast<double>(blocks) / count,
            .blockBytes = std::clamp<std::size_t>((blockBytes + Step - 1) / Step * Step, Step, 1 << 20)};
}

// At least one block is kept, as the walk starts at `_order[0]`. `_order` takes its size from
// `_blocks`, which is declared, and so initialized, before it.
MemoryWalk::MemoryWalk(int count, Shape shape, Order order)
    : _blockBytes(shape.blockBytes),
      _blocks(static_cast<std::size_t>(std::max(1.0, std::round(count * shape.blocks)))),
      _order(_blocks.size()) {
    std::iota(_order.begin(), _order.end(), 0);
    // The fixed seed gives the same scattered order on each run, so that runs can be compared.
    if (order == Order::Scattered) std::shuffle(_order.begin(), _order.end(), std::mt19937(7));
}

void MemoryWalk::operator()() {
    constexpr std::size_t Line = 64;
    for (void*& block : _blocks) {
        block = Engine::ObjectMemory::Take(_blockBytes);
        // One write for each 64-byte line; volatile keeps the compiler from dropping them. A block
        // must be large enough for a pointer, which then replaces the start of its first line.
        for (std::size_t at = 0; at < _blockBytes; at += Line) static_cast<volatile char*>(block)[at] = 1;
    }
    // Each block names the next of the walk, so that each step waits for the one before, as following references does.
    for (std::size_t i = 0; i < _order.size(); ++i) {
        *static_cast<void**>(_blocks[_order[i]]) = _blocks[_order[(i + 1) % _order.size()]];
    }
    // The links form a single ring, so as many steps as there are blocks visit each block once.
    // Reading starts at the second line, as the first now holds the link instead of the 1.
    std::size_t sum = 0;
    const void* at = _blocks[_order[0]];
    for (std::size_t step = 0; step < _blocks.size(); ++step) {
        const auto* const bytes = static_cast<const volatile char*>(at);
        for (std::size_t line = Line; line < _blockBytes; line += Line) sum += static_cast<std::size_t>(bytes[line]);
        at = *static_cast<const void* const*>(at);
    }
    for (void* block : _blocks) Engine::ObjectMemory::GiveBack(block, _blockBytes);
    // A block of 200 bytes has (200 + 63) / 64 = 4 lines, of which 3 were summed, each holding 1.
    // Blocks of up to 64 bytes add nothing.
    if (sum != _blocks.size() * ((_blockBytes + Line - 1) / Line - 1)) throw std::logic_error("The walk lost a write.");
}

// Needs at least one round, as the minimum and the median of nothing are undefined. `prepare` runs
// before `action` but not again before `baseline`.
Beside TimeBeside(const std::function<void()>& action, const std::function<void()>& baseline, int rounds,
                  const std::function<void()>& prepare) {
    std::vector<double> seconds, ratios;
    for (int round = 0; round < rounds; ++round) {
        seconds.push_back(Time(action, 1, prepare));
        ratios.push_back(seconds.back() / Time(baseline, 1));
    }
    std::ranges::sort(ratios);
    const double best = std::ranges::min(seconds);
    // With a best time of 2 ms and a median ratio of 4 the baseline becomes 0.5 ms, so dividing
    // the two gives back the median, as Report::Grows does.
    return {.seconds = best, .baseline = best / ratios[ratios.size() / 2]};
}

void Report::AtMostTimes(std::string_view what, double measured, double baseline, double factor) {
    const double ratio = measured / baseline;
    // The unrounded ratio is judged, and one equal to the limit passes.
    Judge(what,
          fmt::format("{} against {}: {:.2f}x, limit {:.3g}x", Duration(measured), Duration(baseline), ratio, factor),
          ratio <= factor);
}

void Report::AtMost(std::string_view what, double measured, double limit, std::string_view unit) {
    Judge(what, fmt::format("{:.4g} {}, limit {:.4g}", measured, unit, limit), measured <= limit);
}

void Report::Grows(std::string_view what, const std::array<Beside, 3>& costs, double factor) {
    std::array<double, 3> ratios{};
    for (std::size_t size = 0; size < ratios.size(); ++size) ratios[size] = costs[size].seconds / costs[size].baseline;
    // Ratios of 5, 4 and 4.4 give a growth of 1.1. The first ratio is printed but not judged.
    const double growth = ratios[2] / ratios[1];
    Judge(what,
          fmt::format("{}; {:.3g}, {:.3g}, {:.3g} walks: {:.2f}x, limit {:.3g}x", Duration(costs[0].seconds), ratios[0],
                      ratios[1], ratios[2], growth, factor),
          growth <= factor);
}

void Report::Against(std::string_view what, double measured, double baseline) {
    Print(what, fmt::format("{} against {}: {:.2f}x", Duration(measured), Duration(baseline), measured / baseline),
          "context");
}

void Report::Judge(std::string_view what, const std::string& figures, bool isMet) {
    Print(what, figures, isMet ? "ok" : "short");
    // Once set, the flag stays set, whatever later figures say.
    _isShort |= !isMet;
}

void Report::Print(std::string_view what, const std::string& figures, std::string_view verdict) {
    // The widths are minimums: longer text is not cut but pushes the verdict to the right.
    fmt::print("{:<62} {:<50} {}\n", what, figures, verdict);
}

} // namespace Zelvo::Bench
