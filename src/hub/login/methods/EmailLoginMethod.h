#pragma once

#include "hub/login/methods/LoginMethodResult.h"
#include "hub/login/stores/EmailPasswordCryptoDataLoader.h"

namespace Zelvo::Hub {

/// Checks an e-mail and a password: online with the server, offline against the logins that the device remembers.
class EmailLoginMethod : public Tracked {
public:
    EmailLoginMethod(std::string loginEndPoint, std::string userDataEndPoint, std::string persistentDataPath,
                     std::string machineId);

    /// A token request that is refused (a status of 400 to 499), or cannot reach the server, gives UnknownUser; one
    /// that times out, fails on the server or has an answer that cannot be read, and what goes wrong later, give
    /// ServerError. Success writes the token file, but does not remember the login.
    OwnedAsync<LoginMethodResult> LoginOnline(OptionalText email, OptionalText pass);
    LoginMethodResult LoginOffline(const std::string& email, const std::string& password) const;

    std::optional<LoginData> GetUserPreviouslyLoggedIn(const std::string& email) const;
    /// Whether the logins kept on the device are there but cannot be read, so that none can be checked offline.
    bool IsStoreUnreadable() const { return _emailPasswordCryptoDataLoader.IsUnreadable(); }
    void AddUserDataToEncryptedList(const std::string& email, OptionalText userPassword, std::string_view id,
                                    OptionalText name);

    Async<HTTPResponse> GetTokenFromApi() const;
    OwnedAsync<HTTPResponse> GetDataUserInformation(OptionalText accessToken) const;
    static std::optional<LoginResult> DeserializeToken(const HTTPResponse& apiResponse);

    /// Only its owner can read the file. A failure is logged.
    void WriteToken(const std::string& token) const;
    void DeleteToken() const;

private:
    std::string loginEndPoint, userDataEndPoint, persistentDataPath;
    EmailPasswordCryptoDataLoader _emailPasswordCryptoDataLoader;
    LoginData loginData; ///< Its id and name are those of the last success.
};

} // namespace Zelvo::Hub
