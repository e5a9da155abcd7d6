#pragma once

#include "engine/Engine.h"
#include "engine/net/HttpClient.h"
#include "services/http/Limits.h"

namespace Zelvo::Utils {

/// How a request of ApiController ended.
struct ApiResponse {
    /// A 2xx answer came, and came whole.
    bool succeeded = false;
    /// The body on success, the name of any other status ("NotFound"), or the message of the error.
    std::string data;
};

/// A small JSON client that neither fails nor logs. A request goes on when its controller is gone.
/// `path` is resolved against `serverURL` by RFC 3986; `timeOut` is in milliseconds.
class ApiController {
public:
    Async<ApiResponse> GetDataFromAPI(std::string serverURL, std::string path, double timeOut);
    template <Storable T>
    Async<ApiResponse> PostDataToAPI(std::string serverURL, std::string path, const T& body, double timeOut) {
        return Post(std::move(serverURL), std::move(path), AddParameters(body), timeOut);
    }

    /// Throws std::invalid_argument for a bad address or timeout.
    static HttpClient& InitializeClient(HttpClient& client, std::string_view serverURL, double timeOut);
    /// For default headers, such as Authorization.
    HttpClient& GetHttpClient() { return _apiClient; }

    /// The content of a POST.
    template <Storable T>
    static std::string AddParameters(const T& body) {
        return ToJson(body).Dump(JsonStyle::Indented);
    }

private:
    Async<ApiResponse> Post(std::string serverURL, std::string path, std::string content, double timeOut);
    /// Uses the controller only before its first wait.
    Async<ApiResponse> Send(std::string serverURL, HttpRequest request, double timeOut);

    HttpClient _apiClient{Limits::AnswerBytes()};
};

} // namespace Zelvo::Utils
