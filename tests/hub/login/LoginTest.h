/*
 * Builds a whole hub around a login screen from YAML text, with a VR and a PC copy of one view, so
 * that a test can log in by email or by code. The constructor registers assets and the view
 * template; Launch starts a run from them and looks up the controller, so it has to come before a
 * login. The components share state through named variable assets, which is why the helpers write
 * Email, Password or Code there and then submit. Attempt turns the two result events into one text
 * to compare.
 */
#pragma once

#include "hub/HubTest.h"
#include "hub/login/QvLoginController.h"

namespace Zelvo::Testing {

/// A hub with its login screen, wired to load the catalogue after a login. The test plays the network checker.
struct LoginTest : HubTest {
    // Scene and ViewTemplate refer to these names with asset:, so a name changed here has to be
    // changed there too.
    LoginTest() {
        std::string assets = R"(
Headsets/pico: GadgetTag
CurrentHeadset: { AssetObjectVariable: { _value: asset:Headsets/pico } }
Catalogue: { AppInfoDataObject: { currentHeadset: asset:CurrentHeadset } }
HubInfo: AppInfoObject
Visible: AppInfoDataVisibleFilter
Suggestions: StringList
NetworkChecked: ScriptableEvent
CredentialsReady: ScriptableEvent
EmailIsValid: { BoolVariable: { _value: true } }
CatalogueUrl: StringVariable
ChooseCatalogueUrl: { ProductLoadUrlBuilderPlugin: { regularProductionUrl: setting:servers.catalogue } }
ProfileEmailSerializePlugin:
  StringSerializePlugin: { _path: asset:Folder, _fileName: profile.json, _access: OwnerOnly }
Machine: { StringVariable: { _value: machine } }
CodesFile: { StringVariable: { _value: codes.json } }
EmailsFile: { StringVariable: { _value: emails.json } }
)";
        for (const char* name : {"Online", "RememberEmail", "RememberCode", "CodesOffered", "EmailForm", "CodeForm"}) {
            assets += fmt::format("{}: BoolVariable\n", name);
        }
        // Folder has no value yet, because its path is known only in a run; Launch fills it in.
        for (const char* name : {"Email", "Password", "Code", "UserId", "Group", "ClientCode", "Version", "UserType",
                                 "AccessToken", "RefreshToken", "ProfileEmail", "Folder"}) {
            assets += fmt::format("{}: StringVariable\n", name);
        }
        // Doubled braces come out of fmt::format as single ones. For login the lines read
        // Servers/login: { StringVariable: { _value: setting:servers.login } } and Current/login:
        // StringVariable.
        for (const char* name : {"login", "userData", "health", "credentials", "emailSuggestions", "cataloguePath"}) {
            assets += fmt::format("Servers/{0}: {{ StringVariable: {{ _value: setting:servers.{0} }} }}\n", name);
            assets += fmt::format("Current/{}: StringVariable\n", name);
        }
        app.AddAssets(assets);
        app.AddTemplate("LoginView", ViewTemplate);
    }

    /// Begins a run of the hub, and waits until its login screen is ready.
    void Launch(bool isOnline) {
        app.Restart();
        app.Load(Scene);
        // The credentials file, the email suggestions and the remembered profile lie in this
        // folder, so the path is set before the components are put to work.
        TextVariable("Folder")->SetValue(App().PersistentDataPath());
        TextVariable("CatalogueUrl")->ExecutePlugin(app.GetAsset<IScriptableVariablePlugin>("ChooseCatalogueUrl"));
        // Looked up again in each launch, because the scene has just been loaded anew.
        login = app.Get<QvLoginController>("Login");
        login->PrepareLogin();
        // The flag goes in before the event, so that a handler of the event that reads it finds
        // the new answer.
        Flag("Online")->SetValue(isOnline);
        app.GetAsset<ScriptableEvent>("NetworkChecked")->Raise(nullptr);
        const auto ready = app.GetAsset<ScriptableEvent>("CredentialsReady");
        // A failure here leaves just this function: the caller carries on, with
        // PrepareLoginAfterUpdate not run and the requests not cleared.
        ASSERT_TRUE(app.Await([&] { return ready->EventRaised(); }));
        login->PrepareLoginAfterUpdate();
        sandbox.ClearRequests();
    }

    /// Gives what the attempt raised: "failed", or "success" with the event's text.
    std::string Attempt(void (QvLoginController::*submit)(), const std::function<void()>& meanwhile = [] {}) {
        // Both spies append, so an extra event shows: a success without text followed by a failure
        // gives "success -failed". The string is declared before the spies that write to it and so
        // outlives them.
        std::string outcome;
        const Spy success(login->onLoginSuccess,
                          [&](OptionalText text) { outcome += "success " + text.value_or("-"); });
        const Spy failure(login->onLoginFailed, [&] { outcome += "failed"; });
        // The spies already listen here, so an attempt that ends at once is caught as well. The
        // callback then runs between submit and wait, where a test can interfere.
        std::invoke(submit, *login);
        meanwhile();
        // GoogleTest's ASSERT macros need a function that returns void, so this check lets the
        // function go on and return what was gathered so far.
        EXPECT_TRUE(app.Await([&] { return !login->IsProcessingLogin(); }));
        return outcome;
    }

    // Sets the variables directly instead of typing into the input fields.
    std::string LogIn(const char* email, const char* password) {
        TextVariable("Email")->SetValue(email);
        TextVariable("Password")->SetValue(password);
        return Attempt(&QvLoginController::TryLoginByEmail);
    }

