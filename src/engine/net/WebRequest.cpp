#include "engine/net/WebRequest.h"

#include "base/files/Files.h"
#include "base/text/Encoding.h"
#include "base/text/Text.h"
#include "engine/net/Url.h"
#include "engine/scene/application/Application.h"

#include <atomic>

namespace Zelvo::Engine {
namespace {

/// The file that a request reads, or none when it is for the network.
std::optional<std::string> LocalPathOf(const HttpRequest& request, bool readsFiles) {
    if (!readsFiles) return std::nullopt;
    constexpr std::string_view FileScheme = "file://";
    if (request.method != "GET" && request.method != "HEAD") return std::nullopt;
    if (!Contains(request.url, "://")) return request.url;
    if (!request.url.starts_with(FileScheme)) return std::nullopt;
    // Callers put the scheme before a path without escaping it, and a name may hold "%20".
    const std::string path = request.url.substr(FileScheme.size());
    return Files::Exists(path) ? path : UnescapeUri(path);
}

/// `largestBody` as the request's.
TransferResult ReadLocalFile(const std::string& path, bool wantsBody, std::int64_t largestBody) {
    if (!Files::Exists(path)) return {{.status = 404}};
    try {
        const std::int64_t size = Files::Size(path);
        if (wantsBody && (largestBody <= 0 || size > largestBody)) return {.error = AnswerTooLarge(largestBody)};
        HttpResponse response{.status = 200, .body = wantsBody ? Files::ReadBytes(path) : ""};
        response.headers.Set("Content-Length", std::to_string(size));
        return {std::move(response)};
    } catch (const FileError& error) {
        return {.error = HttpError(HttpError::Kind::Other, error.what())};
    }
}

} // namespace

struct WebRequest::State {
    /// The first ending counts.
    void End(TransferResult ending) {
        if (result != Result::InProgress) return;
        response = std::move(ending.response);
        if (ending.error) {
            const bool isUnusable = ending.error->GetKind() == HttpError::Kind::Other;
            result =
                isUnusable && (isLocal || response.status != 0) ? Result::DataProcessingError : Result::ConnectionError;
            error = ending.error->what();
            return;
        }
        progress = 1;
        result = response.status >= 400 ? Result::ProtocolError : Result::Success;
        if (result == Result::Success) return;
        error = TrimEnd(fmt::format("HTTP/1.1 {} {}", response.status, HttpReasonPhrase(response.status)));
    }

    Result result = Result::InProgress;
    HttpResponse response;
    std::string error;
    bool isLocal = false;
    std::atomic<float> progress = 0; ///< The only member that the network thread touches.
};

WebRequest::WebRequest(std::string url, std::string method, std::int64_t largestBody)
    : _request{std::move(method), std::move(url)}, _largestBody(largestBody), _state(std::make_shared<State>()) {}

WebRequest::~WebRequest() { Abort(); }

void WebRequest::SetHeader(std::string name, std::string value) {
    _request.headers.Set(std::move(name), std::move(value));
}

void WebRequest::SetBody(std::string bytes) { _request.body = std::move(bytes); }

void WebRequest::SetForm(const WebForm& form) {
    SetHeader("Content-Type", form.ContentType());
    SetBody(form.Body());
}

Until WebRequest::Send() {
    if (std::exchange(_isSent, true)) throw std::logic_error("The request has been sent already.");
    Until ended([state = _state] { return state->result != Result::InProgress; });
    if (IsDone()) return ended;

    const auto onEnd = [state = _state, mailbox = App().GetMailbox()](TransferResult ending) {
        mailbox->Post([state, ending = std::move(ending)]() mutable { state->End(std::move(ending)); });
    };
    if (const auto path = LocalPathOf(_request, _readsFiles)) {
        _state->isLocal = true;
        App().Workers().Post([onEnd, path = *path, wantsBody = _request.method == "GET", largest = _largestBody] {
            onEnd(ReadLocalFile(path, wantsBody, largest));
        });
    } else if (!Url::Parse(_request.url)) {
        _state->End({.error = HttpError(HttpError::Kind::Transport, "Refused: not an http or https address")});
    } else {
        _transfer = Transport::Shared().Start({
            .request = {_request.method, _request.url, _request.headers, std::move(_request.body)},
            .timeout = _timeout,
            .largestBody = _largestBody,
            .onProgress = [state = _state](double share) { state->progress = static_cast<float>(share); },
            .onEnd = onEnd,
        });
    }
    return ended;
}

void WebRequest::Abort() {
    if (IsDone()) return;
    _transfer.Cancel();
    _state->End({.error = HttpError::Cancellation()});
}

WebRequest::Result WebRequest::GetResult() const { return _state->result; }
const std::string& WebRequest::Error() const { return _state->error; }
const HttpResponse& WebRequest::Response() const { return _state->response; }
float WebRequest::DownloadProgress() const { return _state->progress; }

} // namespace Zelvo::Engine
