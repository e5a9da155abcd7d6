/*
 * Turns a 64-bit state, advanced by one step per draw, into integers and floats; the default
 * constructor fills that state from the system's random bytes.
 */
#include "base/Random.h"

#include <sys/random.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <system_error>

namespace Zelvo {

std::string SecureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    for (std::size_t filled = 0; filled < count;) {
        // May give fewer bytes than asked for, or be interrupted by a signal; the loop then asks
        // for the rest.
        const ssize_t got = getrandom(bytes.data() + filled, count - filled, 0);
        if (got < 0 && errno != EINTR) throw std::system_error(errno, std::generic_category(), "getrandom");
        if (got > 0) filled += got;
    }
    return bytes;
}

Random::Random() { std::memcpy(&_state, SecureRandomBytes(sizeof _state).data(), sizeof _state); }

int Random::Range(int min, int maxExclusive) {
    return maxExclusive > min ? RangeInclusive(min, maxExclusive - 1) : min;
}

int Random::RangeInclusive(int min, int max) {
    if (max <= min) return min;
    // Taken in 64 bits, since the full int range spans 4294967296 values, more than an int holds.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min + 1);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Range(float min, float max) { return std::lerp(min, max, Value()); }

float Random::Value() {
    constexpr float Largest = (1 << 24) - 1;
    // The top 24 bits, 0 to 16777215, fit a float exactly, so the largest draw gives exactly 1.
    return static_cast<float>(Next() >> 40) / Largest;
}

// SplitMix64.
std::uint64_t Random::Next() {
    std::uint64_t z = _state += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

} // namespace Zelvo
