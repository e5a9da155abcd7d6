#include "services/http/HttpClientBuilder.h"

#include "services/http/Limits.h"
#include "services/http/Secrets.h"
#include "state/logging/DebugManager.h"

namespace Zelvo::Utils {

bool HTTPResponse::IsDataJsonEmpty() const {
    const std::string text = Trim(data);
    if (text.size() < 2) return text.empty();
    const bool isBracketed = (text.front() == '{' && text.back() == '}') || (text.front() == '[' && text.back() == ']');
    return isBracketed && IsBlank(std::string_view(text).substr(1, text.size() - 2));
}

bool HTTPResponse::IsDataJsonBroken() const {
    try {
        Json::Parse(data);
        return false;
    } catch (const JsonError&) {
        return true;
    }
}

Async<HTTPResponse> SendForText(HttpClient client, HttpRequest request) {
    client.SetLargestAnswer(Limits::AnswerBytes());
    try {
        const HttpResponse answer = co_await client.Send(std::move(request), HttpReading::BodyOfSuccessOnly);
        co_return {answer.IsSuccess(), answer.status,
                   answer.IsSuccess() ? answer.Text() : HttpStatusName(answer.status)};
    } catch (const HttpError& error) {
        co_return {false, error.Status(), error.what()};
    }
}

HttpClientBuilder& HttpClientBuilder::Reset() {
    HeaderList.Clear();
    return WithUrl("").WithGetMethod().WithTimeOut(0);
}

HttpClientBuilder& HttpClientBuilder::WithHeader(const std::string& key, std::string value) {
    if (const std::string* old = HeaderList.Find(key))
        DebugManager::LogWarning(DescribeReplacedHeader(key, *old, value) + ".");
    return With(HeaderList[key], std::move(value));
}

HttpClientBuilder& HttpClientBuilder::WithAuthorization(Utils::AuthorizationScheme scheme, std::string value) {
    AuthorizationScheme = EnumName(scheme);
    return With(Authorizationtoken, std::move(value));
}

HttpClientBuilder& HttpClientBuilder::RefuseBody(const std::type_info& type) {
    DebugManager::LogError(fmt::format("Object {} Is not serializable.", DottedTypeName(type)));
    return *this;
}

Async<HTTPResponse> HttpClientBuilder::BuildAsync() const {
    return Send(std::make_shared<HttpClientBuilder>(*this), Lifetime::Forever());
}

Async<HTTPResponse> HttpClientBuilder::BuildAsync(const Tracked& owner) const {
    return Send(std::make_shared<HttpClientBuilder>(*this), owner.GetLifetime());
}

Async<HTTPResponse> HttpClientBuilder::Send(std::shared_ptr<HttpClientBuilder> builder, Lifetime owner) {
    builder->_httpClient.SetBaseAddress(builder->Url);
    builder->_httpClient.SetTimeout(builder->TimeOut);
    HTTPResponse response = co_await SendForText(builder->_httpClient, builder->BuildRequest());
    if (!owner.IsAlive()) throw Cancelled();

    if (response.succeeded) {
        builder->ProcessSuccessRequest(response);
    } else {
        builder->ProcessFailRequest(response);
    }
    response.builderUsed = builder;
    co_return response;
}

HttpRequest HttpClientBuilder::BuildRequest() const {
    HttpRequest request{.method = WebMethodUsed == WebMethod::POST ? "POST" : "GET", .url = EndPoint, .body = JsonBody};
    for (const auto& [key, value] : HeaderList) request.headers.Set(key, value);
    if (!AuthorizationScheme.empty() && !Authorizationtoken.empty()) {
        request.headers.Set("Authorization", AuthorizationScheme + " " + Authorizationtoken);
    }
    if (JsonBody) request.headers.Set("Content-Type", "application/json");
    DebugManager::Log(fmt::format("Build {} request to URL {}", request.method, MaskSecrets(EndPoint)));
    return request;
}

void HttpClientBuilder::ProcessSuccessRequest(const HTTPResponse& response) const {
    const std::string shown = ShownBody(response.data);
    if (JsonResponseBrokenCallback && response.IsDataJsonBroken()) {
        JsonResponseBrokenCallback(response.data);
        DebugManager::LogWarning("JsonResponseBroken. " + shown);
    }
    if (JsonResponseEmptyCallback && response.IsDataJsonEmpty()) {
        JsonResponseEmptyCallback(response.data);
        DebugManager::LogWarning("JsonResponseEmpty. " + shown);
    }
    CallIfSet(SuccessCallback, response.data);
    DebugManager::Log("Success Request. " + shown);
}

void HttpClientBuilder::ProcessFailRequest(const HTTPResponse& response) const {
    const int code = response.httpStatusCode;
    const std::string& text = response.data;
    if (ContainsIgnoreCase(text, "timeout")) {
        CallIfSet(TimeOutCallback, -1, text);
        DebugManager::LogWarning("Fail Request. TimeOut. " + text);
    } else if (code == 500 || code == 401) {
        CallIfSet(code == 500 ? InternalServerErrorCallback : UnauthorizedErrorCallback, code, text);
        DebugManager::LogWarning(fmt::format("Fail Request. {} {}", code, text));
    } else {
        CallIfSet(UnhandledErrorCallback, code, text);
        DebugManager::LogWarning(fmt::format("Fail Request. Unhandled error. {} {}", code, text));
    }

    if (!WhateverErrorCallback) return;
    WhateverErrorCallback(code, text);
    DebugManager::LogWarning(fmt::format("Fail Request. Generic error. {} {}", code, text));
}

} // namespace Zelvo::Utils
