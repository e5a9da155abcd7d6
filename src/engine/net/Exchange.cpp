/*
 * Turns one Transfer into a libcurl easy handle, and what libcurl delivers back into a
 * TransferResult. Prepare sets address, method, body and headers; while the handle runs, Receive
 * passes header lines to TakeHeaderLine and body bytes to TakeBody, and EndHeaders decides at each
 * blank line whether a redirect may go on or the answer is final. Attempt keeps a failure of these
 * steps in _result.error, so that it does not cross libcurl's C frames as an exception. End comes
 * last and once, as it moves the result into onEnd.
 */
#include "engine/net/Exchange.h"

#include "base/text/Text.h"

#include <sys/socket.h>

#include <algorithm>

namespace Zelvo::Engine {
namespace {

using Kind = HttpError::Kind;

constexpr long MostRedirects = 32;
constexpr long ReceiveBufferSize = 256L * 1024;
/// Of each answer, a redirect's too: far more than any server of the application sends.
constexpr std::int64_t LargestHeaders = 64 * 1024;
constexpr int MostHeaderFields = 256;

/// Whether it may be a method or the name of a header.
bool IsToken(std::string_view text) {
    const auto isAllowed = [](char c) { return c > ' ' && c < 127 && !Contains("\"(),/:;<=>?@[\\]{}", {&c, 1}); };
    return !text.empty() && std::ranges::all_of(text, isAllowed);
}

// A carriage return or line feed in a value would end the header line and begin another, and a
// zero byte would cut it short, as AddHeaderLine passes the line on as a C string.
bool FitsOnOneLine(std::string_view text) {
    return std::ranges::none_of(text, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

/// Whether a header only says what answer is wanted, so that it may go with a request to whatever server a redirect
/// names.
bool IsPlainHeader(std::string_view name) {
    // A name left out of this list ties the request to its origin: an Authorization header stops a
    // redirect to another host, while Range does not. Add a name only if its value may be shown to
    // any server.
    static constexpr std::string_view Plain[] = {"Accept",        "Accept-Encoding", "Accept-Language",
                                                 "Cache-Control", "Content-Type",    "If-Modified-Since",
                                                 "If-None-Match", "Range",           "User-Agent"};
    return std::ranges::any_of(Plain, [&](std::string_view plain) { return EqualsIgnoreCase(name, plain); });
}

/// A request with a body or with a header of its own (a login's password, a token, a key) is for its server alone: a
/// redirect to another scheme, host or port would hand them over.
bool IsForItsOriginAlone(const HttpRequest& request) {
    return request.body ||
           std::ranges::any_of(request.headers, [](const auto& field) { return !IsPlainHeader(field.first); });
}

/// Opens the transport's sockets, so that none is handed to a program that the application starts.
curl_socket_t OpenSocket(void*, curlsocktype, curl_sockaddr* address) {
    return socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
}

} // namespace

Exchange::Exchange(Transfer transfer, std::string trustedCertificates)
    : _transfer(std::move(transfer)), _trustedCertificates(std::move(trustedCertificates)) {}

// Runs a step and keeps what it throws as the result's error. HttpError derives from
// std::exception, so its handler has to stand first, or its kind would be lost to Other. An error
// from an earlier step gives false as well.
template <class Step>
bool Exchange::Attempt(Step step) {
    try {
        step();
    } catch (const HttpError& error) {
        _result.error = error;
    } catch (const std::exception& error) {
        _result.error.emplace(Kind::Other, error.what(), _result.response.status);
    }
    return !_result.error;
}

// libcurl takes a return other than the size it passed in as an order to stop. That order is also
// given when the step went well but set _hasEnough; End then reports no error for the stop.
template <void (Exchange::*Take)(std::string_view)>
std::size_t Exchange::Receive(char* data, std::size_t, std::size_t size, void* self) {
    auto& exchange = *static_cast<Exchange*>(self);
    const bool isTaken = exchange.Attempt([&] { (exchange.*Take)({data, size}); });
    return isTaken && !exchange._hasEnough ? size : CURL_WRITEFUNC_ERROR;
}

bool Exchange::Prepare() {
    _easy.reset(curl_easy_init());
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(_transfer.timeout, {}).count()));
    Set(CURLOPT_BUFFERSIZE, ReceiveBufferSize);
    Set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    Set(CURLOPT_OPENSOCKETFUNCTION, &OpenSocket);
    Set(CURLOPT_HEADERFUNCTION, &Receive<&Exchange::TakeHeaderLine>);
    Set(CURLOPT_HEADERDATA, this);
    Set(CURLOPT_WRITEFUNCTION, &Receive<&Exchange::TakeBody>);
    Set(CURLOPT_WRITEDATA, this);
    return Attempt([this] {
        if (KeepsBody() && _transfer.largestBody <= 0) throw AnswerTooLarge(0);
        SetAddress();
        SetMethodAndBody();
        SetHeaders();
    });
}

void Exchange::SetAddress() {
    _url = Url::Parse(_transfer.request.url);
    if (!_url) throw HttpError(Kind::Other, "The address is not a valid http or https URL.");
    Set(CURLOPT_URL, _url->Text().c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, MostRedirects);
    if (_url->IsLoopback()) Set(CURLOPT_PROXY, "");
    if (_trustedCertificates.empty()) return;
    curl_blob certificates{_trustedCertificates.data(), _trustedCertificates.size(), CURL_BLOB_COPY};
    Set(CURLOPT_CAINFO_BLOB, &certificates);
}

void Exchange::SetMethodAndBody() {
    const HttpRequest& request = _transfer.request;
    if (!IsToken(request.method)) throw HttpError(Kind::Other, "The method is not valid.");
    // Returns before the body is looked at, so a body given with HEAD is not sent.
    if (request.method == "HEAD") return Set(CURLOPT_NOBODY, 1L);

    if (request.body || request.method == "POST" || request.method == "PUT") {
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body ? request.body->size() : 0));
        // libcurl does not copy these bytes, so the request in _transfer must stay unchanged until
        // the transfer ends.
        Set(CURLOPT_POSTFIELDS, request.body ? request.body->data() : "");
    }
    // POSTFIELDS already makes this a POST. Naming the method too would make libcurl repeat POST
    // after a 303, where it otherwise goes on with GET.
    if (request.method == "POST") return;
    Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
    // Otherwise a redirected PUT would keep its method and lose its body.
    Set(CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_ALL));
}

