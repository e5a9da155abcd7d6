#pragma once

#include "hub/catalogue/AppInfo.h"
#include "services/http/HttpClientBuilder.h"

namespace ZelvoRarOD::Managers {

/// Fetches the catalogue from a server that wants a bearer token. Its work is abandoned when it dies.
class AppInfoRequester : public Tracked {
public:
    /// `refreshEndpoint` is a whole address.
    AppInfoRequester(std::string baseUrl, std::string endpoint, std::string refreshEndpoint, std::string accessToken,
                     std::string refreshToken);

    const std::string& CurrentAccessToken() const { return currentAccessToken; }

    /// None when the server refuses. After a 401 it refreshes the token and tries again, once. Fails with JsonError.
    OwnedAsync<AppInfoList> GetAppInfoWithRefreshAsync();
    Async<HTTPResponse> CallGetAppInfoAsync() const;
    OwnedAsync<bool> RefreshTokenAsync();

private:
    bool AcceptRefreshedToken(const std::string& answer);

    std::string baseUrl, endpoint, refreshEndpoint, refreshToken, currentAccessToken;
};

} // namespace ZelvoRarOD::Managers
