#pragma once

#include "base/OrderedMap.h"
#include "engine/Engine.h"
#include "engine/net/HttpClient.h"
#include "services/http/HttpCallbacks.h"
#include "services/http/Limits.h"

namespace Zelvo::Utils {

class HttpClientBuilder;

/// A member's name is its word in the Authorization header.
enum class AuthorizationScheme { Bearer, Basic, ApiKey };

/// How a request of HttpClientBuilder ended.
struct HTTPResponse {
    /// A 2xx answer came, and came whole.
    bool succeeded = false;
    /// 0 when no status came.
    int httpStatusCode = 0;
    /// The body on success, the name of any other status ("NotFound"), or the message of the error.
    std::string data;
    /// The builder as it stood when the request was sent.
    std::shared_ptr<const HttpClientBuilder> builderUsed;

    /// White space aside, whether `data` is nothing, "{}" or "[]".
    bool IsDataJsonEmpty() const;
    bool IsDataJsonBroken() const;
};

/// Puts one JSON request together, sends it as async work, and tells its outcome to callbacks and to the log.
/// SuccessCallback runs also after the two JSON callbacks. TimeOutCallback gets the code -1; the statuses 408 and 504
/// count as timeouts.
class HttpClientBuilder : public FluentBuilder<HttpClientBuilder> {
public:
    using Self = HttpClientBuilder;

    static constexpr int DefaultTimeOut = 5000;

    /// Clears the URL, the headers, the method and the timeout. All else stays.
    Self& Reset();

    Self& WithUrl(std::string url) { return With(Url, std::move(url)); }
    Self& WithEndpoint(std::string endpoint) { return With(EndPoint, std::move(endpoint)); }
    Self& WithWebMethod(WebMethod method) { return With(WebMethodUsed, method); }
    Self& WithGetMethod() { return WithWebMethod(WebMethod::GET); }
    Self& WithPostMethod() { return WithWebMethod(WebMethod::POST); }
    Self& WithTimeOut(int milliseconds) { return With(TimeOut, milliseconds); }
    Self& WithTimeOutDefault() { return WithTimeOut(DefaultTimeOut); }
    /// Warns when it replaces a value.
    Self& WithHeader(const std::string& key, std::string value);
    Self& WithAuthorization(Utils::AuthorizationScheme scheme, std::string value);
    Self& WithJsonBody(std::string json) { return With(JsonBody, std::move(json)); }
    /// Indented. For a type that has no JSON form it logs an error and leaves the body alone.
    template <class T>
    Self& WithJsonBodyBySerializableObject(const T& object) {
        if constexpr (Storable<T>) {
            return WithJsonBody(ToJson(object).Dump(JsonStyle::Indented));
        } else {
            return RefuseBody(typeid(T));
        }
    }

    Self& WithJsonResponseBroken(ProcessJsonResponseErrorCallback call) {
        return With(JsonResponseBrokenCallback, std::move(call));
    }
    Self& WithJsonResponseEmpty(ProcessJsonResponseErrorCallback call) {
        return With(JsonResponseEmptyCallback, std::move(call));
    }

    /// Sends the request as it stands now; the builder need not outlive the call, but what the callbacks use must.
    /// It fails only for a bad URL or timeout, or with the exception of a callback.
    Async<HTTPResponse> BuildAsync() const;
    /// For callbacks that use `owner`, or the locals of its coroutine: none of them runs once it has died.
    Async<HTTPResponse> BuildAsync(const Tracked& owner) const;

    std::string Url;
    /// Resolved against `Url` by RFC 3986.
    std::string EndPoint;
    /// All but POST are sent as GET.
    WebMethod WebMethodUsed = WebMethod::GET;
    int TimeOut = 0; ///< Milliseconds, for the whole exchange.
    OrderedMap<std::string, std::string> HeaderList;
    /// The header is sent only when neither is empty.
    std::string AuthorizationScheme, Authorizationtoken;
    OptionalText JsonBody;

    ProcessJsonResponseErrorCallback JsonResponseBrokenCallback, JsonResponseEmptyCallback;

private:
    friend class FluentBuilder<HttpClientBuilder>;

    static Async<HTTPResponse> Send(std::shared_ptr<HttpClientBuilder> builder, Lifetime owner);

    Self& RefuseBody(const std::type_info& type);
    HttpRequest BuildRequest() const;
    void ProcessSuccessRequest(const HTTPResponse& response) const;
    void ProcessFailRequest(const HTTPResponse& response) const;

    HttpClient _httpClient{Limits::AnswerBytes()};
};

/// Sends a request and words its outcome. It does not fail, and leaves `builderUsed` empty. An answer larger than
/// Limits::AnswerBytes fails.
Async<HTTPResponse> SendForText(HttpClient client, HttpRequest request);

} // namespace Zelvo::Utils
