#include "hub/login/LoginView.h"

namespace Zelvo::Hub {
namespace {

/// Leaves out the messages that the scene does not have.
void ShowOnly(Ref<SceneObject> shown, std::initializer_list<Ref<SceneObject>> messages) {
    for (const Ref<SceneObject>& message : messages) {
        if (message) message->SetActive(message == shown);
    }
}

} // namespace

void LoginCanvasFillerWithToken::Describe(Type<LoginCanvasFillerWithToken>& type) {
    using Self = LoginCanvasFillerWithToken;
    type.Field("userField", &Self::userField)
        .Field("passwordField", &Self::passwordField)
        .Field("rememberLoginToggle", &Self::rememberLoginToggle)
        .Field("showPasswordToggle", &Self::showPasswordToggle)
        .Operation("FillLoginCanvas", &Self::FillLoginCanvas);
}

void LoginCanvasFillerWithToken::FillLoginCanvas(const std::string& email, const std::string& password) {
    userField->SetText(email);
    passwordField->SetText(password);
    rememberLoginToggle->SetIsOn(true);
    showPasswordToggle->Owner().SetActive(false);
}

void LoginByCodeCanvasFiller::Describe(Type<LoginByCodeCanvasFiller>& type) {
    using Self = LoginByCodeCanvasFiller;
    type.Field("codeField", &Self::codeField)
        .Field("rememberLoginToggle", &Self::rememberLoginToggle)
        .Operation("FillLoginByCodeCanvas", &Self::FillLoginByCodeCanvas);
}

void LoginByCodeCanvasFiller::FillLoginByCodeCanvas(const std::string& code) {
    codeField->SetText(code);
    rememberLoginToggle->SetIsOn(true);
}

void LoginView::Describe(Type<LoginView>& type) {
    using Self = LoginView;
    type.Field("rememberLoginVariable", &Self::rememberLoginVariable)
        .Field("loginByEmailVisibleVariable", &Self::loginByEmailVisibleVariable)
        .Field("loginByCodeVisibleVariable", &Self::loginByCodeVisibleVariable)
        .Field("emailErrorFormatText", &Self::emailErrorFormatText)
        .Field("loginSubtitleErrorsParent", &Self::loginSubtitleErrorsParent)
        .Field("emailApiErrorText", &Self::emailApiErrorText)
        .Field("emailNoInternetErrorText", &Self::emailNoInternetErrorText)
        .Field("emailSavedLoginUnreadableText", &Self::emailSavedLoginUnreadableText)
        .Field("emailSubtitleText", &Self::emailSubtitleText)
        .Field("emailActionButton", &Self::emailActionButton)
        .Field("emailCanvasFiller", &Self::emailCanvasFiller)
        .Field("wrongPasswordErrorVariable", &Self::wrongPasswordErrorVariable)
        .Field("noInternetErrorVariable", &Self::noInternetErrorVariable)
        .Field("noAPIErrorVariable", &Self::noAPIErrorVariable)
        .Field("codeErrorCredentialNotFoundText", &Self::codeErrorCredentialNotFoundText)
        .Field("codeCredentialNotFoundOfflineText", &Self::codeCredentialNotFoundOfflineText)
        .Field("codeNoInternetErrorText", &Self::codeNoInternetErrorText)
        .Field("codeSubtitleText", &Self::codeSubtitleText)
        .Field("codeActionButton", &Self::codeActionButton)
        .Field("codeCanvasFiller", &Self::codeCanvasFiller)
        .Operation("FillEmailData", &Self::FillEmailData)
        .Operation("FillCodeData", &Self::FillCodeData)
        .Operation("ShowLoginByEmail", &Self::ShowLoginByEmail)
        .Operation("ShowLoginByCode", &Self::ShowLoginByCode)
        .Operation("ShowErrorNoCredentialsFiles", &Self::ShowErrorNoCredentialsFiles)
        .Operation("ShowErrorCredentialsNotValid", &Self::ShowErrorCredentialsNotValid)
        .Operation("ShowErrorNoInternetCode", &Self::ShowErrorNoInternetCode)
        .Operation("ShowErrorNoInternet", &Self::ShowErrorNoInternet)
        .Operation("ShowErrorWrongPassword", &Self::ShowErrorWrongPassword)
        .Operation("ShowErrorSavedLoginUnreadable", &Self::ShowErrorSavedLoginUnreadable)
        .Operation("ShowWrongFormat", &Self::ShowWrongFormat);
}

void LoginView::FillEmailData(const std::string& email, const std::string& password) {
    emailCanvasFiller->FillLoginCanvas(email, password);
}

void LoginView::ShowErrorSavedLoginUnreadable() {
    ShowEmailError(emailSavedLoginUnreadableText ? emailSavedLoginUnreadableText : emailNoInternetErrorText);
}

void LoginView::ShowWrongFormat() {
    ShowOnly(emailErrorFormatText, {emailErrorFormatText, loginSubtitleErrorsParent, emailSubtitleText});
    emailActionButton->SetInteractable(true);
}

void LoginView::ShowCodeError(Ref<SceneObject> error) {
    ShowOnly(error, {codeErrorCredentialNotFoundText, codeCredentialNotFoundOfflineText, codeNoInternetErrorText,
                     codeSubtitleText});
    codeActionButton->SetInteractable(true);
}

void LoginView::ShowEmailError(Ref<SceneObject> error) {
    ShowOnly(error, {emailErrorFormatText, emailApiErrorText, emailNoInternetErrorText, emailSavedLoginUnreadableText,
                     emailSubtitleText});
    loginSubtitleErrorsParent->SetActive(true);
    emailActionButton->SetInteractable(true);
}

} // namespace Zelvo::Hub
