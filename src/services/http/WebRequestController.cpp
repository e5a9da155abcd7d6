/*
 * Turns a call such as a GET, a JSON POST or a download into a routine that sends one request and
 * reports to the given callbacks. There are two paths. The base class's methods fill a
 * WebRequestBuilder, which judges the answer by the request's result alone. C_Request, and the
 * form upload that goes through it, use a WebRequest directly and judge it with Passes, where the
 * status must be 200 as well.
 */
#include "services/http/WebRequestController.h"

#include "base/ScopeExit.h"
#include "services/http/Limits.h"
#include "services/http/Secrets.h"
#include "services/http/WebRequestBuilder.h"
#include "state/logging/DebugManager.h"

namespace Zelvo::Utils {
namespace {

WebRequestBuilder ForText(WebMethod method, std::string url, ProcessSuccessCallback success,
                          ProcessWhateverErrorCallback failure) {
    // Returned by value, because the chain works on a temporary that ends with this statement. No
    // other error callback is set, so a failure makes one call, with the status and the body.
    return WebRequestBuilder()
        .WithWebMethod(method)
        .WithUrl(std::move(url))
        .WithSuccessCallback(std::move(success))
        .WithWhateverErrorCallback(std::move(failure));
}

WebRequestBuilder ForBytes(WebMethod method, std::string url, ProcessBinarySuccessCallback success,
                           ProcessWhateverErrorCallback failure, ProcessProgressCallback progress) {
    // The text callback stays unset, so a success reaches only the binary one.
    return ForText(method, std::move(url), nullptr, std::move(failure))
        .WithBinarySuccessCallback(std::move(success))
        .WithProgressCallback(std::move(progress));
}

/// Whether it is a whole answer of 200. If not, tells `failure`.
bool Passes(const WebRequest& request, const ProcessWhateverErrorCallback& failure) {
    const int code = request.Response().status;
    if (request.GetResult() == WebRequest::Result::ConnectionError) {
        // 1 is not an HTTP status, so the callback can tell this case from an answered request.
        CallIfSet(failure, 1, "Error: No internet connection");
        return false;
    }
    // Both are needed: a 204 fails here even if the request succeeded, and a 200 whose result is
    // not Success reaches the callback with code 200.
    if (code == 200 && request.GetResult() == WebRequest::Result::Success) return true;
    const std::string reason = code == 401 ? "Unauthorized. Resubmitted request" : request.Response().Text();
    // A 404 with the body "No such item" gives "Error (404): No such item"; a 401 gives the fixed
    // text instead of its body.
    CallIfSet(failure, code, fmt::format("Error ({}): {}", code, reason));
    return false;
}

} // namespace

Routine WebRequestControllerTEMP::C_Get(std::string url, Success success, Failure failure) {
    return ForText(WebMethod::GET, std::move(url), std::move(success), std::move(failure)).BuildRoutine();
}

Routine WebRequestControllerTEMP::C_Post(std::string url, std::string json_data, Success success, Failure failure) {
    return ForText(WebMethod::POST, std::move(url), std::move(success), std::move(failure))
        .WithJsonBody(std::move(json_data))
        .BuildRoutine();
}

Routine WebRequestControllerTEMP::C_Post(std::string url, std::string json_data, std::string token, Success success,
                                         Failure failure) {
    return ForText(WebMethod::POST, std::move(url), std::move(success), std::move(failure))
        .WithJsonBody(std::move(json_data))
        .WithHeader("Authorization", std::move(token))
        .BuildRoutine();
}

Routine WebRequestControllerTEMP::C_Put(std::string url, std::string json_data, Success success, Failure failure) {
    return ForText(WebMethod::PUT, std::move(url), std::move(success), std::move(failure))
        .WithJsonBody(std::move(json_data))
        .BuildRoutine();
}

Routine WebRequestControllerTEMP::C_Delete(std::string url, Success success, Failure failure) {
    return ForText(WebMethod::DELETE, std::move(url), std::move(success), std::move(failure)).BuildRoutine();
}

Routine WebRequestControllerTEMP::C_Download(std::string url, BinarySuccess success, Failure failure, Progress progress,
                                             LocalFiles localFiles) {
    WebRequestBuilder builder =
        ForBytes(WebMethod::GET, std::move(url), std::move(success), std::move(failure), std::move(progress));
    if (localFiles == LocalFiles::Read) builder.WithLocalFiles();
    // Run gets a copy of the builder, so this local one may end here.
    return builder.BuildRoutine();
}

Routine WebRequestControllerTEMP::C_Download(std::string url, std::string json_data, BinarySuccess success,
                                             Failure failure, Progress progress) {
    return ForBytes(WebMethod::POST, std::move(url), std::move(success), std::move(failure), std::move(progress))
        .WithJsonBody(std::move(json_data))
        .BuildRoutine();
}

Routine WebRequestControllerTEMP::C_Download(std::string url, std::string json_data, std::string token,
                                             BinarySuccess success, Failure failure, Progress progress) {
    return ForBytes(WebMethod::POST, std::move(url), std::move(success), std::move(failure), std::move(progress))
        .WithHeader("x-api-key", std::move(token))
        .WithJsonBody(std::move(json_data))
        .BuildRoutine();
}

Routine WebRequestController::C_Post(std::string url, const WebForm& form, Success success, Failure failure) {
    auto request = std::make_shared<WebRequest>(std::move(url), "POST", Limits::AnswerBytes());
    // This function is no coroutine, so the form is set before the routine exists, while the
    // caller's reference is still valid.
    request->SetForm(form);
    return C_Request(std::move(request), std::move(success), std::move(failure));
}

Routine WebRequestController::C_Request(std::shared_ptr<WebRequest> request, Success success, Failure failure) {
    // Runs however the routine ends, also after a normal end, when CheckWebResult has already read
    // the answer. The lambda may refer to the parameter because a coroutine keeps its parameters
    // longer than its locals.
    const ScopeExit release([&] { request->Abort(); });
    // An address ending in "?token=abc&page=2" is logged with "?token=***&page=2".
    DebugManager::Log("URL: " + MaskSecrets(request->Url()));
    co_await request->Send();
    co_await EndOfFrame();
    CheckWebResult(*request, success, failure);
}

void WebRequestController::CheckWebResult(const WebRequest& request, const Success& success, const Failure& failure) {
    if (Passes(request, failure)) CallIfSet(success, request.Response().Text());
}

void WebRequestController::CheckDownloadWebResult(const WebRequest& request, const BinarySuccess& success,
                                                  const Failure& failure) {
    // A success gets the raw bytes, while a failure still gets a text.
    if (Passes(request, failure)) CallIfSet(success, request.Response().body);
}

} // namespace Zelvo::Utils
