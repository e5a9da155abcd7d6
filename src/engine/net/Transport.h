#pragma once

#include "engine/net/Http.h"

#include <functional>
#include <memory>
#include <thread>

namespace Zelvo::Engine {

struct TransferResult {
    HttpResponse response; ///< As far as it came.
    std::optional<HttpError> error;

    /// The response, or else throws the error.
    HttpResponse Take() &&;
};

/// An order for the transport. Its functions run on the network thread.
struct Transfer {
    HttpRequest request;
    /// For the whole exchange, in real time. Zero is no limit.
    std::chrono::milliseconds timeout{0};
    HttpReading reading = HttpReading::Everything;
    /// The most bytes of a body kept in the response, beyond which the transfer fails. A transfer that would keep a
    /// body and gives no bound above zero is refused. Not for a sink, which bounds what it takes.
    std::int64_t largestBody = 0;
    /// Takes the body in place of the response. An exception fails the transfer. It is destroyed before `onEnd` runs.
    std::function<void(std::string_view bytes)> sink;
    /// The share of the body that has come, from 0 to 1. Not called when the length is unknown.
    std::function<void(double share)> onProgress;
    /// Called exactly once, also after a cancellation.
    std::function<void(TransferResult result)> onEnd;
};

/// Carries every HTTP exchange of the application on one thread, over connections that it keeps open and that no
/// program the application starts inherits. It verifies certificates, follows redirects except from https to http, and
/// a request with a body or a header of its own only within its scheme, host and port; and it takes a short answer for
/// a failure. No answer is held without a bound: a body within its transfer's, and the headers within 64 KiB and 256
/// fields.
/// Components use its three faces: HttpClient, WebRequest and WebClient. Any thread may call it.
class Transport {
    class Loop;

public:
    /// Names a started transfer. It may outlive the transport.
    class Handle {
    public:
        /// Harmless when the transfer has ended, or none was started.
        void Cancel() const;

    private:
        friend class Transport;

        std::weak_ptr<Loop> _loop;
        std::uint64_t _id = 0;
    };

    Transport();
    /// Cancels what is under way.
    ~Transport();

    /// The application's.
    static Transport& Shared();

    /// Once the transport is stopping, the transfer ends at once as cancelled, on the calling thread.
    Handle Start(Transfer transfer);
    /// Later transfers also trust this certificate, given in PEM form.
    void Trust(std::string_view certificate);

private:
    std::shared_ptr<Loop> _loop;
    std::thread _thread;
};

} // namespace Zelvo::Engine
