#pragma once

#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "hub/Namespaces.h"
#include "state/variables/BoolVariable.h"
#include "state/variables/StringVariable.h"

namespace Zelvo::Hub {

/// Fills the e-mail form with a remembered login.
class LoginCanvasFillerWithToken : public Component {
public:
    static void Describe(Type<LoginCanvasFillerWithToken>& type);
    /// Also takes away the means to reveal the password.
    void FillLoginCanvas(const std::string& email, const std::string& password);

private:
    Ref<InputField> userField, passwordField;
    Ref<Toggle> rememberLoginToggle, showPasswordToggle;
};

/// Fills the code form with a remembered code.
class LoginByCodeCanvasFiller : public Component {
public:
    static void Describe(Type<LoginByCodeCanvasFiller>& type);
    void FillLoginByCodeCanvas(const std::string& code);

private:
    Ref<InputField> codeField;
    Ref<Toggle> rememberLoginToggle;
};

/// One rendering of the login screen, with its two forms. Each error takes the place of its form's other messages, and
/// lets the user try again.
class LoginView : public Component {
public:
    static void Describe(Type<LoginView>& type);

    void FillEmailData(const std::string& email, const std::string& password);
    void FillCodeData(const std::string& code) { codeCanvasFiller->FillLoginByCodeCanvas(code); }
    void ShowLoginByEmail() { loginByEmailVisibleVariable->SetValueAndNotify(true); }
    void ShowLoginByCode() { loginByCodeVisibleVariable->SetValueAndNotify(true); }

    // On the code form.
    void ShowErrorNoCredentialsFiles() { ShowCodeError(codeCredentialNotFoundOfflineText); }
    void ShowErrorCredentialsNotValid() { ShowCodeError(codeErrorCredentialNotFoundText); }
    void ShowErrorNoInternetCode() { ShowCodeError(codeNoInternetErrorText); }

    // On the e-mail form.
    void ShowErrorNoInternet() { ShowEmailError(emailNoInternetErrorText); }
    void ShowErrorWrongPassword() { ShowEmailError(emailApiErrorText); }
    /// That the logins kept on the device cannot be read, so a connection is needed to log in again. Without its own
    /// message in the scene, the one of ShowErrorNoInternet.
    void ShowErrorSavedLoginUnreadable();
    void ShowWrongFormat();

private:
    void ShowCodeError(Ref<SceneObject> error);
    void ShowEmailError(Ref<SceneObject> error);

    Ref<BoolVariable> loginByEmailVisibleVariable, loginByCodeVisibleVariable;

    Ref<SceneObject> emailErrorFormatText, emailSubtitleText;
    Ref<SceneObject> loginSubtitleErrorsParent, emailApiErrorText, emailNoInternetErrorText;
    Ref<SceneObject> emailSavedLoginUnreadableText; ///< May be unset.
    Ref<Toggle> emailActionButton;
    Ref<LoginCanvasFillerWithToken> emailCanvasFiller;

    Ref<SceneObject> codeErrorCredentialNotFoundText, codeCredentialNotFoundOfflineText, codeNoInternetErrorText,
        codeSubtitleText;
    Ref<Toggle> codeActionButton;
    Ref<LoginByCodeCanvasFiller> codeCanvasFiller;

    // Scene files may set these; nothing reads them.
    Ref<BoolVariable> rememberLoginVariable;
    Ref<StringVariable> wrongPasswordErrorVariable, noInternetErrorVariable, noAPIErrorVariable;
};

} // namespace Zelvo::Hub
