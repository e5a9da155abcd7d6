#pragma once

#include "state/logging/ZelvoDebug.h"

namespace Zelvo::Utils::Benchmarking {

/// A stopwatch that logs, through ZelvoDebug, how long it lived.
class Benchmark {
public:
    explicit Benchmark(std::string name) : benchmarkName(std::move(name)) {}
    Benchmark(const Benchmark&) = delete;

    ~Benchmark() {
        const int milliseconds = TruncateToInt((App().GetClock().Uptime() - _started) * 1000);
        ZelvoDebug::Log(fmt::format("{} {} miliseconds", benchmarkName, milliseconds),
                        DottedTypeName(typeid(Benchmark)));
    }

private:
    std::string benchmarkName;
    double _started = App().GetClock().Uptime();
};

} // namespace Zelvo::Utils::Benchmarking
