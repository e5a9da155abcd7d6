#include "hub/catalogue/AppInfoRequester.h"

#include "hub/login/api/LoginMessages.h"

namespace ZelvoRarOD::Managers {

AppInfoRequester::AppInfoRequester(std::string baseUrl, std::string endpoint, std::string refreshEndpoint,
                                   std::string accessToken, std::string refreshToken)
    : baseUrl(std::move(baseUrl)),
      endpoint(std::move(endpoint)),
      refreshEndpoint(std::move(refreshEndpoint)),
      refreshToken(std::move(refreshToken)),
      currentAccessToken(std::move(accessToken)) {}

OwnedAsync<AppInfoList> AppInfoRequester::GetAppInfoWithRefreshAsync() {
    HTTPResponse response = co_await CallGetAppInfoAsync();
    if (response.httpStatusCode == 401 && co_await RefreshTokenAsync()) response = co_await CallGetAppInfoAsync();
    co_return response.succeeded ? ParseAppInfoList(response.data) : nullptr;
}

Async<HTTPResponse> AppInfoRequester::CallGetAppInfoAsync() const {
    return HttpClientBuilder()
        .WithUrl(baseUrl)
        .WithEndpoint(endpoint)
        .WithAuthorization(AuthorizationScheme::Bearer, currentAccessToken)
        .WithTimeOutDefault()
        .BuildAsync();
}

OwnedAsync<bool> AppInfoRequester::RefreshTokenAsync() {
    try {
        const HTTPResponse response = co_await AuthenticationRequest(refreshEndpoint)
                                          .WithPostMethod()
                                          .WithHeader("x-refresh", refreshToken)
                                          .BuildAsync();
        if (response.succeeded) co_return AcceptRefreshedToken(response.data);
        Log::Info("[AppInfoRequester] RefreshToken request failed");
    } catch (const std::exception& error) {
        Log::Info(fmt::format("[AppInfoRequester] RefreshToken exception: {}", error.what()));
    }
    co_return false;
}

bool AppInfoRequester::AcceptRefreshedToken(const std::string& answer) {
    const auto result = ParseJson<std::optional<LoginResult>>(answer);
    if (!result || !result->data || IsNoneOrEmpty(result->data->accessToken)) {
        Log::Info("[AppInfoRequester] RefreshToken response invalid");
        return false;
    }
    currentAccessToken = *result->data->accessToken;
    Log::Info("[AppInfoRequester] Token refreshed successfully");
    return true;
}

} // namespace ZelvoRarOD::Managers