    std::string LogIn(const char* code) {
        TextVariable("Code")->SetValue(code);
        return Attempt(&QvLoginController::TryLoginByCode);
    }

    // Empty until the first Launch, and replaced by each later one that gets as far as the lookup.
    Ref<QvLoginController> login;

    // Both forms share the Remember and Submit toggles and the Subtitle, but have their own error
    // objects. Those start inactive, or under the inactive Errors, so a message that is visible
    // later was switched on during the test.
    static constexpr const char* ViewTemplate = R"(
        components:
          - LoginCanvasFillerWithToken:
              { userField: User, passwordField: Password, rememberLoginToggle: Remember, showPasswordToggle: Reveal }
          - LoginByCodeCanvasFiller: { codeField: Code, rememberLoginToggle: Remember }
          - LoginView:
              loginByEmailVisibleVariable: asset:EmailForm
              loginByCodeVisibleVariable: asset:CodeForm
              emailErrorFormatText: BadFormat
              loginSubtitleErrorsParent: Errors
              emailApiErrorText: Errors/WrongPassword
              emailNoInternetErrorText: Errors/NoInternet
              emailSavedLoginUnreadableText: Errors/SavedLoginUnreadable
              emailSubtitleText: Subtitle
              emailActionButton: Submit
              emailCanvasFiller: .
              codeErrorCredentialNotFoundText: UnknownCode
              codeCredentialNotFoundOfflineText: NoCodes
              codeNoInternetErrorText: NoInternetForCode
              codeSubtitleText: Subtitle
              codeActionButton: Submit
              codeCanvasFiller: .
        children:
          - { name: User, components: [InputField] }
          - { name: Password, components: [InputField] }
          - { name: Code, components: [InputField] }
          - { name: Remember, components: [Toggle] }
          - { name: Reveal, components: [Toggle] }
          - { name: Submit, components: [Toggle] }
          - { name: Subtitle }
          - name: Errors
            active: false
            children: [{ name: WrongPassword }, { name: NoInternet }, { name: SavedLoginUnreadable }]
          - { name: BadFormat, active: false }
          - { name: UnknownCode, active: false }
          - { name: NoCodes, active: false }
          - { name: NoInternetForCode, active: false }
    )";

    // The three selectors are told apart by position: index 0 is login, 1 userData and 2 health.
    // Inserting or moving one means changing the LoginDataManager entries as well. The catalogue
    // is tied in through onLoginSuccess, which calls GetProducts on the AppInfoDataGetter of the
    // same object.
    static constexpr const char* Scene = R"(
        - { name: VR, template: LoginView }
        - { name: PC, template: LoginView }
        - name: Login
          components:
            - SsoEndPointSelector: { currentEndPoint: asset:Current/login, productionEndPoint: asset:Servers/login }
            - SsoEndPointSelector: { currentEndPoint: asset:Current/userData, productionEndPoint: asset:Servers/userData }
            - SsoEndPointSelector: { currentEndPoint: asset:Current/health, productionEndPoint: asset:Servers/health }
            - LoginDataManager:
                userEmail: asset:Email
                userPassword: asset:Password
                ssoUserId: asset:UserId
                userGroupName: asset:Group
                ssoUserClientCode: asset:ClientCode
                userPlatformVersion: asset:Version
                currentUserType: asset:UserType
                accessToken: asset:AccessToken
                refreshToken: asset:RefreshToken
                loginEndPointSelector: /Login:SsoEndPointSelector:0
                userDataEndPointSelector: /Login:SsoEndPointSelector:1
                healthCheckEndPointSelector: /Login:SsoEndPointSelector:2
                credentialsFileName: asset:CodesFile
                pathToCredentialsFile: asset:Folder
                currentLoginCredentialsEndPoint: asset:Servers/credentials
                currentMachineId: asset:Machine
                currentUserCode: asset:Code
                profileEmail: asset:ProfileEmail
            - QvLoginController:
                OnNetworkCheckerFinishCheck: asset:NetworkChecked
                IsOnlineSession: asset:Online
                loginDataManager: .
                loginViewVR: /VR
                loginViewPC: /PC
                rememberMeLoginByEmailVariable: asset:RememberEmail
                rememberMeLoginByCodeVariable: asset:RememberCode
                isLoginByCredentialEnabled: asset:CodesOffered
                isEmailFormatValidVariable: asset:EmailIsValid
                onLoginByCodeGetCredentialsFinished: asset:CredentialsReady
                onLoginSuccess: [{ call: AppInfoDataGetter.GetProducts }]
            - EmailSuggestionsController:
                OnNetworkCheckerFinishCheck: asset:NetworkChecked
                IsOnlineSession: asset:Online
                currentEmailSuggestionseEndPoint: asset:Servers/emailSuggestions
                fileName: asset:EmailsFile
                pathToEmailSuggestionsFile: asset:Folder
                currentMachineId: asset:Machine
                emailSuggestionsList: asset:Suggestions
            - AppInfoDataGetter:
                currentUrl: asset:CatalogueUrl
                currentEndpoint: asset:Servers/cataloguePath
                groupName: asset:Group
                platformVersion: asset:Version
                currentUserId: asset:UserId
                activeFilters: [asset:Visible]
                appInfoDataObject: asset:Catalogue
                hubInfoObject: asset:HubInfo
    )";
};

} // namespace Zelvo::Testing
