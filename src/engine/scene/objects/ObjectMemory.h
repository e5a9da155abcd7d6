#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

namespace Zelvo::Engine {

/// Memory for scene objects, components and assets, kept apart from the rest of the heap.
///
/// It comes in regions of 2 MiB that the system may back with one large page each, so that tens of thousands of
/// objects take a few dozen entries of the processor's address translation cache rather than thousands: on ordinary
/// pages, a frame or a teardown of a large scene spends much of its time looking up where each object lies. Blocks are
/// carved in the order asked, so an object's parts made together lie together, and a freed block is reused for the
/// next of its size. Memory is kept for reuse and never handed back to the system.
///
/// Safe from any thread. Each thread keeps the blocks that it freed for its next objects and, when it ends, leaves them
/// and the rest of its carving to the others.
namespace ObjectMemory {

/// The largest block that it keeps; a larger one comes from the ordinary heap.
inline constexpr std::size_t Largest = 1024;
/// Blocks come in whole steps, each aligned to one: the alignment that `new` gives.
inline constexpr std::size_t Step = 16;

void* Take(std::size_t size);
/// `size` is what was asked of Take for the block.
void GiveBack(void* block, std::size_t size) noexcept;
/// How many blocks the calling thread has taken, of those that it keeps, so that a count of allocations misses none.
std::uint64_t TakenOnThisThread();
/// How many bytes it asked for in them.
std::uint64_t BytesTakenOnThisThread();

#if defined(__has_feature)
/// Under the address sanitizer a free block is poisoned and waits in a thread's quarantine before it is reused, and
/// each block is followed by a gap that is poisoned while the block is in use, so that a use after free or a write past
/// the end of an object is still reported. There each new block, with its gap, is a chunk of the sanitizer's own heap
/// rather than a piece of a region, so that its leak check reports a block that is never given back and that nothing
/// points to, and what that block alone points to. The thread sanitizer watches this memory as any other.
inline constexpr bool IsChecked = __has_feature(address_sanitizer);
#else
inline constexpr bool IsChecked = false;
#endif
/// How many bytes of freed blocks each thread holds back from reuse where it is checked.
inline constexpr std::size_t Quarantine = IsChecked ? std::size_t{4} << 20 : 0;

/// What objects and their containers use.
inline void* New(std::size_t size) { return Take(size); }
inline void Delete(void* block, std::size_t size) noexcept { GiveBack(block, size); }

/// For a container that an object holds, so that its items lie beside the object.
template <class T>
struct Allocator {
    static_assert(alignof(T) <= Step);
    using value_type = T;

    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>& /*other*/) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(New(count * sizeof(T))); }
    void deallocate(T* items, std::size_t count) noexcept { Delete(items, count * sizeof(T)); }
    template <class U>
    bool operator==(const Allocator<U>& /*other*/) const noexcept {
        return true;
    }
};

} // namespace ObjectMemory
} // namespace Zelvo::Engine
