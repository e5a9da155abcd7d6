#pragma once

#include <cstddef>

namespace Zelvo {

/// Asks for the cache lines of an object ahead of its use, so that waits for several objects overlap. Reads nothing,
/// and asks for no byte outside the object as T: what a T* may point at is at least that large.
template <class T>
void Prefetch(const T& object) {
    constexpr std::size_t CacheLine = 64;
    const auto* bytes = reinterpret_cast<const char*>(&object);
    for (std::size_t at = 0; at < sizeof(T); at += CacheLine) __builtin_prefetch(bytes + at);
    // Where the object does not start a line, its end lies in one more.
    __builtin_prefetch(bytes + sizeof(T) - 1);
}

} // namespace Zelvo
