#pragma once

#include <atomic>
#include <cstdint>

namespace Zelvo::Engine {

class Tracked;

/// Tells whether one particular Tracked object still exists. Trivially copyable, and safe to ask from any thread.
class Lifetime {
public:
    /// The lifetime of nothing, which is never alive.
    Lifetime() = default;
    static Lifetime Forever() { return {&Unowned, 0}; }

    bool IsAlive() const { return _cell->generation.load(std::memory_order_relaxed) == _generation; }
    /// Whether this ever named an object, alive or not.
    bool IsSet() const { return *this != Lifetime(); }
    /// The object while it is alive, or none; never another object that has taken its cell since. Off the main
    /// thread, the object may die as soon as this returns.
    Tracked* Subject() const {
        // A cell gets its next subject only after its generation has moved on, so a subject read before a generation
        // that still matches is this lifetime's own.
        Tracked* const subject = _cell->subject.load(std::memory_order_acquire);
        return IsAlive() ? subject : nullptr;
    }
    std::size_t Hash() const { return reinterpret_cast<std::uintptr_t>(_cell) / sizeof(Cell) + _generation; }
    /// Asks for what IsAlive reads ahead of time, reading nothing.
    void Prefetch() const { __builtin_prefetch(_cell); }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;
    friend class CellPool;

    /// Cells are reused but never freed, so a stale Lifetime can always be read.
    struct Cell {
        std::atomic<std::uint64_t> generation;
        std::atomic<Tracked*> subject;
    };

    Lifetime(Cell* cell, std::uint64_t generation) : _cell(cell), _generation(generation) {}

    static inline constinit Cell Unowned{0, nullptr};
    Cell* _cell = &Unowned;
    std::uint64_t _generation = 1;
};

/// The base of whatever a Ref or an event may point at: both let go of it when it dies. A copy is a new identity.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    Lifetime GetLifetime() const { return _lifetime; }

protected:
    /// Ends the lifetime ahead of the destructor.
    void Expire();

private:
    Lifetime _lifetime;
};

} // namespace Zelvo::Engine
