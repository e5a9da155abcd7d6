#include "hub/login/LoginDataManager.h"

#include "hub/settings/PreferenceKeys.h"

namespace Zelvo::Hub {
namespace {

void StoreProfileEmail(Ref<StringVariable> variable, OptionalText value) {
    variable->SetValue(std::move(value));
    variable->ExecutePlugin(LoadAsset<IScriptableVariablePlugin>("ProfileEmailSerializePlugin"));
}

} // namespace

void SsoEndPointSelector::Describe(Type<SsoEndPointSelector>& type) {
    using Self = SsoEndPointSelector;
    type.Field("currentEndPoint", &Self::currentEndPoint)
        .Field("developmentEndPoint", &Self::developmentEndPoint)
        .Field("integrationEndPoint", &Self::integrationEndPoint)
        .Field("productionEndPoint", &Self::productionEndPoint)
        .Property("EndPoint", &Self::EndPoint)
        .Operation("SelectSsoEndpoint", &Self::SelectSsoEndpoint)
        .Operation("SetProductionEndPoint", &Self::SetProductionEndPoint)
        .Operation("SetDevelopmentEndPoint", &Self::SetDevelopmentEndPoint)
        .Operation("SetIntegrationEndPoint", &Self::SetIntegrationEndPoint);
}

void SsoEndPointSelector::SelectSsoEndpoint() {
    Log::Info("[endpointSElector] else " + productionEndPoint->Text());
    SetProductionEndPoint();
}

void LoginDataManager::Describe(Type<LoginDataManager>& type) {
    using Self = LoginDataManager;
    type.Field("userEmail", &Self::userEmail)
        .Field("userPassword", &Self::userPassword)
        .Field("ssoUserId", &Self::ssoUserId)
        .Field("userGroupName", &Self::userGroupName)
        .Field("ssoUserClientCode", &Self::ssoUserClientCode)
        .Field("userPlatformVersion", &Self::userPlatformVersion)
        .Field("currentUserType", &Self::currentUserType)
        .Field("accessToken", &Self::accessToken)
        .Field("refreshToken", &Self::refreshToken)
        .Field("loginEndPointSelector", &Self::loginEndPointSelector)
        .Field("userDataEndPointSelector", &Self::userDataEndPointSelector)
        .Field("healthCheckEndPointSelector", &Self::healthCheckEndPointSelector)
        .Field("refreshTokenEndPointSelector", &Self::refreshTokenEndPointSelector)
        .Field("credentialsFileName", &Self::credentialsFileName)
        .Field("pathToCredentialsFile", &Self::pathToCredentialsFile)
        .Field("currentLoginCredentialsEndPoint", &Self::currentLoginCredentialsEndPoint)
        .Field("currentMachineId", &Self::currentMachineId)
        .Field("currentUserCode", &Self::currentUserCode)
        .Field("profileEmail", &Self::profileEmail)
        .Operation("ResetCurrentUserCode", &Self::ResetCurrentUserCode)
        .Operation("ResetCurrentUserType", &Self::ResetCurrentUserType)
        .Operation("SetProfileEmail", &Self::SetProfileEmail)
        .Operation("SetEnvironmentEndPointsBySystem", &Self::SetEnvironmentEndPointsBySystem)
        .Operation("SetEnvironmentEndPointsDevelopment", &Self::SetEnvironmentEndPointsDevelopment)
        .Operation("SetEnvironmentEndPointsIntegration", &Self::SetEnvironmentEndPointsIntegration)
        .Operation("SetEnvironmentEndPointsProduction", &Self::SetEnvironmentEndPointsProduction);
    DescribeProperties(type);
}

void LoginDataManager::DescribeProperties(Type<LoginDataManager>& type) {
    using Self = LoginDataManager;
    type.Property("UserEmail", &Self::UserEmail, &Self::SetUserEmail)
        .Property("UserPassword", &Self::UserPassword, &Self::SetUserPassword)
        .Property("SsoUserId", &Self::SsoUserId, &Self::SetSsoUserId)
        .Property("UserGroupName", &Self::UserGroupName, &Self::SetUserGroupName)
        .Property("SsoUserClientCode", &Self::SsoUserClientCode, &Self::SetSsoUserClientCode)
        .Property("UserPlatformVersion", &Self::UserPlatformVersion, &Self::SetUserPlatformVersion)
        .Property("CurrentUserType", &Self::CurrentUserType, &Self::SetCurrentUserType)
        .Property("AccessToken", &Self::AccessToken, &Self::SetAccessToken)
        .Property("RefreshToken", &Self::RefreshToken, &Self::SetRefreshToken)
        .Property("CurrentUserCode", &Self::CurrentUserCode, &Self::SetCurrentUserCode)
        .Property("LoginEndPoint", &Self::LoginEndPoint)
        .Property("UserDataEndPoint", &Self::UserDataEndPoint)
        .Property("HealthCheckEndPoint", &Self::HealthCheckEndPoint)
        .Property("RefreshTokenEndPoint", &Self::RefreshTokenEndPoint)
        .Property("CredentialsFileName", &Self::CredentialsFileName)
        .Property("PathToCredentialsFile", &Self::PathToCredentialsFile)
        .Property("CurrentLoginCredentialsEndPoint", &Self::CurrentLoginCredentialsEndPoint)
        .Property("CurrentMachineId", &Self::CurrentMachineId);
}

void LoginDataManager::SetProfileEmail(OptionalText value) { StoreProfileEmail(profileEmail, std::move(value)); }

void LoginDataManager::SetEnvironmentEndPointsBySystem() {
    loginEndPointSelector->SelectSsoEndpoint();
    userDataEndPointSelector->SelectSsoEndpoint();
    healthCheckEndPointSelector->SelectSsoEndpoint();
}

void ProfileEmailSetter::Describe(Type<ProfileEmailSetter>& type) {
    type.Field("profileEmailVariable", &ProfileEmailSetter::profileEmailVariable)
        .Operation("Set", &ProfileEmailSetter::Set);
}

void ProfileEmailSetter::Set() {
    StoreProfileEmail(profileEmailVariable, App().GetPreferences().GetText(PreferenceKeys::LastUser));
}

} // namespace Zelvo::Hub
