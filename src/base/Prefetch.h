#pragma once

#include <cstddef>

namespace Zelvo {

/// Asks for the cache lines of `size` bytes at `bytes` ahead of their use, so that waits for several objects overlap.
/// Reads nothing, so the memory need not hold anything any more.
inline void PrefetchBytes(const void* bytes, std::size_t size) {
    constexpr std::size_t CacheLine = 64;
    const auto* const first = static_cast<const char*>(bytes);
    for (std::size_t at = 0; at < size; at += CacheLine) __builtin_prefetch(first + at);
    // Where they do not start a line, their end lies in one more.
    __builtin_prefetch(first + size - 1);
}

/// Asks for the cache lines of an object ahead of its use, so that waits for several objects overlap. Reads nothing,
/// and asks for no byte outside the object as T: what a T* may point at is at least that large.
template <class T>
void Prefetch(const T& object) {
    PrefetchBytes(&object, sizeof(T));
}

} // namespace Zelvo
