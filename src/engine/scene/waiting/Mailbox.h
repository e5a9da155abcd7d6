#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

namespace Zelvo::Engine {

/// Carries work from any thread to the main thread. A thread that may outlive the application holds on to it by
/// shared pointer; what it posts after the end is dropped.
class Mailbox {
public:
    void Post(std::function<void()> work);

    /// Runs what was posted before this call, in order. A failure is logged.
    void Deliver();
    /// Returns when there is something to deliver, or the time is up.
    void WaitFor(std::chrono::duration<double> limit);
    void Close();

private:
    std::vector<std::function<void()>> TakeAll();

    std::mutex _mutex;
    std::condition_variable _arrived;
    std::vector<std::function<void()>> _work;
    bool _isClosed = false;
};

} // namespace Zelvo::Engine
