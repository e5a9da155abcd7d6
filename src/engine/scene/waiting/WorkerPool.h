#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Zelvo::Engine {

/// Threads for work that may block. They are started as they are needed.
class WorkerPool {
public:
    ~WorkerPool() { Finish(); }

    /// From any thread. A job's exception is logged.
    void Post(std::function<void()> job);
    /// Waits for every job and ends the threads. Later jobs run on the thread that posts them.
    void Finish();

private:
    static constexpr std::size_t MaxThreads = 8;

    void Work();

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::function<void()>> _jobs;
    std::vector<std::thread> _threads;
    std::size_t _idle = 0;
    bool _isFinishing = false;
};

} // namespace Zelvo::Engine
