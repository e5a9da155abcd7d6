#pragma once

#include "hub/Namespaces.h"
#include "state/variables/StringVariable.h"

namespace Zelvo::Hub {

/// Picks one resource's address out of those of the three environments. It begins with production.
class SsoEndPointSelector : public Component {
public:
    static void Describe(Type<SsoEndPointSelector>& type);

    std::string EndPoint() const { return currentEndPoint->Text(); }
    void SelectSsoEndpoint();
    void SetProductionEndPoint() { currentEndPoint->SetValue(productionEndPoint->Value()); }
    void SetDevelopmentEndPoint() { currentEndPoint->SetValue(developmentEndPoint->Value()); }
    void SetIntegrationEndPoint() { currentEndPoint->SetValue(integrationEndPoint->Value()); }

protected:
    void OnCreate() override { SelectSsoEndpoint(); }

private:
    Ref<StringVariable> currentEndPoint, developmentEndPoint, integrationEndPoint, productionEndPoint;
};

/// Gathers the variables and the addresses that logging in reads and writes.
class LoginDataManager : public Component {
public:
    static void Describe(Type<LoginDataManager>& type);

    OptionalText UserEmail() const { return userEmail->Value(); }
    OptionalText UserPassword() const { return userPassword->Value(); }
    OptionalText SsoUserId() const { return ssoUserId->Value(); }
    OptionalText UserGroupName() const { return userGroupName->Value(); }
    OptionalText SsoUserClientCode() const { return ssoUserClientCode->Value(); }
    OptionalText UserPlatformVersion() const { return userPlatformVersion->Value(); }
    OptionalText CurrentUserType() const { return currentUserType->Value(); }
    OptionalText AccessToken() const { return accessToken->Value(); }
    OptionalText RefreshToken() const { return refreshToken->Value(); }
    OptionalText CurrentUserCode() const { return currentUserCode->Value(); }

    void SetUserEmail(OptionalText value) { userEmail->SetValue(std::move(value)); }
    void SetUserPassword(OptionalText value) { userPassword->SetValue(std::move(value)); }
    void SetSsoUserId(OptionalText value) { ssoUserId->SetValue(std::move(value)); }
    void SetUserGroupName(OptionalText value) { userGroupName->SetValue(std::move(value)); }
    void SetSsoUserClientCode(OptionalText value) { ssoUserClientCode->SetValue(std::move(value)); }
    void SetUserPlatformVersion(OptionalText value) { userPlatformVersion->SetValue(std::move(value)); }
    void SetCurrentUserType(OptionalText value) { currentUserType->SetValue(std::move(value)); }
    void SetAccessToken(OptionalText value) { accessToken->SetValue(std::move(value)); }
    void SetRefreshToken(OptionalText value) { refreshToken->SetValue(std::move(value)); }
    void SetCurrentUserCode(OptionalText value) { currentUserCode->SetValue(std::move(value)); }
    void ResetCurrentUserCode() { currentUserCode->ResetValue(); }
    void ResetCurrentUserType() { currentUserType->ResetValue(); }
    /// Also stores it, through the asset "ProfileEmailSerializePlugin". After a login by code it is that code, so
    /// the asset should write for its owner only.
    void SetProfileEmail(OptionalText value);

    std::string LoginEndPoint() const { return loginEndPointSelector->EndPoint(); }
    std::string UserDataEndPoint() const { return userDataEndPointSelector->EndPoint(); }
    std::string HealthCheckEndPoint() const { return healthCheckEndPointSelector->EndPoint(); }
    std::string RefreshTokenEndPoint() const { return refreshTokenEndPointSelector->EndPoint(); }
    std::string CredentialsFileName() const { return credentialsFileName->Text(); }
    std::string PathToCredentialsFile() const { return pathToCredentialsFile->Text(); }
    std::string CurrentLoginCredentialsEndPoint() const { return currentLoginCredentialsEndPoint->Text(); }
    std::string CurrentMachineId() const { return currentMachineId->Text(); }

    /// Has the selectors choose again, except the one for refreshing tokens. The other three do just the same.
    void SetEnvironmentEndPointsBySystem();
    void SetEnvironmentEndPointsDevelopment() { SetEnvironmentEndPointsBySystem(); }
    void SetEnvironmentEndPointsIntegration() { SetEnvironmentEndPointsBySystem(); }
    void SetEnvironmentEndPointsProduction() { SetEnvironmentEndPointsBySystem(); }

private:
    static void DescribeProperties(Type<LoginDataManager>& type);

    Ref<StringVariable> userEmail, userPassword, ssoUserId, userGroupName, ssoUserClientCode, userPlatformVersion,
        currentUserType, accessToken, refreshToken;
    Ref<SsoEndPointSelector> loginEndPointSelector, userDataEndPointSelector, healthCheckEndPointSelector,
        refreshTokenEndPointSelector;
    Ref<StringVariable> credentialsFileName, pathToCredentialsFile, currentLoginCredentialsEndPoint, currentMachineId,
        currentUserCode, profileEmail;
};

/// Restores the profile's e-mail from the preferences, and stores it as LoginDataManager::SetProfileEmail does.
class ProfileEmailSetter : public Asset {
public:
    static void Describe(Type<ProfileEmailSetter>& type);
    void Set();

private:
    Ref<StringVariable> profileEmailVariable;
};

} // namespace Zelvo::Hub
