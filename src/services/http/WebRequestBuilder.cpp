/*
 * Gathers the parts of one HTTP request, sends it in a routine and passes the outcome on. The With
 * methods change the builder and return it. Run works on its own copy, so later changes do not
 * reach a request under way; it moves the settings into a WebRequest, waits for the answer and
 * takes the success or the failure path.
 */
#include "services/http/WebRequestBuilder.h"

#include "base/files/Files.h"
#include "base/files/Path.h"
#include "services/http/Limits.h"
#include "services/http/Secrets.h"
#include "state/logging/DebugManager.h"

namespace Zelvo::Utils {

WebRequestBuilder& WebRequestBuilder::Reset() {
    HeaderList.Clear();
    return WithUrl("").WithTimeOut(0).WithGetMethod().WithEncryptionMethod(EncryptionMethod::RAW);
}

WebRequestBuilder& WebRequestBuilder::WithWebMethod(WebMethod method) {
    return method >= WebMethod::GET && method <= WebMethod::DELETE ? With(WebMethodUsed, EnumName(method)) : *this;
}

WebRequestBuilder& WebRequestBuilder::WithHeader(const std::string& key, std::string value) {
    // The pointer leads to the stored value, so the warning has to be made before the assignment
    // below overwrites it.
    if (const std::string* old = HeaderList.Find(key))
        DebugManager::LogWarning(DescribeReplacedHeader(key, *old, value));
    return With(HeaderList[key], std::move(value));
}

WebRequestBuilder& WebRequestBuilder::WithFile(const std::string& filePath, Multipart::MultipartFieldName fieldName,
                                               Multipart::MultipartMimetype mimeType) {
    WebForm form;
    // In multipart data the content type names the boundary between the parts, so it must come
    // from the same form as the body.
    form.AddFile(Multipart::GetMultipartString(fieldName), Files::ReadBytes(filePath), Path::FileName(filePath),
                 Multipart::GetMultipartString(mimeType));
    return WithBody(form.Body(), form.ContentType());
}

WebRequestBuilder& WebRequestBuilder::WithBody(std::string bytes, std::string contentType) {
    // Add throws on a second Content-Type; coming first, it leaves the earlier body as it was.
    HeaderList.Add("Content-Type", std::move(contentType));
    return With(JsonBody, std::move(bytes));
}

Routine WebRequestBuilder::Run(WebRequestBuilder builder) {
    WebRequest request(builder.Url, builder.WebMethodUsed, Limits::AnswerBytes());
    builder.BuildRequest(request);
    co_await request.Send();
    // Progress is told once, after the sending has ended.
    CallIfSet(builder.ProgressCallback, request.DownloadProgress());
    co_await EndOfFrame();

    if (request.GetResult() == WebRequest::Result::Success) {
        builder.ProcessSuccessRequest(request);
    } else {
        builder.ProcessFailRequest(request);
    }
}

void WebRequestBuilder::BuildRequest(WebRequest& request) const {
    for (const auto& [key, value] : HeaderList) request.SetHeader(key, value);
    request.SetTimeout(TimeOut);
    request.SetReadsFiles(ReadsFiles);
    if (JsonBody) request.SetBody(*JsonBody);
    DebugManager::Log(fmt::format("Build {} request to URL {}", WebMethodUsed, MaskSecrets(Url)));
}

void WebRequestBuilder::ProcessSuccessRequest(const WebRequest& request) const {
    const std::string text = request.Response().Text();
    CallIfSet(SuccessCallback, text);
    CallIfSet(BinarySuccessCallback, request.Response().body);
    DebugManager::Log("Success Request. " + ShownBody(text));
}

void WebRequestBuilder::ProcessFailRequest(const WebRequest& request) const {
    const auto log = [&](std::string_view kind) {
        DebugManager::LogError(fmt::format("Fail Request. {}. {} {}", kind, request.ResponseCode(), request.Error()));
    };
    // The specific callback runs first and WhateverErrorCallback after it, so a failure with both
    // set makes two calls and two log lines.
    log(ReportFailure(request));
    if (!WhateverErrorCallback) return;
    WhateverErrorCallback(request.Response().status, request.Response().Text());
    log("Generic error");
}

std::string_view WebRequestBuilder::ReportFailure(const WebRequest& request) const {
    const int code = request.Response().status;
    const auto report = [&](const ProcessWhateverErrorCallback& callback, std::string_view kind) {
        CallIfSet(callback, code, request.Error());
        return kind;
    };
    // The order decides: a connection error whose text holds "timeout" counts as a timeout, and no
    // later callback is tried even when TimeOutCallback is not set.
    if (ContainsIgnoreCase(request.Error(), "timeout")) return report(TimeOutCallback, "TimeOut");
    if (request.GetResult() == WebRequest::Result::ConnectionError)
        return report(NetworkErrorCallback, "ConnectionError");
    // Without a callback of its own, a 401 or 500 goes on to the tests below, where
    // ProtocolErrorCallback can still get it.
    if (code == 401 && UnauthorizedErrorCallback) return report(UnauthorizedErrorCallback, "UnauthorizedError");
    if (code == 500 && InternalServerErrorCallback) return report(InternalServerErrorCallback, "ProtocolError");
    if (request.GetResult() == WebRequest::Result::ProtocolError) return report(ProtocolErrorCallback, "ProtocolError");
    CallIfSet(UnhandledErrorCallback, code, request.Response().Text());
    return "Unhandled error";
}

} // namespace Zelvo::Utils
