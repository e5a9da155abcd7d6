#pragma once

#include "engine/net/Transport.h"
#include "engine/net/WebForm.h"
#include "engine/scene/waiting/Wait.h"

namespace Zelvo::Engine {

/// One request for a routine to wait on: `co_await request.Send()`. Main thread only; its state changes with a frame's
/// finished async work. Destroying it aborts it, so a routine that is stopped releases the request that it holds.
///
/// Its address is an http or https one: any other ends it at once with a connection error, unread. Only a request for
/// the application's own content may read a file (SetReadsFiles).
class WebRequest {
public:
    enum class Result {
        InProgress, ///< Also before it is sent.
        Success,
        ConnectionError,     ///< No whole answer: unreachable, timed out, cut short or aborted.
        ProtocolError,       ///< A status of 400 or more.
        DataProcessingError, ///< An answer that could not be read or kept.
    };

    /// `largestBody`: the most bytes of the answer's body that it holds, as for SetLargestBody.
    WebRequest(std::string url, std::string method, std::int64_t largestBody);
    WebRequest(const WebRequest&) = delete;
    ~WebRequest();

    // These count until it is sent.
    void SetHeader(std::string name, std::string value);
    void SetBody(std::string bytes);
    /// Sets the body and its content type.
    void SetForm(const WebForm& form);
    /// In real time. 0, as at first, is no limit.
    void SetTimeout(int seconds) { _timeout = std::chrono::seconds(seconds); }
    /// The most bytes of the answer's body, beyond which it fails as DataProcessingError, as soon as the length that
    /// the server states or the bytes that have come show it; a file that it reads, by its size. Unless it is above
    /// zero, every request that would keep a body fails so.
    void SetLargestBody(std::int64_t bytes) { _largestBody = bytes; }
    /// Lets a GET or HEAD also take a plain path or a "file://" address, and answer 404 for a file that is missing.
    /// Never for an address that came from outside, such as a server's answer.
    void SetReadsFiles(bool readsFiles) { _readsFiles = readsFiles; }

    /// Starts it, and gives the wait for its end. Throws std::logic_error when it has been sent before.
    Until Send();
    /// Ends it at once with a connection error, unless it is done.
    void Abort();

    const std::string& Url() const { return _request.url; }
    bool IsDone() const { return GetResult() != Result::InProgress; }
    Result GetResult() const;
    /// Empty unless it failed. It never holds the address, and holds "timeout" when the time ran out.
    const std::string& Error() const;
    /// Empty until it is done. The body is kept also for an error status.
    const HttpResponse& Response() const;
    /// 0 when no status came.
    std::int64_t ResponseCode() const { return Response().status; }
    /// From 0 to 1; 1 once a whole answer has come.
    float DownloadProgress() const;

private:
    struct State;

    HttpRequest _request;
    std::chrono::seconds _timeout{0};
    std::int64_t _largestBody;
    std::shared_ptr<State> _state;
    Transport::Handle _transfer;
    bool _isSent = false;
    bool _readsFiles = false;
};

} // namespace Zelvo::Engine
