#pragma once

// What all the HTTP clients have in common.

#include <chrono>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace Zelvo::Engine {

/// Header fields in the order they were set. Names are matched ignoring case.
class HttpHeaders {
public:
    /// A name that is there keeps its place.
    void Set(std::string name, std::string value);
    std::optional<std::string> Find(std::string_view name) const;

    auto begin() const { return _fields.begin(); }
    auto end() const { return _fields.end(); }

private:
    std::vector<std::pair<std::string, std::string>> _fields;
};

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    /// An empty body is still sent as one. Without a Content-Type header it goes as application/octet-stream.
    std::optional<std::string> body;
};

/// The answer at the end of the redirects.
struct HttpResponse {
    int status = 0; ///< 0 when none came.
    HttpHeaders headers;
    std::string body;

    bool IsSuccess() const { return status >= 200 && status <= 299; }
    /// The body without a byte-order mark.
    std::string Text() const;
    /// None when the header is missing or not a number.
    std::optional<std::int64_t> ContentLength() const;
};

/// How much of an answer to wait for.
enum class HttpReading { Everything, BodyOfSuccessOnly, HeadersOnly };

/// An exchange that did not come to its end. The message never holds the address, whose query may be a signature, and
/// holds "timeout" when the time ran out.
class HttpError : public std::exception {
public:
    enum class Kind {
        Timeout,
        Transport, ///< No connection, a certificate that is not trusted, an answer cut short.
        Status,    ///< An error status, for the callers that treat it as a failure.
        Cancelled,
        Other, ///< A request that cannot be sent, or an answer that cannot be kept.
    };

    HttpError(Kind kind, std::string message, int status = 0)
        : _message(std::move(message)), _kind(kind), _status(status) {}

    /// What a transfer that was called off, or cut off by the end of the transport, ends with.
    static HttpError Cancellation(int status = 0) { return {Kind::Cancelled, "Request aborted", status}; }

    const char* what() const noexcept override { return _message.c_str(); }
    Kind GetKind() const { return _kind; }
    /// The status that had arrived by then, or 0.
    int Status() const { return _status; }

private:
    std::string _message; ///< Not shared between copies, as a runtime_error's is: these cross threads.
    Kind _kind;
    int _status;
};

/// What a request fails with when its answer's body would be larger than the `most` bytes that it may hold, or when it
/// says no bound above zero.
HttpError AnswerTooLarge(std::int64_t most, int status = 0);

/// "Not Found" for 404; empty for a status without a name.
std::string_view HttpReasonPhrase(int status);
/// "NotFound" for 404; the number for a status without a name.
std::string HttpStatusName(int status);

} // namespace Zelvo::Engine
