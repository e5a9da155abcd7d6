#include "services/http/ApiController.h"

#include "services/http/HttpClientBuilder.h"

namespace Zelvo::Utils {

Async<ApiResponse> ApiController::GetDataFromAPI(std::string serverURL, std::string path, double timeOut) {
    return Send(std::move(serverURL), {.url = std::move(path)}, timeOut);
}

HttpClient& ApiController::InitializeClient(HttpClient& client, std::string_view serverURL, double timeOut) {
    client.DefaultHeaders().Set("Accept", "application/json");
    client.SetBaseAddress(serverURL);
    client.SetTimeout(timeOut);
    return client;
}

Async<ApiResponse> ApiController::Post(std::string serverURL, std::string path, std::string content, double timeOut) {
    HttpRequest request{.method = "POST", .url = std::move(path), .body = std::move(content)};
    request.headers.Set("Content-Type", "application/json");
    return Send(std::move(serverURL), std::move(request), timeOut);
}

Async<ApiResponse> ApiController::Send(std::string serverURL, HttpRequest request, double timeOut) {
    try {
        HTTPResponse response =
            co_await SendForText(InitializeClient(_apiClient, serverURL, timeOut), std::move(request));
        co_return {response.succeeded, std::move(response.data)};
    } catch (const std::invalid_argument& error) {
        co_return {false, error.what()};
    }
}

} // namespace Zelvo::Utils
