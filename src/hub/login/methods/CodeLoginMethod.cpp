#include "hub/login/methods/CodeLoginMethod.h"

#include "base/files/Path.h"
#include "hub/settings/Console.h"
#include "services/http/Secrets.h"
#include "state/logging/DebugManager.h"

namespace Zelvo::Hub {
namespace {

LoginCodeResult ParseCredentials(const std::string& text) {
    auto result = ParseJson<LoginCodeResult>(text);
    if (!result.data) throw JsonError("the credentials have no data");
    return result;
}

LoginResultAdapted Adapt(const LoginCredentialsData& entry, const std::string& userCode) {
    return {
        .LastUser = userCode,
        .LastUserName = ToText(entry.type),
        .CurrentUserType = ToText(entry.type),
        .SsoUserId = ToText(entry.id),
        .SsoUserClientCode = userCode,
        .UserGroupName = ToText(entry.deploymentGroup),
        .UserPlatformVersion = ToText(entry.platformVersion),
    };
}

void LogServerError(int code, const std::string& text) {
    Log::Info(fmt::format("[LoginController] GetTokenFromApi GET not succeed: {} {}", code, text));
}

} // namespace

CodeLoginMethod::CodeLoginMethod(std::string loginByCodeEndPoint, std::string machineId,
                                 std::string pathToCredentialsFile, std::string credentialsFileName)
    : loginByCodeEndPoint(std::move(loginByCodeEndPoint)),
      machineId(machineId),
      pathToCredentialsFile(std::move(pathToCredentialsFile)),
      credentialsFileName(std::move(credentialsFileName)),
      _codeCryptoDataLoader("CodeCredentials", std::move(machineId)) {}

OwnedAsync<LoginMethodResult> CodeLoginMethod::UpdateCredentialsFromApi() const {
    const HTTPResponse response = co_await AuthenticationRequest(GetLoginByCodeURL())
                                      .WithInternalServerErrorCallback(LogServerError)
                                      .BuildAsync();
    if (!response.succeeded) co_return {LoginResultType::UnknownUser};

    const std::optional<LoginCodeResult> credentials = DeserializeLoginCodeResult(response.data);
    if (!credentials) co_return {LoginResultType::ServerError};
    PersistLoginData(*credentials);
    co_return {LoginResultType::Success};
}

LoginMethodResult CodeLoginMethod::CheckCredentials(const std::string& userCode) const {
    const auto credentials = GetCredentialsFromLocal();
    if (!credentials) {
        DebugManager::LogError("Login by code failed. File doesn't exits");
        return {LoginResultType::ServerError};
    }
    if (IsBlank(userCode)) {
        DebugManager::Log("Login by code failed. User is empty, or null or whitespaces");
        return {LoginResultType::UnknownUser};
    }
    for (const LoginCredentialsData& entry : *credentials) {
        if (entry.credential == userCode) return {LoginResultType::Success, Adapt(entry, userCode)};
    }
    return {LoginResultType::UnknownUser};
}

LoginMethodResult CodeLoginMethod::CheckOfflineCredentials(const std::string& currentUserCode) const {
    if (!_codeCryptoDataLoader.Holds(currentUserCode)) return {LoginResultType::UnknownUser};
    return CheckCredentials(currentUserCode);
}

bool CodeLoginMethod::IsLoginByCredentialEnabled() const {
    const std::optional<LoginCodeResult> file = GetCredentialsFileFromLocal();
    return file && file->data->loginByCredentialEnabled;
}

void CodeLoginMethod::AddCredential(LoginCredentialsData entry) const {
    std::optional<LoginCodeResult> file = GetCredentialsFileFromLocal();
    if (!file) return;
    auto& credentials = file->data->credentials;
    if (!credentials) credentials.emplace();
    credentials->push_back(std::move(entry));
    PersistLoginData(*file);
}

void CodeLoginMethod::RemoveCredential() const {
    if (!Files::Exists(FilePath())) {
        Log::Info("Credentials file not found, impossible to delete");
        return;
    }
    try {
        Files::Delete(FilePath());
    } catch (const FileError& error) {
        Log::Info(fmt::format("Exception while removing credentials data: {}", error.what()));
    }
}

void CodeLoginMethod::PersistLoginData(const LoginCodeResult& result) const {
    try {
        SetAsideIfDamaged(FilePath(), LargestLocalCopy());
        Files::Replace(FilePath(), ToJson(result).Dump(JsonStyle::Indented), Files::Access::OwnerOnly);
    } catch (const FileError& error) {
        Log::Error(fmt::format("Exception while persisting data: {}", error.what()));
    }
}

std::optional<LoginCodeResult> CodeLoginMethod::GetCredentialsFileFromLocal() const {
    return ReadLocalCopy(FilePath(), "Credentials file not found", ParseCredentials);
}

std::optional<LoginCodeResult> CodeLoginMethod::DeserializeLoginCodeResult(const std::string& text) {
    try {
        return ParseCredentials(text);
    } catch (const JsonError&) {
        DebugManager::LogError("Login by code deserialization error: " + ShownBody(text));
        return std::nullopt;
    }
}

std::optional<std::vector<LoginCredentialsData>> CodeLoginMethod::GetCredentialsFromLocal() const {
    const std::optional<LoginCodeResult> file = GetCredentialsFileFromLocal();
    return file ? file->data->credentials : std::nullopt;
}

void CodeLoginMethod::AddUserCodeToEncryptedList(const std::string& code) {
    _codeCryptoDataLoader.AddUserCodeToEncryptedList(code);
}

void CodeLoginMethod::RemoveUserDataFromEncryptedList(const std::string& code) {
    _codeCryptoDataLoader.RemoveUserDataFromEncryptedList(code);
}

std::string CodeLoginMethod::FilePath() const { return Path::Join(pathToCredentialsFile, credentialsFileName); }

} // namespace Zelvo::Hub
