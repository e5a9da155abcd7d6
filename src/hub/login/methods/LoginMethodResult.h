#pragma once

#include "hub/Namespaces.h"

namespace Zelvo::Hub {

enum class LoginResultType { NotEvaluated, Success, WrongPassword, UnknownUser, ServerError };

/// Who has logged in, in the same terms for every method.
struct LoginResultAdapted {
    static void Describe(Type<LoginResultAdapted>& type) {
        using Self = LoginResultAdapted;
        type.Field("LastUser", &Self::LastUser)
            .Field("LastUserName", &Self::LastUserName)
            .Field("CurrentUserType", &Self::CurrentUserType)
            .Field("SsoUserId", &Self::SsoUserId)
            .Field("SsoUserClientCode", &Self::SsoUserClientCode)
            .Field("UserGroupName", &Self::UserGroupName)
            .Field("UserPlatformVersion", &Self::UserPlatformVersion)
            .Field("accessToken", &Self::accessToken)
            .Field("refreshToken", &Self::refreshToken);
    }

    std::string LastUser; ///< The account's e-mail, or the code.
    std::string LastUserName, CurrentUserType;
    std::string SsoUserId, SsoUserClientCode;
    std::string UserGroupName, UserPlatformVersion;
    OptionalText accessToken, refreshToken; ///< Only after an online login by e-mail.
};

/// How an attempt to log in ended.
struct LoginMethodResult {
    LoginResultType loginResultType = LoginResultType::NotEvaluated;
    std::optional<LoginResultAdapted> loginResultAdapted; ///< When the user is known.
};

/// Marks an object of a scene as a way to log in.
class ILoginMethod : public Component {};

} // namespace Zelvo::Hub
