#include "hub/login/api/LoginMessages.h"

namespace Zelvo::Hub {

void LoginData::Describe(Type<LoginData>& type) {
    type.Field("email", &LoginData::email)
        .Field("password", &LoginData::password)
        .Field("id", &LoginData::id)
        .Field("name", &LoginData::name);
}

void TokenData::Describe(Type<TokenData>& type) {
    type.Field("accessToken", &TokenData::accessToken).Field("refreshToken", &TokenData::refreshToken);
}

void Data::Describe(Type<Data>& type) { type.Field("UserToken", &Data::UserToken); }

void LoginCredentialsData::Describe(Type<LoginCredentialsData>& type) {
    using Self = LoginCredentialsData;
    type.Field("id", &Self::id)
        .Field("type", &Self::type)
        .Field("credential", &Self::credential)
        .Field("createdAt", &Self::createdAt)
        .Field("deploymentGroup", &Self::deploymentGroup)
        .Field("platformVersion", &Self::platformVersion);
}

void LoginCodeResultData::Describe(Type<LoginCodeResultData>& type) {
    type.Field("clientCode", &LoginCodeResultData::clientCode)
        .Field("loginByCredentialEnabled", &LoginCodeResultData::loginByCredentialEnabled)
        .Field("credentials", &LoginCodeResultData::credentials);
}

void EmailSuggestionsList::Describe(Type<EmailSuggestionsList>& type) {
    type.Field("status", &EmailSuggestionsList::status)
        .Field("data", &EmailSuggestionsList::data)
        .Field("error", &EmailSuggestionsList::error);
}

void EmailSuggestionsDataWrapper::Describe(Type<EmailSuggestionsDataWrapper>& type) {
    type.Field("emails", &EmailSuggestionsDataWrapper::emails);
}

} // namespace Zelvo::Hub
