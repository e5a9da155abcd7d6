#pragma once

#include "hub/Namespaces.h"

namespace Zelvo::Hub {

/// What an account may use.
struct Role {
    static void Describe(Type<Role>& type);

    OrderedMap<std::string, Json> Services; ///< A flag for each of "LRS", "Shop", "HUB"... The hub needs none.
};

/// The group whose catalogue a user sees.
struct DeploymentGroup {
    static void Describe(Type<DeploymentGroup>& type);

    std::string Name, Portal, UsageStatistics, Api, PlatformVersion;
};

/// Whom a user token names.
struct UserTokenPayload {
    static void Describe(Type<UserTokenPayload>& type);
    /// The signature is not checked, so the token must come straight from the server. Throws JsonError.
    static UserTokenPayload Of(std::string_view userToken);

    int Id = 0;
    std::string Email, FirstName, LastName;
    std::string clientCode; ///< Of the user's organisation.
    std::optional<Hub::Role> Role;
    std::optional<Hub::DeploymentGroup> DeploymentGroup;
    std::int64_t Exp = 0; ///< Unix seconds.
};

} // namespace Zelvo::Hub
