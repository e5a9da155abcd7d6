#include "hub/login/api/UserTokenPayload.h"

#include "base/text/Encoding.h"

namespace Zelvo::Hub {

void Role::Describe(Type<Role>& type) { type.Field("Services", &Role::Services); }

void DeploymentGroup::Describe(Type<DeploymentGroup>& type) {
    type.Field("Name", &DeploymentGroup::Name)
        .Field("Portal", &DeploymentGroup::Portal)
        .Field("UsageStatistics", &DeploymentGroup::UsageStatistics)
        .Field("Api", &DeploymentGroup::Api)
        .Field("PlatformVersion", &DeploymentGroup::PlatformVersion);
}

void UserTokenPayload::Describe(Type<UserTokenPayload>& type) {
    using Self = UserTokenPayload;
    type.Field("Id", &Self::Id)
        .Field("Email", &Self::Email)
        .Field("FirstName", &Self::FirstName)
        .Field("LastName", &Self::LastName)
        .Field("clientCode", &Self::clientCode)
        .Field("Role", &Self::Role)
        .Field("DeploymentGroup", &Self::DeploymentGroup)
        .Field("Exp", &Self::Exp);
}

UserTokenPayload UserTokenPayload::Of(std::string_view userToken) {
    const std::vector<std::string> parts = Split(userToken, ".");
    const OptionalText payload = parts.size() < 2 ? std::nullopt : FromBase64(parts[1]);
    if (!payload) throw JsonError("the user token has no payload");
    return ParseJson<UserTokenPayload>(*payload);
}

} // namespace Zelvo::Hub
