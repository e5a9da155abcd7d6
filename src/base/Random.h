#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Zelvo {

/// Bytes from the operating system's cryptographic source. Thread-safe.
std::string SecureRandomBytes(std::size_t count);

/// A small uniform generator that gives the same draws from the same seed on every machine. Not for secrets.
class Random {
public:
    /// Seeded unpredictably.
    Random();
    explicit Random(std::uint64_t seed) : _state(seed) {}
    void Seed(std::uint64_t seed) { _state = seed; }

    /// An empty range gives `min`.
    int Range(int min, int maxExclusive);
    int RangeInclusive(int min, int max);
    /// Both ends included.
    float Range(float min, float max);
    /// From 0 to 1, both included.
    float Value();

    /// An index into so many items; 0 when there are none.
    int Index(std::size_t count) { return Range(0, static_cast<int>(count)); }

    template <class List>
    void Shuffle(List& list) {
        for (std::size_t left = list.size(); left > 1; --left) std::swap(list[left - 1], list[Index(left)]);
    }

private:
    std::uint64_t Next();

    std::uint64_t _state = 0;
};

} // namespace Zelvo
