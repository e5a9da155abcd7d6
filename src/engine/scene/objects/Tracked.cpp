/*
 * Gives each Tracked object a pooled cell and stamps it with the cell's generation; expiry moves
 * the generation on, so older Lifetimes read as dead before the cell is reused.
 */
#include "engine/scene/objects/Tracked.h"

#include "engine/scene/application/Census.h"

#include <deque>
#include <mutex>
#include <vector>

namespace Zelvo::Engine {

class CellPool {
public:
    /// Never destroyed, since objects with static storage may give their cells back at any time.
    static CellPool& Instance() {
        static auto* pool = new CellPool;
        return *pool;
    }

    Lifetime::Cell* Take() {
        const std::scoped_lock lock(_mutex);
        if (_free.empty()) return &_cells.emplace_back();
        auto* cell = _free.back();
        _free.pop_back();
        return cell;
    }

    void GiveBack(Lifetime::Cell* cell) {
        const std::scoped_lock lock(_mutex);
        _free.push_back(cell);
    }

private:
    std::mutex _mutex;
    std::deque<Lifetime::Cell> _cells;
    std::vector<Lifetime::Cell*> _free;
};

Tracked::Tracked() {
    auto* cell = CellPool::Instance().Take();
    // Pairs with the acquire in Subject: whoever sees this pointer also sees the generation that
    // ended the previous owner.
    cell->subject.store(this, std::memory_order_release);
    _lifetime = {cell, cell->generation.load(std::memory_order_relaxed)};
    Census::Note(*this, true);
}

Tracked::~Tracked() {
    Census::Note(*this, false);
    Expire();
    CellPool::Instance().GiveBack(_lifetime._cell);
}

// Stores instead of incrementing, so expiring early and again in the destructor takes 5 to 6 both
// times.
void Tracked::Expire() { _lifetime._cell->generation.store(_lifetime._generation + 1, std::memory_order_relaxed); }

} // namespace Zelvo::Engine
