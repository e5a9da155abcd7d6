#include "services/threading/Dispatcher.h"

#include "state/logging/DebugManager.h"

#include <future>

namespace Zelvo::Utils::Multithreading {
namespace {

class Statics : public Tracked {
public:
    static Statics& Get() { return App().Shared<Statics>(); }

    /// False when there is no dispatcher to run it.
    bool Enqueue(Dispatcher::Action& action) {
        const std::scoped_lock lock(_lockObject);
        if (_instanceExists) _actions.push_back(std::move(action));
        return _instanceExists;
    }

    std::size_t QueuedCount() {
        const std::scoped_lock lock(_lockObject);
        return _actions.size();
    }

    Dispatcher::Action Dequeue() {
        const std::scoped_lock lock(_lockObject);
        Dispatcher::Action action = std::move(_actions.front());
        _actions.pop_front();
        return action;
    }

    /// Releases whoever waits for a queued action.
    void DropQueue() {
        const std::scoped_lock lock(_lockObject);
        _actions.clear();
    }

    Ref<Dispatcher> _instance;
    std::atomic<bool> _instanceExists = false;
    std::atomic<std::thread::id> _mainThread;

private:
    std::mutex _lockObject;
    std::deque<Dispatcher::Action> _actions;
};

} // namespace

bool Dispatcher::isMainThread() { return Statics::Get()._mainThread == std::this_thread::get_id(); }

void Dispatcher::InvokeAsync(Action action) {
    Statics& statics = Statics::Get();
    if (statics._instanceExists && isMainThread()) {
        action();
    } else if (!statics.Enqueue(action)) {
        DebugManager::LogError("No Dispatcher exists in the scene. Actions will not be invoked!");
    }
}

void Dispatcher::Invoke(Action action) {
    auto task = std::make_shared<std::packaged_task<void()>>(std::move(action));
    std::future<void> hasRun = task->get_future();
    InvokeAsync([task = std::move(task)] { (*task)(); });
    try {
        hasRun.get();
    } catch (const std::future_error&) { // NOLINT(bugprone-empty-catch): the action was dropped
    }
}

void Dispatcher::OnCreate() {
    Statics& statics = Statics::Get();
    if (statics._instance) {
        DestroyNow(this);
        return;
    }
    statics._instance = this;
    statics._mainThread = std::this_thread::get_id();
    statics._instanceExists = true;
    App().OnShutdown.Add(&statics, &Statics::DropQueue);
    Owner().KeepAcrossLoads();
}

void Dispatcher::OnFrame() {
    Statics& statics = Statics::Get();
    for (std::size_t count = statics.QueuedCount(); count > 0; --count) statics.Dequeue()();
}

void Dispatcher::OnDestroy() {
    Statics& statics = Statics::Get();
    if (statics._instance != this) return;
    statics._instance = nullptr;
    statics._instanceExists = false;
}

} // namespace Zelvo::Utils::Multithreading
