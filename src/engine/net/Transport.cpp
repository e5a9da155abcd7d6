/*
 * Runs the transfers on one thread around a libcurl multi handle. Other threads leave starts,
 * cancellations and the stop in _orders under the mutex and wake the loop. The network thread
 * takes them out, prepares and adds each Exchange, lets libcurl work and ends what has finished.
 * On a stop it ends the rest as cancelled, and the destructor waits for that.
 */
#include "engine/net/Transport.h"

#include "engine/net/Exchange.h"
#include "engine/scene/application/Application.h"

#include <map>
#include <mutex>

namespace Zelvo::Engine {

/// The network thread's work, and the orders that other threads leave for it.
class Transport::Loop {
public:
    /// 0 for one that comes once the loop is stopping, which ends at once as cancelled.
    std::uint64_t Start(Transfer transfer) {
        {
            const std::scoped_lock lock(_mutex);
            if (!_isStopping) {
                // The exchange gets its copy of _trusted here, under the lock, so a certificate
                // added later does not affect it.
                _orders.starts.emplace(++_lastId, std::make_unique<Exchange>(std::move(transfer), _trusted));
                Wake();
                return _lastId;
            }
        }
        transfer.sink = nullptr;
        transfer.onEnd({.error = HttpError::Cancellation()});
        return 0;
    }

    void Cancel(std::uint64_t id) {
        const std::scoped_lock lock(_mutex);
        _orders.cancellations.push_back(id);
        Wake();
    }

    void Stop() {
        const std::scoped_lock lock(_mutex);
        // Set under the lock that Start holds for its check, so no transfer can be queued after
        // the loop has taken the stop order.
        _orders.isStopping = _isStopping = true;
        Wake();
    }

    void Trust(std::string_view certificate) {
        const std::scoped_lock lock(_mutex);
        _trusted.append(certificate).append("\n");
    }

    void Run() {
        constexpr int LongestSleepMilliseconds = 60'000;
        while (FollowOrders()) {
            int running = 0;
            curl_multi_perform(_multi.get(), &running);
            EndFinished();
            // A wakeup sent before this call makes it return at once, so an order left since
            // FollowOrders does not wait out the 60 seconds.
            curl_multi_poll(_multi.get(), nullptr, 0, LongestSleepMilliseconds, nullptr);
        }
        while (!_running.empty()) End(_running.begin()->first, CURLE_ABORTED_BY_CALLBACK);
    }

private:
    using Exchanges = std::map<std::uint64_t, std::unique_ptr<Exchange>>;

    struct Orders {
        Exchanges starts;
        std::vector<std::uint64_t> cancellations;
        bool isStopping = false;
    };

    void Wake() { curl_multi_wakeup(_multi.get()); }

    Orders TakeOrders() {
        const std::scoped_lock lock(_mutex);
        // The lock is released before the orders are carried out, so an onEnd that calls Start or
        // Cancel does not deadlock on it.
        return std::exchange(_orders, {});
    }

    /// False when it is time to stop.
    bool FollowOrders() {
        Orders orders = TakeOrders();
        for (auto& [id, exchange] : orders.starts) {
            if (exchange->Prepare() && curl_multi_add_handle(_multi.get(), exchange->Handle()) == CURLM_OK) {
                _running.emplace(id, std::move(exchange));
            } else {
                // The code counts only if libcurl refused the handle; an error recorded by Prepare
                // takes precedence.
                exchange->End(CURLE_FAILED_INIT);
            }
        }
        // Comes after the starts, so that a transfer started and cancelled in one batch is found
        // and ended.
        for (const std::uint64_t id : orders.cancellations) End(id, CURLE_ABORTED_BY_CALLBACK);
        return !orders.isStopping;
    }

    void EndFinished() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &left)) {
            const auto isFinished = [&](const auto& entry) { return entry.second->Handle() == message->easy_handle; };
            // The result is read before End removes the handle, after which the message is no
            // longer valid.
            End(std::ranges::find_if(_running, isFinished)->first, message->data.result);
        }
    }

    void End(std::uint64_t id, CURLcode code) {
        const auto ended = _running.extract(id);
        if (!ended) return;
        // libcurl wants the handle out of the multi before its cleanup, which happens when `ended`
        // goes out of scope.
        curl_multi_remove_handle(_multi.get(), ended.mapped()->Handle());
        ended.mapped()->End(code);
    }

    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> _multi{curl_multi_init(), curl_multi_cleanup};
    Exchanges _running; ///< The network thread's alone.

    std::mutex _mutex;
    Orders _orders;
    std::uint64_t _lastId = 0;
    std::string _trusted;
    bool _isStopping = false; ///< Unlike the order, it stays set once the loop has taken it.
};

HttpResponse TransferResult::Take() && {
    if (error) throw HttpError(*error);
    return std::move(response);
}

void Transport::Handle::Cancel() const {
    if (const auto loop = _loop.lock()) loop->Cancel(_id);
}

Transport::Transport() {
    // Initialises libcurl once per process, before Loop creates its multi handle.
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    _loop = std::make_shared<Loop>();
    _thread = std::thread(&Loop::Run, _loop.get());
}

Transport::~Transport() {
    // Without the stop order the join would wait for a loop that does not end.
    _loop->Stop();
    _thread.join();
}

Transport& Transport::Shared() { return App().Shared<Transport>(); }

Transport::Handle Transport::Start(Transfer transfer) {
    Handle handle;
    handle._loop = _loop;
    handle._id = _loop->Start(std::move(transfer));
    return handle;
}

void Transport::Trust(std::string_view certificate) { _loop->Trust(certificate); }

} // namespace Zelvo::Engine
