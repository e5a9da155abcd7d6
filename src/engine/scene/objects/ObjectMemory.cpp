#include "engine/scene/objects/ObjectMemory.h"

#include <sanitizer/asan_interface.h>
#include <sys/mman.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

namespace Zelvo::Engine::ObjectMemory {
namespace {

constexpr std::size_t Kinds = Largest / Step;
constexpr std::size_t RegionSize = std::size_t{2} << 20; ///< One large page of the processors that we run on.
constexpr std::size_t SlabSize = std::size_t{64} << 10;  ///< What a thread carves from before it asks for more.

void Poison([[maybe_unused]] const void* at, [[maybe_unused]] std::size_t size) { ASAN_POISON_MEMORY_REGION(at, size); }
void Unpoison([[maybe_unused]] const void* at, [[maybe_unused]] std::size_t size) {
    ASAN_UNPOISON_MEMORY_REGION(at, size);
}

std::size_t KindOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / Step; }
std::size_t SizeOf(std::size_t kind) { return (kind + 1) * Step; }
/// The gap after each block, where it is checked; a whole step, so that blocks stay aligned. It is poisoned while its
/// block is in use, and holds the block's link while the block is free.
constexpr std::size_t Gap = IsChecked ? Step : 0;

/// What a free block keeps: the next of its list. Where it is checked, this lies in the gap after the block, so that
/// the block itself stays poisoned throughout, and so that the leak check, which reads no poisoned memory, follows the
/// lists to every free block. Elsewhere it lies at the start of the block.
struct Block {
    Block* next;
    std::size_t kind; ///< Kept only while the block waits in a quarantine.
};
static_assert(sizeof(Block) <= Step);

/// Where a free block keeps its link, and the block of a link.
Block* LinkOf(void* block, std::size_t kind) {
    return reinterpret_cast<Block*>(static_cast<char*>(block) + (IsChecked ? SizeOf(kind) : 0));
}
void* BlockOf(Block* link, std::size_t kind) { return reinterpret_cast<char*>(link) - (IsChecked ? SizeOf(kind) : 0); }

/// A block that is to be used again: its link is poisoned with the gap that holds it.
void* Claim(Block* link, std::size_t kind) {
    Poison(link, Gap);
    return BlockOf(link, kind);
}

/// Blocks of one size, as a list of their links.
struct List {
    Block* first = nullptr;
    Block* last = nullptr;

    bool IsEmpty() const { return first == nullptr; }
    void Push(Block* link) {
        link->next = first;
        if (!first) last = link;
        first = link;
    }
    Block* Pop() { return std::exchange(first, first->next); }
    void Append(List other) {
        if (other.IsEmpty()) return;
        if (IsEmpty()) last = other.last;
        other.last->next = first;
        first = other.first;
    }
};

/// Freed blocks of all sizes in the order freed, where it is checked: the oldest go back to their lists once the
/// newer ones hold Quarantine bytes.
struct Waiting {
    Block* oldest = nullptr;
    Block* newest = nullptr;
    std::size_t bytes = 0;
};

/// A block never used before, where it is checked: each is a chunk of the sanitizer's own heap, of the block and its
/// gap, so that the leak check sees a block in use that nothing points to, and reports what it alone points to as
/// lost with it. It is poisoned until it is taken.
void* Fresh(std::size_t kind) {
    void* const block = ::operator new(SizeOf(kind) + Gap);
    Poison(block, SizeOf(kind) + Gap);
    return block;
}

struct Span {
    char* at = nullptr;
    char* end = nullptr;

    std::size_t Room() const { return static_cast<std::size_t>(end - at); }
    void* Carve(std::size_t size) { return std::exchange(at, at + size); }
    bool Fits(std::size_t kind) const { return Room() >= SizeOf(kind) + Gap; }
    /// A block of that kind, and its gap.
    void* CarveBlock(std::size_t kind) { return Carve(SizeOf(kind) + Gap); }
};

/// What the threads share, under one lock: the regions, and the blocks and carvings that ended threads left.
class Depot {
public:
    /// Never destroyed, since objects with static storage may be freed at any point of the program's exit.
    static Depot& Instance() {
        static auto* depot = new Depot;
        return *depot;
    }

    /// All the blocks of one size that ended threads left, if any.
    List TakeList(std::size_t kind) {
        if (!_isStocked[kind].load(std::memory_order_relaxed)) return {};
        const std::scoped_lock lock(_mutex);
        _isStocked[kind].store(false, std::memory_order_relaxed);
        return std::exchange(_lists[kind], {});
    }

    void GiveList(std::size_t kind, List list) {
        if (list.IsEmpty()) return;
        const std::scoped_lock lock(_mutex);
        _lists[kind].Append(list);
        _isStocked[kind].store(true, std::memory_order_relaxed);
    }

    Span TakeSlab() {
        const std::scoped_lock lock(_mutex);
        return TakeSlabLocked();
    }

    void GiveSlab(Span rest) {
        if (rest.Room() < Step) return;
        const std::scoped_lock lock(_mutex);
        _slabs.push_back(rest);
    }

    /// For a thread that is ending and no longer keeps blocks of its own.
    void* TakeOne(std::size_t kind) {
        const std::scoped_lock lock(_mutex);
        if (!_lists[kind].IsEmpty()) return Claim(_lists[kind].Pop(), kind);
        if constexpr (IsChecked) return Fresh(kind);
        if (!_ownSlab.Fits(kind)) _ownSlab = TakeSlabLocked();
        return _ownSlab.CarveBlock(kind);
    }

