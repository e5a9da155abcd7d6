#include "engine/scene/objects/ObjectMemory.h"

#include <sanitizer/asan_interface.h>
#include <sanitizer/lsan_interface.h>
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

/// Where it is checked, a free block stays poisoned but for the moment that its link is read or written.
void Poison([[maybe_unused]] const void* at, [[maybe_unused]] std::size_t size) { ASAN_POISON_MEMORY_REGION(at, size); }
void Unpoison([[maybe_unused]] const void* at, [[maybe_unused]] std::size_t size) {
    ASAN_UNPOISON_MEMORY_REGION(at, size);
}

struct Block {
    Block* next;
    std::size_t kind; ///< Kept only while the block waits in a quarantine.

    static Block* Next(Block* block) {
        Unpoison(block, sizeof(Block));
        Block* const next = block->next;
        Poison(block, sizeof(Block));
        return next;
    }
    static void Link(Block* block, Block* next, std::size_t kind = 0) {
        Unpoison(block, sizeof(Block));
        block->next = next;
        if constexpr (IsChecked) block->kind = kind;
        Poison(block, sizeof(Block));
    }
    static std::size_t KindOf(Block* block) {
        Unpoison(block, sizeof(Block));
        const std::size_t kind = block->kind;
        Poison(block, sizeof(Block));
        return kind;
    }
};
static_assert(sizeof(Block) <= Step);

/// Blocks of one size, as a list linked through the blocks themselves.
struct List {
    Block* first = nullptr;
    Block* last = nullptr;

    bool IsEmpty() const { return first == nullptr; }
    void Push(Block* block) {
        Block::Link(block, first);
        if (!first) last = block;
        first = block;
    }
    Block* Pop() {
        Block* const block = first;
        first = Block::Next(block);
        return block;
    }
    void Append(List other) {
        if (other.IsEmpty()) return;
        if (IsEmpty()) last = other.last;
        Block::Link(other.last, first);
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

std::size_t KindOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / Step; }
std::size_t SizeOf(std::size_t kind) { return (kind + 1) * Step; }
/// The poisoned gap after each block, where it is checked; a whole step, so that blocks stay aligned.
constexpr std::size_t Gap = IsChecked ? Step : 0;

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
        if (!_lists[kind].IsEmpty()) return _lists[kind].Pop();
        if (!_ownSlab.Fits(kind)) _ownSlab = TakeSlabLocked();
        return _ownSlab.CarveBlock(kind);
    }

    void GiveOne(std::size_t kind, void* block) {
        const std::scoped_lock lock(_mutex);
        _lists[kind].Push(static_cast<Block*>(block));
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
        Poison(at, RegionSize);
#if defined(__has_feature) && __has_feature(address_sanitizer)
        // What objects point at on the heap is still theirs, for the leak check at the exit.
        __lsan_register_root_region(at, RegionSize);
#endif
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
        for (Block* block = std::exchange(cache.waiting, {}).oldest; block;) {
            Block* const next = Block::Next(block);
            cache.lists[Block::KindOf(block)].Push(block);
            block = next;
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
        void* const block = list.Pop();
        cache.lists[kind] = list;
        return block;
    }
    if (!cache.slab.Fits(kind)) {
        // What is left of the slab, a whole number of steps, becomes one block of that size.
        if (const std::size_t room = cache.slab.Room(); room >= Step + Gap) {
            cache.lists[KindOf(room - Gap)].Push(static_cast<Block*>(cache.slab.Carve(room)));
        }
        cache.slab = depot.TakeSlab();
    }
    return cache.slab.CarveBlock(kind);
}

/// Holds the block back from reuse, and lets the oldest of those held go.
void Hold(Block* block, std::size_t kind) {
    Waiting& waiting = cache.waiting;
    Block::Link(block, nullptr, kind);
    if (waiting.newest) {
        Block::Link(waiting.newest, block, Block::KindOf(waiting.newest));
    } else {
        waiting.oldest = block;
    }
    waiting.newest = block;
    waiting.bytes += SizeOf(kind);
    while (waiting.bytes > Quarantine) {
        Block* const oldest = waiting.oldest;
        const std::size_t oldestKind = Block::KindOf(oldest);
        waiting.oldest = Block::Next(oldest);
        if (!waiting.oldest) waiting.newest = nullptr;
        waiting.bytes -= SizeOf(oldestKind);
        cache.lists[oldestKind].Push(oldest);
    }
}

} // namespace

void* Take(std::size_t size) {
    if (size > Largest) return ::operator new(size);
    ++cache.taken;
    cache.takenBytes += size;
    const std::size_t kind = KindOf(size);
    List& list = cache.lists[kind];
    void* const block = list.IsEmpty() ? TakeSlowly(kind) : list.Pop();
    Unpoison(block, size);
    return block;
}

void GiveBack(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (size > Largest) return ::operator delete(block, size);
    const std::size_t kind = KindOf(size);
    Poison(block, SizeOf(kind));
    if (cache.isEnding) return Depot::Instance().GiveOne(kind, block);
    if (!cache.isKept) Keep();
    if constexpr (IsChecked) {
        Hold(static_cast<Block*>(block), kind);
    } else {
        cache.lists[kind].Push(static_cast<Block*>(block));
    }
}

std::uint64_t TakenOnThisThread() { return cache.taken; }
std::uint64_t BytesTakenOnThisThread() { return cache.takenBytes; }

} // namespace Zelvo::Engine::ObjectMemory