void Exchange::SetHeaders() {
    const HttpRequest& request = _transfer.request;
    for (const auto& [name, value] : request.headers) {
        if (!IsToken(name) || !FitsOnOneLine(value)) throw HttpError(Kind::Other, "A request header is not valid.");
        // libcurl sends "X-Tag;" as a header with no value, whereas "X-Tag:" would remove the
        // header.
        AddHeaderLine(IsBlank(value) ? name + ";" : fmt::format("{}: {}", name, value));
    }
    // A name without a value takes away what libcurl would add by itself.
    if (!request.headers.Find("Content-Type")) {
        AddHeaderLine(request.body ? "Content-Type: application/octet-stream" : "Content-Type:");
    }
    // Otherwise libcurl may announce a larger body with Expect: 100-continue and wait for the
    // server's go-ahead.
    AddHeaderLine("Expect:");
    Set(CURLOPT_HTTPHEADER, _headerLines.get());
}

void Exchange::AddHeaderLine(const std::string& line) {
    // The append returns the head of the list, which is the same node as before once there is one.
    // Releasing it first keeps reset from freeing the list that it is about to hold.
    _headerLines.reset(curl_slist_append(_headerLines.release(), line.c_str()));
}

bool Exchange::KeepsBody() const {
    return !_transfer.sink && _transfer.reading != HttpReading::HeadersOnly && _transfer.request.method != "HEAD";
}