    void GiveOne(std::size_t kind, Block* link) {
        const std::scoped_lock lock(_mutex);
        _lists[kind].Push(link);
        _isStocked[kind].store(true, std::memory_order_relaxed);
    }

private:
    Span TakeSlabLocked() {
        if (!_slabs.empty()) {
            const Span slab = _slabs.back();
            _slabs.pop_back();
            return slab;
        }
        if (_region.Room() < SlabSize) _region = NewRegion();
        return {static_cast<char*>(_region.Carve(SlabSize)), _region.at};
    }

    /// A region on a boundary of its own size, which the system needs before it can back it with one large page.
    static Span NewRegion() {
        const std::size_t mapped = 2 * RegionSize;
        void* const memory = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) throw std::bad_alloc();
        auto* const begin = static_cast<char*>(memory);
        const auto address = reinterpret_cast<std::uintptr_t>(memory);
        auto* const at = begin + ((RegionSize - address % RegionSize) % RegionSize);
        if (at != begin) munmap(begin, static_cast<std::size_t>(at - begin));
        if (at + RegionSize != begin + mapped) {
            munmap(at + RegionSize, static_cast<std::size_t>(begin + mapped - (at + RegionSize)));
        }
        // Only a request: where the system has no large page to spare, or gives them to nobody, ordinary pages serve.
        madvise(at, RegionSize, MADV_HUGEPAGE);
        return {at, at + RegionSize};
    }

    std::mutex _mutex;
    std::array<List, Kinds> _lists;
    std::array<std::atomic<bool>, Kinds> _isStocked{};
    std::vector<Span> _slabs;
    Span _region, _ownSlab;
};

/// A thread's own blocks, reached without a lock.
struct Cache {
    std::array<List, Kinds> lists;
    Waiting waiting;
    Span slab;
    std::uint64_t taken = 0;
    std::uint64_t takenBytes = 0;
    bool isKept = false;
    bool isEnding = false;
};

constinit thread_local Cache cache;

/// Gives the thread's blocks to the depot when the thread ends. Anything freed later on it goes there directly.
struct Keeper {
    Keeper() = default;
    Keeper(const Keeper&) = delete;
    Keeper& operator=(const Keeper&) = delete;
    ~Keeper() {
        Depot& depot = Depot::Instance();
        for (Block* link = std::exchange(cache.waiting, {}).oldest; link;) {
            Block* const next = link->next;
            cache.lists[link->kind].Push(link);
            link = next;
        }
        for (std::size_t kind = 0; kind < Kinds; ++kind) depot.GiveList(kind, std::exchange(cache.lists[kind], {}));
        depot.GiveSlab(std::exchange(cache.slab, {}));
        cache.isEnding = true;
    }
};

void Keep() {
    static thread_local const Keeper keeper;
    cache.isKept = true;
}

void* TakeSlowly(std::size_t kind) {
    if (cache.isEnding) return Depot::Instance().TakeOne(kind);
    if (!cache.isKept) Keep();
    Depot& depot = Depot::Instance();
    if (List list = depot.TakeList(kind); !list.IsEmpty()) {
        Block* const link = list.Pop();
        cache.lists[kind] = list;
        return Claim(link, kind);
    }
    if constexpr (IsChecked) return Fresh(kind);
    if (!cache.slab.Fits(kind)) {
        // What is left of the slab, a whole number of steps, becomes one block of that size.
        if (const std::size_t room = cache.slab.Room(); room >= Step + Gap) {
            const std::size_t rest = KindOf(room - Gap);
            cache.lists[rest].Push(LinkOf(cache.slab.Carve(room), rest));
        }
        cache.slab = depot.TakeSlab();
    }
    return cache.slab.CarveBlock(kind);
}

/// Holds the block back from reuse, and lets the oldest of those held go.
void Hold(Block* link, std::size_t kind) {
    Waiting& waiting = cache.waiting;
    *link = {nullptr, kind};
    if (waiting.newest) {
        waiting.newest->next = link;
    } else {
        waiting.oldest = link;
    }
    waiting.newest = link;
    waiting.bytes += SizeOf(kind);
    while (waiting.bytes > Quarantine) {
        Block* const oldest = waiting.oldest;
        waiting.oldest = oldest->next;
        if (!waiting.oldest) waiting.newest = nullptr;
        waiting.bytes -= SizeOf(oldest->kind);
        cache.lists[oldest->kind].Push(oldest);
    }
}

} // namespace

void* Take(std::size_t size) {
    if (size > Largest) return ::operator new(size);
    ++cache.taken;
    cache.takenBytes += size;
    const std::size_t kind = KindOf(size);
    List& list = cache.lists[kind];
    void* const block = list.IsEmpty() ? TakeSlowly(kind) : Claim(list.Pop(), kind);
    Unpoison(block, size);
    return block;
}

void GiveBack(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (size > Largest) return ::operator delete(block, size);
    const std::size_t kind = KindOf(size);
    Poison(block, SizeOf(kind));
    Block* const link = LinkOf(block, kind);
    Unpoison(link, sizeof(Block));
    if (cache.isEnding) return Depot::Instance().GiveOne(kind, link);
    if (!cache.isKept) Keep();
    if constexpr (IsChecked) {
        Hold(link, kind);
    } else {
        cache.lists[kind].Push(link);
    }
}

std::uint64_t TakenOnThisThread() { return cache.taken; }
std::uint64_t BytesTakenOnThisThread() { return cache.takenBytes; }

} // namespace Zelvo::Engine::ObjectMemory
