#pragma once

#include "hub/login/api/LoginMessages.h"
#include "hub/login/methods/LoginMethodResult.h"
#include "hub/login/stores/CodeCryptoDataLoader.h"

namespace Zelvo::Hub {

/// Checks a typed code against the credentials file that was last downloaded for this machine. Only its owner can read
/// that file, and one that is damaged counts as absent.
class CodeLoginMethod : public Tracked {
public:
    CodeLoginMethod(std::string loginByCodeEndPoint, std::string machineId, std::string pathToCredentialsFile,
                    std::string credentialsFileName);

    /// UnknownUser when the request fails, ServerError when its answer is of no use. The file then stays as it is.
    OwnedAsync<LoginMethodResult> UpdateCredentialsFromApi() const;
    std::string GetLoginByCodeURL() const { return UrlForMachine(loginByCodeEndPoint, machineId); }

    /// ServerError when there is no list of codes.
    LoginMethodResult CheckCredentials(const std::string& userCode) const;
    /// The code must also have been used online before.
    LoginMethodResult CheckOfflineCredentials(const std::string& currentUserCode) const;
    bool IsLoginByCredentialEnabled() const;

    /// Does nothing without a file.
    void AddCredential(LoginCredentialsData entry) const;
    /// Deletes the whole file.
    void RemoveCredential() const;
    void PersistLoginData(const LoginCodeResult& result) const;
    /// What these two give has its `data`.
    std::optional<LoginCodeResult> GetCredentialsFileFromLocal() const;
    static std::optional<LoginCodeResult> DeserializeLoginCodeResult(const std::string& text);
    std::optional<std::vector<LoginCredentialsData>> GetCredentialsFromLocal() const;

    void AddUserCodeToEncryptedList(const std::string& code);
    void RemoveUserDataFromEncryptedList(const std::string& code);

private:
    std::string FilePath() const;

    std::string loginByCodeEndPoint, machineId, pathToCredentialsFile, credentialsFileName;
    CodeCryptoDataLoader _codeCryptoDataLoader;
};

} // namespace Zelvo::Hub
