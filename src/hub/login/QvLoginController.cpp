/*
 * Carries a login from the remembered preferences to a published user. PrepareLogin builds the two
 * method objects that EmailLogin and CodeLogin hand out. An attempt takes its input from
 * loginDataManager, passes it to one of them, and lets the LoginMethodResult choose between an
 * Accept function and an error on both views. The Accept functions fill loginDataManager, then
 * write the preferences, then set the profile e-mail, and raise onLoginSuccess last, so that
 * listeners find everything in place. E-mail logins first probe the server and take the offline
 * route if it does not answer; for codes, the network state alone picks the check.
 */
#include "hub/login/QvLoginController.h"

#include "base/ScopeExit.h"
#include "base/text/Parse.h"
#include "hub/settings/PreferenceKeys.h"
#include "services/http/Secrets.h"

namespace Zelvo::Hub {
namespace {

namespace Keys = PreferenceKeys;

/// None also for one that is damaged.
std::optional<bool> StoredFlag(std::string_view key) { return ParseBool(App().GetPreferences().GetText(key)); }
// Written with ToText so that StoredFlag can parse it back.
void StoreFlag(std::string key, bool value) { App().GetPreferences().SetText(std::move(key), ToText(value)); }

// Turns a call that comes before PrepareLogin into a std::logic_error instead of a null
// dereference. The reference does not keep the method alive, so a coroutine that uses it across a
// co_await must hold its own copy of the shared_ptr.
template <class Method>
Method& Prepared(const std::shared_ptr<Method>& method) {
    if (!method) throw std::logic_error("PrepareLogin has not run.");
    return *method;
}

} // namespace

void QvLoginController::Describe(Type<QvLoginController>& type) {
    using Self = QvLoginController;
    type.Base<ComponentWithNetworkFeatures>()
        .Field("loginDataManager", &Self::loginDataManager)
        .Field("loginViewVR", &Self::loginViewVR)
        .Field("loginViewPC", &Self::loginViewPC)
        .Field("rememberMeLoginByEmailVariable", &Self::rememberMeLoginByEmailVariable)
        .Field("rememberMeLoginByCodeVariable", &Self::rememberMeLoginByCodeVariable)
        .Field("isLoginByCredentialEnabled", &Self::isLoginByCredentialEnabled)
        .Field("isEmailFormatValidVariable", &Self::isEmailFormatValidVariable)
        .Field("onLoginByCodeGetCredentialsFinished", &Self::onLoginByCodeGetCredentialsFinished)
        .Field("onLoginEmailFormatWrong", &Self::onLoginEmailFormatWrong)
        .Field("onLoginSuccess", &Self::onLoginSuccess)
        .Field("onLoginFailed", &Self::onLoginFailed);
    DescribeOperations(type);
}

// LoginOnlineByCode and LoginOfflineByCode are offered beside TryLoginByCode: the first two force
// one kind of check, while the last picks it from the network state. The same holds for
// LoginOnlineByEmail and LoginOfflineByEmail beside LoginByEmailAsync.
void QvLoginController::DescribeOperations(Type<QvLoginController>& type) {
    using Self = QvLoginController;
    type.Operation("PrepareLogin", &Self::PrepareLogin)
        .Operation("PrepareLoginAfterUpdate", &Self::PrepareLoginAfterUpdate)
        .Operation("UpdateCredentialsToLoginByCode", &Self::UpdateCredentialsToLoginByCode)
        .Operation("LoadSaveData", &Self::LoadSaveData)
        .Operation("SetLoginView", &Self::SetLoginView)
        .Operation("ShowLoginByEmail", &Self::ShowLoginByEmail)
        .Operation("ShowLoginByCode", &Self::ShowLoginByCode)
        .Operation("TryLoginByEmail", &Self::TryLoginByEmail)
        .Operation("LoginByEmailAsync", &Self::LoginByEmailAsync)
        .Operation("LoginOnlineByEmail", &Self::LoginOnlineByEmail)
        .Operation("LoginOfflineByEmail", &Self::LoginOfflineByEmail)
        .Operation("TryLoginByCode", &Self::TryLoginByCode)
        .Operation("LoginOnlineByCode", &Self::LoginOnlineByCode)
        .Operation("LoginOfflineByCode", &Self::LoginOfflineByCode)
        .Operation("Logout", &Self::Logout)
        .Operation("RemoveCredential", &Self::RemoveCredential)
        .Operation("LoadDataOnLoginDataManager", &Self::LoadDataOnLoginDataManager)
        .Operation("LoadTokenOnLoginDataManager", &Self::LoadTokenOnLoginDataManager)
        .Operation("SaveUserDataInSettings", &Self::SaveUserDataInSettings)
        .Operation("SaveRememberMeInSettings", &Self::SaveRememberMeInSettings)
        .Operation("DeleteUserDataInSettings", &Self::DeleteUserDataInSettings)
        .Operation("AddEmailToCredential", &Self::AddEmailToCredential);
}

// Preparing the screen

void QvLoginController::PrepareLogin() {
    LoginDataManager& data = *loginDataManager;
    _emailLoginMethod = std::make_shared<EmailLoginMethod>(data.LoginEndPoint(), data.UserDataEndPoint(),
                                                           App().PersistentDataPath(), data.CurrentMachineId());
    _codeLoginMethod =
        std::make_shared<CodeLoginMethod>(data.CurrentLoginCredentialsEndPoint(), data.CurrentMachineId(),
                                          data.PathToCredentialsFile(), data.CredentialsFileName());
    // Clears the code and type of an earlier user before anyone can log in again.
    data.ResetCurrentUserCode();
    data.ResetCurrentUserType();
    // Waits for the network check because UpdateCredentialsToLoginByCode goes by
    // IsNetworkAvailable to decide whether to download. The lambda drops the returned task, so
    // PrepareLogin does not report when the download is done; onLoginByCodeGetCredentialsFinished
    // does.
    RunAfterNetworkChecked([this] { UpdateCredentialsToLoginByCode(); });
}

void QvLoginController::PrepareLoginAfterUpdate() {
    LoadSaveData();
    // The choice of form depends on isLoginByCredentialEnabled, which
    // UpdateCredentialsToLoginByCode sets. Until that has finished, the choice goes by the
    // variable's earlier value.
    RunAfterNetworkChecked([this] { SetLoginView(); });
}

OwnedAsync<> QvLoginController::UpdateCredentialsToLoginByCode() {
    // Keeps the method alive during the download, since another PrepareLogin may replace
    // _codeLoginMethod in the meantime.
    const auto inUse = _codeLoginMethod;
    // Without a network only the download is skipped. The flag is still worked out and the event
    // still raised, so listeners are not left waiting.
    if (IsNetworkAvailable()) co_await CodeLogin().UpdateCredentialsFromApi();
    isLoginByCredentialEnabled->SetValueAndNotify(CodeLogin().IsLoginByCredentialEnabled());
    onLoginByCodeGetCredentialsFinished->Raise(this);
}

EmailLoginMethod& QvLoginController::EmailLogin() const { return Prepared(_emailLoginMethod); }
CodeLoginMethod& QvLoginController::CodeLogin() const { return Prepared(_codeLoginMethod); }

// If the e-mail login is remembered, this reaches EmailLogin and so throws when PrepareLogin has
// not run.
void QvLoginController::LoadSaveData() {
    LoadEmailData();
    LoadCodeData();
}

void QvLoginController::LoadEmailData() {
    const std::optional<bool> remembers = StoredFlag(Keys::RememberMeLoginByEmail);
    // With no readable flag, the variable keeps the value it has and the form stays unfilled.
    // LoadCodeData differs here: it goes on with the variable's own value.
    if (!remembers) return;
    rememberMeLoginByEmailVariable->SetValue(*remembers);
    if (!*remembers) return;

    const auto login = EmailLogin().GetUserPreviouslyLoggedIn(App().GetPreferences().GetText(Keys::LastUserEmail));
    if (!login) return;
    // The data manager and both forms get the same login, so an attempt made without any typing
    // uses what the user sees.
    loginDataManager->SetUserEmail(login->email);
    loginDataManager->SetUserPassword(login->password);
    for (const auto& view : {loginViewVR, loginViewPC}) view->FillEmailData(*login->email, ToText(login->password));
}

void QvLoginController::LoadCodeData() {
    if (const auto remembers = StoredFlag(Keys::RememberMeLoginByCode)) {
        rememberMeLoginByCodeVariable->SetValue(*remembers);
    }
    // Asks the variable and not the stored flag, so that its present value decides when nothing
    // readable is stored. A stored false has just been copied into it and ends the method here.
    if (!rememberMeLoginByCodeVariable->Value()) return;

    const std::string code = App().GetPreferences().GetText(Keys::LastUserCode);
    loginDataManager->SetCurrentUserCode(code);
    for (const auto& view : {loginViewVR, loginViewPC}) view->FillCodeData(code);
}

void QvLoginController::SetLoginView() {
    // The code form needs both a stored false and codes on offer. A stored false with codes on
    // offer gives false || false, the code form; a stored false without them gives false || true,
    // the e-mail form. With nothing stored, value_or(true) also leads to e-mail.
    ShowForm(StoredFlag(Keys::LastLoginViewWasEmail).value_or(true) || !isLoginByCredentialEnabled->Value());
}

void QvLoginController::ShowLoginByEmail() { ShowForm(true); }
void QvLoginController::ShowLoginByCode() { ShowForm(false); }

void QvLoginController::ShowForm(bool isEmailView) {
    _isEmailView = isEmailView;
    // Also stored when SetLoginView falls back to e-mail because codes are not on offer, so the
    // fallback replaces the user's earlier choice of the code form.
    StoreFlag(Keys::LastLoginViewWasEmail, _isEmailView);
    OnVrThenPc(_isEmailView ? &LoginView::ShowLoginByEmail : &LoginView::ShowLoginByCode);
}

// Takes a pointer to a LoginView method so that both views get the same call and stay in step.
// OnPcThenVr differs only in the order.
void QvLoginController::OnVrThenPc(ViewOperation operation) {
    for (const auto& view : {loginViewVR, loginViewPC}) std::invoke(operation, *view);
}

void QvLoginController::OnPcThenVr(ViewOperation operation) {
    for (const auto& view : {loginViewPC, loginViewVR}) std::invoke(operation, *view);
}

// Runs for both directions of change, as OnNetworkBecameAvailable forwards here. It leaves the
// form and any login under way alone; the next attempt asks for the network state itself.
void QvLoginController::OnNetworkBecameUnavailable() {
    Log::Info("WIP: Soy LoginController y sé que ha cambiado el día o el estado de la conexión.");
}

// By e-mail

void QvLoginController::TryLoginByEmail() {
    if (isEmailFormatValidVariable->Value()) {
        // Started without waiting for the end. IsProcessingLogin tells whether it is still
        // running.
        LoginByEmailAsync();
        return;
    }
    // A malformed address ends here, before any request, with its own event and message;
    // onLoginFailed is not raised.
    onLoginEmailFormatWrong.Invoke();
    OnPcThenVr(&LoginView::ShowWrongFormat);
}

OwnedAsync<> QvLoginController::LoginByEmailAsync() {
    _proccesingLogin = true;
    // Clears the flag on every way out, an exception included. The lambda holds a Ref and tests it
    // because the component may be gone by the time the coroutine ends.
    const ScopeExit finish([self = Ref(this)] {
        if (self) self->_proccesingLogin = false;
    });
    Log::Info("[LoginController] LoginByEmailAsync: Start login process");
    // The route is chosen once. If the server fails after this check, LoginOnlineByEmail reports
    // an error and does not go on to the offline login.
    if (co_await IsConnectionToLoginServerAvailable()) {
        co_await LoginOnlineByEmail();
    } else {
        LoginOfflineByEmail();
    }
}

OwnedAsync<bool> QvLoginController::IsConnectionToLoginServerAvailable() const {
    if (!IsNetworkAvailable()) {
        Log::Info("[LoginController] IsConnectionToLoginServerAvailable: the connection is too poor to log in online");
        co_return false;
    }
    bool isAvailable = false;
    try {
        isAvailable = (co_await AuthenticationRequest(loginDataManager->HealthCheckEndPoint()).BuildAsync()).succeeded;
    } catch (const std::exception&) {
        // A failed probe counts as no connection, so the caller can still try the offline login
        // instead of ending with an exception.
        Log::Exception(std::current_exception(), this);
    }
    Log::Info(fmt::format("[LoginController] IsConnectionToLoginServerAvailable check {}",
                          isAvailable ? "succeed" : "not succeed"));
    co_return isAvailable;
}

OwnedAsync<> QvLoginController::LoginOnlineByEmail() {
    Log::Info("[LoginController] LoginOnlineByEmail: Try to login online");
    // The user may go on typing while the server answers.
    const OptionalText email = loginDataManager->UserEmail(), password = loginDataManager->UserPassword();
    // From here on the copies are used, not the fields of loginDataManager, so that the pair
    // stored after a success is the one the server accepted.
    const LoginMethodResult result = co_await AskServer(email, password);

    if (result.loginResultType == LoginResultType::Success) {
        AcceptOnlineLogin(*result.loginResultAdapted, email, password);
        co_return;
    }
    // ServerError also covers an exception caught in AskServer. Any other failure is shown as a
    // wrong password, an unknown user included.
    if (result.loginResultType == LoginResultType::ServerError) {
        Log::Error("[LoginController] LoginOnlineByEmail: Login failed. Server error");
        OnVrThenPc(&LoginView::ShowErrorNoInternet);
    } else {
        Log::Error("[LoginController] LoginOnlineByEmail: Login failed. Wrong password or unknown user");
        OnPcThenVr(&LoginView::ShowErrorWrongPassword);
    }
    onLoginFailed.Invoke();
}

// Takes the texts by value because a coroutine's reference parameters could dangle once it is
// suspended.
OwnedAsync<LoginMethodResult> QvLoginController::AskServer(OptionalText email, OptionalText password) {
    const auto inUse = _emailLoginMethod;
    try {
        co_return co_await EmailLogin().LoginOnline(std::move(email), std::move(password));
    } catch (const std::exception&) {
        Log::Exception(std::current_exception(), this);
        // Turned into a result so that the attempt still ends with a message on the form and
        // onLoginFailed.
        co_return {LoginResultType::ServerError};
    }
}

void QvLoginController::AcceptOnlineLogin(const LoginResultAdapted& user, const OptionalText& email,
                                          const OptionalText& password) {
    Log::Info("[LoginController] LoginOnlineByEmail: Login succeed");
    LoadDataOnLoginDataManager(user);
    LoadTokenOnLoginDataManager(user.accessToken, user.refreshToken);
    // Runs whatever the remember-me variables hold, and takes the password as typed, which the
    // server's answer is not asked for.
    EmailLogin().AddUserDataToEncryptedList(ToText(email), password, user.SsoUserId, user.LastUserName);
    SaveUserDataInSettings(user, true);
    SaveRememberMeInSettings();
    loginDataManager->SetProfileEmail(email);
    AllowAsCode(email);
    onLoginSuccess.Invoke(user.LastUserName);
}

void QvLoginController::LoginOfflineByEmail() {
    Log::Info("[LoginController] LoginOfflineByEmail: Try to login offline");
    const OptionalText email = loginDataManager->UserEmail();
    // Nothing is awaited on this route, so the fields cannot change between the check and the
    // acceptance.
    const LoginMethodResult result = EmailLogin().LoginOffline(ToText(email), ToText(loginDataManager->UserPassword()));

    if (result.loginResultType == LoginResultType::Success) {
        AcceptOfflineLogin(*result.loginResultAdapted, email);
    } else if (result.loginResultType == LoginResultType::WrongPassword) {
        Log::Error("[LoginController] LoginOfflineByEmail: Login failed. Wrong password");
        onLoginFailed.Invoke();
        OnPcThenVr(&LoginView::ShowErrorWrongPassword);
    } else if (EmailLogin().IsStoreUnreadable()) {
        // Reached only once Success and WrongPassword are ruled out. It keeps a store that cannot
        // be read apart from a user who is not in it.
        Log::Error(
            "[LoginController] LoginOfflineByEmail: Login failed. The logins kept on this device cannot be read");
        onLoginFailed.Invoke();
        OnVrThenPc(&LoginView::ShowErrorSavedLoginUnreadable);
    } else {
        // An unknown user gets the connection message too, since only the server could confirm an
        // account that this device does not know.
        Log::Error("[LoginController] LoginOfflineByEmail: Login failed. Server error or unknown user");
        onLoginFailed.Invoke();
        OnVrThenPc(&LoginView::ShowErrorNoInternet);
    }
}

// Sets no tokens and adds nothing to the encrypted list, unlike AcceptOnlineLogin: no server has
// issued or confirmed anything here.
void QvLoginController::AcceptOfflineLogin(const LoginResultAdapted& user, const OptionalText& email) {
    Log::Info("[LoginController] LoginOfflineByEmail: Login succeed");
    LoadDataOnLoginDataManager(user);
    SaveUserDataInSettings(user, true);
    SaveRememberMeInSettings();
    Log::Info("[LoginController] LoginOfflineUser: Login succeed");
    loginDataManager->SetProfileEmail(email);
    AllowAsCode(email);
    onLoginSuccess.Invoke(std::nullopt);
}

void QvLoginController::AllowAsCode(OptionalText email) {
    if (!isLoginByCredentialEnabled->Value()) return;
    // The entry has a fixed id, and its createdAt holds a word, not a time.
    CodeLogin().AddCredential({
        .id = "temp_login_email_credential",
        .type = "trainer",
        .credential = std::move(email),
        .createdAt = "lastLogin",
        .deploymentGroup = "",
        .platformVersion = "",
    });
}

// By code

void QvLoginController::TryLoginByCode() { LoginByCode(IsNetworkAvailable()); }

void QvLoginController::LoginByCode(bool isOnline) {
    const std::string code = ToText(loginDataManager->CurrentUserCode());
    const LoginMethodResult result =
        isOnline ? CodeLogin().CheckCredentials(code) : CodeLogin().CheckOfflineCredentials(code);

    if (result.loginResultType == LoginResultType::Success) {
        AcceptCodeLogin(*result.loginResultAdapted, isOnline);
    } else if (result.loginResultType == LoginResultType::ServerError) {
        // For codes, ServerError means that there is no credentials file to check against, hence
        // the message about files and not about the connection.
        Log::Error("Login by code failed. File doesn't exits");
        onLoginFailed.Invoke();
        OnPcThenVr(&LoginView::ShowErrorNoCredentialsFiles);
    } else {
        // The code is masked because it is all that a user needs to log in this way.
        Log::Info(fmt::format("Login by code failed. User {} not found at local file ", SecretMask));
        OnVrThenPc(&LoginView::ShowErrorCredentialsNotValid);
        onLoginFailed.Invoke();
    }
}

void QvLoginController::AcceptCodeLogin(const LoginResultAdapted& user, bool isOnline) {
    // The code as the login method returned it, not as typed. The reference is good only as long
    // as the caller's result.
    const std::string& code = user.LastUser;
    Log::Info("Login by code success. User type: " + user.SsoUserId);
    LoadDataOnLoginDataManager(user);
    if (isOnline) CodeLogin().AddUserCodeToEncryptedList(code);
    SaveUserDataInSettings(user, false);
    SaveRememberMeInSettings();
    // A login by code has no address, so the code takes its place in the profile.
    loginDataManager->SetProfileEmail(code);
    onLoginSuccess.Invoke(code);
}

// Who is logged in

void QvLoginController::Logout() {
    // A token file that cannot be deleted must not keep the user logged in.
    Contained(Ref(this), [this] { EmailLogin().DeleteToken(); });
    DeleteUserDataInSettings();
    loginDataManager->SetUserEmail("");
    loginDataManager->SetUserPassword("");
    LoadTokenOnLoginDataManager("", "");
}

void QvLoginController::LoadDataOnLoginDataManager(const LoginResultAdapted& user) {
    loginDataManager->SetSsoUserId(user.SsoUserId);
    loginDataManager->SetUserGroupName(user.UserGroupName);
    loginDataManager->SetSsoUserClientCode(user.SsoUserClientCode);
    loginDataManager->SetUserPlatformVersion(user.UserPlatformVersion);
    loginDataManager->SetCurrentUserType(user.CurrentUserType);
}

void QvLoginController::LoadTokenOnLoginDataManager(OptionalText accessToken, OptionalText refreshToken) {
    loginDataManager->SetAccessToken(std::move(accessToken));
    loginDataManager->SetRefreshToken(std::move(refreshToken));
}

void QvLoginController::SaveUserDataInSettings(const LoginResultAdapted& user, bool userByEmail) {
    Preferences& preferences = App().GetPreferences();
    // Each way of logging in has its own key, so a login by code leaves the last e-mail in place,
    // and the other way round. The remaining keys are shared and describe the latest login.
    preferences.SetText(userByEmail ? Keys::LastUserEmail : Keys::LastUserCode, user.LastUser);
    preferences.SetText(Keys::LastUserId, user.SsoUserId);
    preferences.SetText(Keys::LastUserName, user.LastUserName);
    preferences.SetText(Keys::ClientCode, user.SsoUserClientCode);
    preferences.SetText(Keys::DeploymentGroup, user.UserGroupName);
    preferences.SetText(Keys::PlatformVersion, user.UserPlatformVersion);
}

// Either kind of login writes both flags, so a missing flag is different from a stored false, and
// LoadEmailData relies on that.
void QvLoginController::SaveRememberMeInSettings() {
    StoreFlag(Keys::RememberMeLoginByEmail, rememberMeLoginByEmailVariable->Value());
    StoreFlag(Keys::RememberMeLoginByCode, rememberMeLoginByCodeVariable->Value());
}

void QvLoginController::DeleteUserDataInSettings() {
    // These must match the keys of SaveUserDataInSettings; one added only there would outlast a
    // logout. Both LastUserEmail and LastUserCode are removed, as earlier logins may have left
    // either.
    for (const char* key : {Keys::LastUserEmail, Keys::LastUserCode, Keys::LastUserId, Keys::LastUserName,
                            Keys::ClientCode, Keys::DeploymentGroup, Keys::PlatformVersion}) {
        App().GetPreferences().Remove(key);
    }
}

} // namespace Zelvo::Hub
