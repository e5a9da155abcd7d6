#include "support/Bench.h"

#include "base/text/Regex.h"
#include "device/desktop/DesktopDevice.h"
#include "engine/scene/objects/ObjectMemory.h"

#include <malloc.h>

namespace {
std::atomic<std::int64_t> allocations = 0;
}

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace Zelvo::Bench {
namespace {

std::string Duration(double seconds) {
    if (seconds < 1e-6) return fmt::format("{:.1f} ns", seconds * 1e9);
    return seconds < 1e-3 ? fmt::format("{:.1f} us", seconds * 1e6) : fmt::format("{:.1f} ms", seconds * 1e3);
}

std::int64_t ProcessBytes(const std::string& figure) {
    const auto match = Regex(figure + R"(:\s*(\d+) kB)").Search(Files::ReadBytes("/proc/self/status"));
    return ParseInt64(match.value().at(1)).value() * 1024;
}

} // namespace

BenchApp::BenchApp()
    : application({.contentFolders = {folder / "content"}, .echoLog = false},
                  std::make_shared<Devices::DesktopDevice>(folder / "device", Settings().identifier)) {}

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

std::int64_t Allocations(const std::function<void()>& action) {
    const auto count = [] {
        return allocations + static_cast<std::int64_t>(Engine::ObjectMemory::TakenOnThisThread());
    };
    const std::int64_t before = count();
    action();
    return count() - before;
}

std::int64_t PeakGrowth(const std::function<void()>& action) {
    malloc_trim(0);
    Files::Append("/proc/self/clear_refs", "5"); // resets the peak
    const std::int64_t before = ProcessBytes("VmRSS");
    action();
    return ProcessBytes("VmHWM") - before;
}

void Report::AtMostTimes(std::string_view what, double measured, double baseline, double factor) {
    const double ratio = measured / baseline;
    Print(what,
          fmt::format("{} against {}: {:.2f}x, limit {:.3g}x", Duration(measured), Duration(baseline), ratio, factor),
          ratio <= factor);
}

void Report::AtMost(std::string_view what, double measured, double limit, std::string_view unit) {
    Print(what, fmt::format("{:.4g} {}, limit {:.4g}", measured, unit, limit), measured <= limit);
}

void Report::Grows(std::string_view what, const std::array<double, 3>& seconds, double factor) {
    const double first = seconds[1] / seconds[0], second = seconds[2] / seconds[1];
    Print(what, fmt::format("{}, then {:.2f}x and {:.2f}x, limit {:.3g}x", Duration(seconds[0]), first, second, factor),
          second <= factor);
}

void Report::Print(std::string_view what, const std::string& figures, bool isMet) {
    fmt::print("{:<62} {:<50} {}\n", what, figures, isMet ? "ok" : "short");
    _isShort |= !isMet;
}

} // namespace Zelvo::Bench
