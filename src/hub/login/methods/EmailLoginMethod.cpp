#include "hub/login/methods/EmailLoginMethod.h"

#include "base/files/Path.h"
#include "hub/login/api/UserTokenPayload.h"
#include "state/logging/DebugManager.h"

namespace Zelvo::Hub {
namespace {

std::string TokenFileIn(const std::string& folder) { return Path::Join(folder, "token.txt"); }

/// Any thread.
void WriteTokenTo(const std::string& folder, const std::string& token) {
    if (token.empty()) {
        Log::Error("LOGIN: Token is null or empty");
        return;
    }
    try {
        Log::Info("LOGIN: persistentDataPath = " + folder);
        Files::CreateFolder(folder);
        Files::Replace(TokenFileIn(folder), token, Files::Access::OwnerOnly);
        Log::Info("LOGIN: Token saved at " + TokenFileIn(folder));
    } catch (const std::exception& error) {
        Log::Error(fmt::format("LOGIN: WriteToken exception: {}", error.what()));
    }
}

/// Gives the user of a user-data answer, with a group, and keeps the answer in the token file. Any thread.
std::optional<UserTokenPayload> AcceptUserData(const std::string& answer, const std::string& folder) {
    try {
        auto user = UserTokenPayload::Of(ParseJson<UserResponseDTO>(answer).data.value_or(Data()).UserToken);
        if (!user.DeploymentGroup) throw JsonError("the user has no group");
        WriteTokenTo(folder, answer);
        return user;
    } catch (const std::exception& error) {
        Log::Error(fmt::format("ERROR GetDataUserInformation: {}", error.what()));
        return std::nullopt;
    }
}

LoginResultAdapted Adapt(const UserTokenPayload& user, const TokenData& tokens) {
    return {
        .LastUser = user.Email,
        .LastUserName = user.FirstName,
        .SsoUserId = ToText(user.Id),
        .SsoUserClientCode = user.clientCode,
        .UserGroupName = user.DeploymentGroup->Name,
        .UserPlatformVersion = user.DeploymentGroup->PlatformVersion,
        .accessToken = tokens.accessToken,
        .refreshToken = tokens.refreshToken,
    };
}

/// Whether a token request that gave no login was turned down or went unanswered, which the screen shows as a wrong
/// password or an unknown user. A timeout, a failure of the server and an answer that cannot be read are the
/// server's fault instead.
bool IsRefusedOrUnreachable(const HTTPResponse& answer) {
    if (ContainsIgnoreCase(answer.data, "timeout")) return false; // also the names of 408 and 504
    const int status = answer.httpStatusCode;
    return status == 0 || (status >= 400 && status < 500);
}

/// `call` is its name in the log.
template <class Body>
Async<HTTPResponse> Post(std::string url, const Body& body, std::string_view call) {
    return AuthenticationRequest(std::move(url))
        .WithPostMethod()
        .WithJsonBodyBySerializableObject(body)
        .WithSuccessCallback([call](auto&) { Log::Info(fmt::format("[LoginController] {} post succeed", call)); })
        .WithWhateverErrorCallback(
            [call](int, auto&) { Log::Info(fmt::format("[LoginController] {} post not succeed", call)); })
        .BuildAsync();
}

} // namespace

EmailLoginMethod::EmailLoginMethod(std::string loginEndPoint, std::string userDataEndPoint,
                                   std::string persistentDataPath, std::string machineId)
    : loginEndPoint(std::move(loginEndPoint)),
      userDataEndPoint(std::move(userDataEndPoint)),
      persistentDataPath(std::move(persistentDataPath)),
      _emailPasswordCryptoDataLoader("EmailCredentials", std::move(machineId)) {}

OwnedAsync<LoginMethodResult> EmailLoginMethod::LoginOnline(OptionalText email, OptionalText pass) {
    loginData.email = std::move(email);
    loginData.password = std::move(pass);

    const HTTPResponse answer = co_await GetTokenFromApi();
    const std::optional<LoginResult> login = DeserializeToken(answer);
    if (!login)
        co_return {IsRefusedOrUnreachable(answer) ? LoginResultType::UnknownUser : LoginResultType::ServerError};
    if (!login->data) {
        Log::Error("ERROR GetDataUserInformation: the token answer has no data");
        co_return {LoginResultType::ServerError};
    }

    const HTTPResponse userData = co_await GetDataUserInformation(login->data->accessToken);
    const std::optional<UserTokenPayload> user = co_await OnWorker(
        [answer = userData.data, folder = persistentDataPath] { return AcceptUserData(answer, folder); });
    if (!user) co_return {LoginResultType::ServerError};

    loginData.id = user->Id;
    loginData.name = user->FirstName;
    co_return {LoginResultType::Success, Adapt(*user, *login->data)};
}

LoginMethodResult EmailLoginMethod::LoginOffline(const std::string& email, const std::string& password) const {
    const std::optional<LoginData> known = GetUserPreviouslyLoggedIn(email);
    if (!known) return {LoginResultType::UnknownUser};
    return {known->password == password ? LoginResultType::Success : LoginResultType::WrongPassword,
            LoginResultAdapted{.LastUser = email, .LastUserName = ToText(known->name), .SsoUserId = ToText(known->id)}};
}

std::optional<LoginData> EmailLoginMethod::GetUserPreviouslyLoggedIn(const std::string& email) const {
    return _emailPasswordCryptoDataLoader.GetLoginDataByEmail(email);
}

void EmailLoginMethod::AddUserDataToEncryptedList(const std::string& email, OptionalText userPassword,
                                                  std::string_view id, OptionalText name) {
    _emailPasswordCryptoDataLoader.AddUserDataToEncryptedList(email, std::move(userPassword), id, std::move(name));
}

Async<HTTPResponse> EmailLoginMethod::GetTokenFromApi() const {
    DebugManager::Log("[EmailLoginMethod] Try to GetTokenFromApi");
    return Post(loginEndPoint, loginData, "GetTokenFromApi");
}

OwnedAsync<HTTPResponse> EmailLoginMethod::GetDataUserInformation(OptionalText accessToken) const {
    DebugManager::Log("[EmailLoginMethod] Try to GetDataUserInformation");
    try {
        co_return co_await Post(userDataEndPoint, TokenData{.accessToken = accessToken}, "LoginApiCall");
    } catch (const std::exception& error) {
        Log::Error(fmt::format("ERROR GetDataUserInformation: {}", error.what()));
        throw;
    }
}

std::optional<LoginResult> EmailLoginMethod::DeserializeToken(const HTTPResponse& apiResponse) {
    try {
        return ParseJson<LoginResult>(apiResponse.data);
    } catch (const JsonError& error) {
        Log::Info(fmt::format("[LoginController] LoginApiCall result deserialization exception: {}", error.what()));
        return std::nullopt;
    }
}

void EmailLoginMethod::WriteToken(const std::string& token) const { WriteTokenTo(persistentDataPath, token); }

void EmailLoginMethod::DeleteToken() const {
    const std::string file = TokenFileIn(persistentDataPath);
    if (!Files::Exists(file)) return;
    Files::Delete(file);
    Log::Info("LOGIN: Token removed");
}

} // namespace Zelvo::Hub
