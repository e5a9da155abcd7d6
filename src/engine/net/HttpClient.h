#pragma once

#include "engine/net/Http.h"
#include "engine/net/Url.h"
#include "engine/scene/waiting/Async.h"

namespace Zelvo::Engine {

/// Sends requests as async work, from the main thread. It is only a set of defaults: a request goes on when its client
/// is gone, and all clients share their connections.
class HttpClient {
public:
    /// `largestAnswer`: the most bytes of an answer's body that it holds, as for SetLargestAnswer.
    explicit HttpClient(std::int64_t largestAnswer) : _largestAnswer(largestAnswer) {}

    /// What the address of a request is resolved against. Throws std::invalid_argument unless it is an absolute URL.
    void SetBaseAddress(std::string_view url);
    /// For the whole exchange, in real time; 100 s at first. Throws std::invalid_argument unless it is above zero.
    void SetTimeout(double milliseconds);
    /// The most bytes of an answer's body, beyond which the request fails with HttpError (Other), as soon as the length
    /// that the server states or the bytes that have come show it. Unless it is above zero, every request fails so.
    void SetLargestAnswer(std::int64_t bytes) { _largestAnswer = bytes; }
    /// Sent with every request that has no header of that name.
    HttpHeaders& DefaultHeaders() { return _defaultHeaders; }

    /// Any status is an answer. An exchange that does not come to its end fails with HttpError.
    Async<HttpResponse> Send(HttpRequest request, HttpReading reading = HttpReading::Everything) const;
    Async<HttpResponse> Get(std::string url) const { return Send({.url = std::move(url)}); }

private:
    std::optional<Url> _baseAddress;
    std::chrono::milliseconds _timeout = std::chrono::seconds(100);
    std::int64_t _largestAnswer;
    HttpHeaders _defaultHeaders;
};

} // namespace Zelvo::Engine
