/*
 * Runs jobs from one locked queue on at most MaxThreads threads, each of which sleeps until a job
 * arrives and exits only when the pool is finishing and the queue is empty.
 */
#include "engine/scene/waiting/WorkerPool.h"

#include "engine/scene/application/Log.h"

namespace Zelvo::Engine {

void WorkerPool::Post(std::function<void()> job) {
    std::unique_lock lock(_mutex);
    if (_isFinishing) {
        lock.unlock();
        Contained(nullptr, job);
        return;
    }
    _jobs.push_back(std::move(job));
    // A notified thread still counts as idle until it retakes the lock, hence the comparison with
    // the queue's length: one idle thread and two queued jobs start another.
    if (_jobs.size() > _idle && _threads.size() < MaxThreads) _threads.emplace_back(&WorkerPool::Work, this);
    _changed.notify_one();
}

void WorkerPool::Finish() {
    {
        const std::scoped_lock lock(_mutex);
        _isFinishing = true;
    }
    _changed.notify_all();
    for (std::thread& thread : std::exchange(_threads, {})) thread.join();
}

void WorkerPool::Work() {
    std::unique_lock lock(_mutex);
    while (true) {
        ++_idle;
        _changed.wait(lock, [this] { return _isFinishing || !_jobs.empty(); });
        --_idle;
        if (_jobs.empty()) return;

        std::function<void()> job = std::move(_jobs.front());
        _jobs.pop_front();
        lock.unlock();
        // The exchange makes the job a temporary, so its captures are destroyed before the lock is
        // taken again.
        Contained(nullptr, std::exchange(job, nullptr));
        lock.lock();
    }
}

} // namespace Zelvo::Engine