void Exchange::TakeHeaderLine(std::string_view line) {
    if (_result.response.status != 0) return; // trailers
    _headerBytes += std::ssize(line);
    if (_headerBytes > LargestHeaders || ++_headerFields > MostHeaderFields) {
        throw HttpError(Kind::Other, fmt::format("The answer's headers are larger than {} bytes or {} fields.",
                                                 LargestHeaders, MostHeaderFields));
    }
    if (IsBlank(line)) return EndHeaders();
    if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        _result.response.headers.Set(std::string(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
}

// Runs at the blank line after each header block: for an interim 1xx answer, a redirect and the
// final answer alike. The status in the response stays 0 until the final one, which is how
// TakeHeaderLine knows trailers and ErrorFor knows that no answer came.
void Exchange::EndHeaders() {
    HttpResponse& response = _result.response;
    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);

    const std::string location = status / 100 == 3 ? response.headers.Find("Location").value_or("") : "";
    if (!location.empty()) {
        // _url is the current hop's address, so a relative Location resolves against the server
        // that sent it, and origins are compared hop by hop.
        const auto next = _url->Resolve(location);
        if (!next || (_url->IsSecure() && !next->IsSecure())) {
            throw HttpError(Kind::Transport, "A redirect to an insecure address was refused.");
        }
        if (next->Origin() != _url->Origin() && IsForItsOriginAlone(_transfer.request)) {
            throw HttpError(Kind::Transport, "A redirect to another server was refused: the request is for this one.");
        }
        _url = next;
    }
    if (!location.empty() || status / 100 == 1) {
        response.headers = {};
        _headerBytes = _headerFields = 0;
        return;
    }

    response.status = static_cast<int>(status);
    _expected = response.ContentLength().value_or(0);
    // With BodyOfSuccessOnly a 404 stops the transfer here, and the caller gets its status and
    // headers with an empty body.
    _hasEnough = _transfer.reading == HttpReading::HeadersOnly ||
                 (_transfer.reading == HttpReading::BodyOfSuccessOnly && !response.IsSuccess());
    // What is sure to be too large is refused before it comes.
    if (KeepsBody() && !_hasEnough) RefuseLargerThan(_expected);
}

void Exchange::TakeBody(std::string_view bytes) {
    _received += std::ssize(bytes);
    if (_transfer.sink) {
        _transfer.sink(bytes);
    } else {
        // Checked before the append, so the kept body stays within the bound. With a bound of
        // 1000, a first 600 bytes pass and another 500 throw at 1100.
        RefuseLargerThan(_received);
        _result.response.body += bytes;
    }
    // With 1000 bytes stated, 250 received report 0.25. Once more bytes than stated have come,
    // nothing is reported, so the share stays at 1 or below.
    if (_transfer.onProgress && _expected >= _received && _expected > 0) {
        _transfer.onProgress(static_cast<double>(_received) / static_cast<double>(_expected));
    }
}

void Exchange::RefuseLargerThan(std::int64_t bytes) const {
    if (bytes > _transfer.largestBody) throw AnswerTooLarge(_transfer.largestBody, _result.response.status);
}

void Exchange::End(CURLcode code) {
    // An error recorded by Attempt is kept, since the code would then be just the write error that
    // Receive caused.
    if (!_result.error && !_hasEnough) _result.error = ErrorFor(code);
    _transfer.sink = nullptr;
    _transfer.onEnd(std::move(_result));
}

/// libcurl's detailed messages may quote the address, so only its general ones are used.
std::optional<HttpError> Exchange::ErrorFor(CURLcode code) const {
    const int status = _result.response.status;
    switch (code) {
    // A transfer that libcurl calls complete but that left no final status is reported as an empty
    // reply.
    case CURLE_OK: return status != 0 ? std::nullopt : ErrorFor(CURLE_GOT_NOTHING);
    case CURLE_OPERATION_TIMEDOUT: return HttpError(Kind::Timeout, "Request timeout", status);
    case CURLE_ABORTED_BY_CALLBACK: return HttpError::Cancellation(status);
    default: return HttpError(Kind::Transport, curl_easy_strerror(code), status);
    }
}

} // namespace Zelvo::Engine
