/*
 * Queues closures under a mutex. Whoever delivers swaps the whole queue out and runs it with the
 * lock released, so a closure may post again and is served by the next delivery.
 */
#include "engine/scene/waiting/Mailbox.h"

#include "engine/scene/application/Log.h"

namespace Zelvo::Engine {

void Mailbox::Post(std::function<void()> work) {
    const std::scoped_lock lock(_mutex);
    if (_isClosed) return;
    _work.push_back(std::move(work));
    _arrived.notify_one();
}

void Mailbox::Deliver() {
    for (const auto& work : TakeAll()) Contained(nullptr, work);
}

void Mailbox::WaitFor(std::chrono::duration<double> limit) {
    std::unique_lock lock(_mutex);
    _arrived.wait_for(lock, limit, [this] { return !_work.empty(); });
}

void Mailbox::Close() {
    {
        const std::scoped_lock lock(_mutex);
        _isClosed = true;
    }
    // The closures are destroyed unrun and outside the lock, as a captured object's destructor may
    // itself post.
    TakeAll();
}

std::vector<std::function<void()>> Mailbox::TakeAll() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_work, {});
}

} // namespace Zelvo::Engine
