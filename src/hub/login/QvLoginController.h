#pragma once

#include "hub/login/LoginDataManager.h"
#include "hub/login/LoginView.h"
#include "hub/login/methods/CodeLoginMethod.h"
#include "hub/login/methods/EmailLoginMethod.h"
#include "services/network/ComponentWithNetworkFeatures.h"

namespace Zelvo::Hub {

/// Runs the login screen, on the headset's view and the desktop's alike: restores what is remembered, logs in by e-mail
/// or by code, online or offline, publishes who that is, and logs out.
///
/// PrepareLogin comes before all else. Every attempt ends in onLoginSuccess, or in onLoginFailed with an error shown.
class QvLoginController : public ComponentWithNetworkFeatures {
public:
    static void Describe(Type<QvLoginController>& type);

    void PrepareLogin();
    /// Refills the forms now, and shows one of them once the network has been checked.
    void PrepareLoginAfterUpdate();
    OwnedAsync<> UpdateCredentialsToLoginByCode();
    void LoadSaveData();
    /// Shows the form that was shown last, if it is still on offer.
    void SetLoginView();
    void ShowLoginByEmail();
    void ShowLoginByCode();

    void TryLoginByEmail();
    OwnedAsync<> LoginByEmailAsync();
    OwnedAsync<bool> IsConnectionToLoginServerAvailable() const;
    OwnedAsync<> LoginOnlineByEmail();
    void LoginOfflineByEmail();
    bool IsProcessingLogin() const { return _proccesingLogin; }

    void TryLoginByCode();
    void LoginOnlineByCode() { LoginByCode(true); }
    void LoginOfflineByCode() { LoginByCode(false); }

    /// Forgets who was logged in, but neither the remember-me choices nor what logging in offline needs.
    void Logout();
    /// Deletes the local credentials file.
    void RemoveCredential() { CodeLogin().RemoveCredential(); }

    void LoadDataOnLoginDataManager(const LoginResultAdapted& user);
    void LoadTokenOnLoginDataManager(OptionalText accessToken, OptionalText refreshToken);
    void SaveUserDataInSettings(const LoginResultAdapted& user, bool userByEmail);
    void SaveRememberMeInSettings();
    void DeleteUserDataInSettings();
    /// Where codes are on offer, lets the user's e-mail serve as one until the credentials are next downloaded.
    void AddEmailToCredential() { AllowAsCode(loginDataManager->UserEmail()); }

    SceneEvent<> onLoginEmailFormatWrong;
    /// With the first name, or the code; with none after an offline login by e-mail.
    SceneEvent<OptionalText> onLoginSuccess;
    SceneEvent<> onLoginFailed;

protected:
    void OnNetworkBecameUnavailable() override;
    void OnNetworkBecameAvailable() override { OnNetworkBecameUnavailable(); }

private:
    using ViewOperation = void (LoginView::*)();

    static void DescribeOperations(Type<QvLoginController>& type);

    // These throw before PrepareLogin.
    EmailLoginMethod& EmailLogin() const;
    CodeLoginMethod& CodeLogin() const;

    void LoadEmailData();
    void LoadCodeData();
    void ShowForm(bool isEmailView);
    void OnVrThenPc(ViewOperation operation);
    void OnPcThenVr(ViewOperation operation);

    OwnedAsync<LoginMethodResult> AskServer(OptionalText email, OptionalText password);
    void AcceptOnlineLogin(const LoginResultAdapted& user, const OptionalText& email, const OptionalText& password);
    void AcceptOfflineLogin(const LoginResultAdapted& user, const OptionalText& email);
    void AllowAsCode(OptionalText email);
    void LoginByCode(bool isOnline);
    void AcceptCodeLogin(const LoginResultAdapted& user, bool isOnline);

    Ref<LoginDataManager> loginDataManager;
    Ref<LoginView> loginViewVR, loginViewPC;
    // Shared with the requests under way, which so outlast another PrepareLogin.
    std::shared_ptr<EmailLoginMethod> _emailLoginMethod;
    std::shared_ptr<CodeLoginMethod> _codeLoginMethod;
    bool _isEmailView = false;
    Ref<BoolVariable> rememberMeLoginByEmailVariable, rememberMeLoginByCodeVariable;
    Ref<BoolVariable> isLoginByCredentialEnabled, isEmailFormatValidVariable;
    Ref<ScriptableEvent> onLoginByCodeGetCredentialsFinished;
    bool _proccesingLogin = false;
};

} // namespace Zelvo::Hub
