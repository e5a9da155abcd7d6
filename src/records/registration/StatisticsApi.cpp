/*
 * Ties the members of the request and answer records to their names in JSON, and makes the client
 * that posts them. Two of the records, CredentialsRequestDTO and UserRegistrationRequestDTO, are
 * also written to the queue files, so their names matter beyond a single call.
 */
#include "records/registration/StatisticsApi.h"

namespace Zelvo::Stadistics {

void CredentialRequest::Describe(Type<CredentialRequest>& type) {
    type.Field("credential", &CredentialRequest::credential)
        .Field("type", &CredentialRequest::type)
        .Field("clientCode", &CredentialRequest::clientCode);
}

void CredentialsRequestDTO::Describe(Type<CredentialsRequestDTO>& type) {
    // Queue files carry this name too: if it changes, registrations already waiting on a machine
    // are no longer found under it. The same holds for the fields of each entry.
    type.Field("credentials", &CredentialsRequestDTO::credentials);
}

void CredentialInfo::Describe(Type<CredentialInfo>& type) {
    type.Field("id", &CredentialInfo::id)
        .Field("type", &CredentialInfo::type)
        .Field("credential", &CredentialInfo::credential)
        .Field("createdAt", &CredentialInfo::createdAt)
        .Field("deploymentGroup", &CredentialInfo::deploymentGroup)
        .Field("platformVersion", &CredentialInfo::platformVersion);
}

void CredentialData::Describe(Type<CredentialData>& type) {
    type.Field("clientCode", &CredentialData::clientCode)
        .Field("loginByCredentialEnabled", &CredentialData::loginByCredentialEnabled)
        .Field("credentials", &CredentialData::credentials);
}

void ExerciseData::Describe(Type<ExerciseData>& type) { type.Field("credentials", &ExerciseData::credentials); }

void EmailRegistrationRequestDTO::Describe(Type<EmailRegistrationRequestDTO>& type) {
    type.Field("email", &EmailRegistrationRequestDTO::email).Field("language", &EmailRegistrationRequestDTO::language);
}

// A flag that the answer leaves out keeps its default, false, and so counts as a no.
void EmailRegistrationData::Describe(Type<EmailRegistrationData>& type) {
    type.Field("registeredEmail", &EmailRegistrationData::registeredEmail)
        .Field("registeredDomain", &EmailRegistrationData::registeredDomain)
        .Field("validEmail", &EmailRegistrationData::validEmail);
}

void UserRegistrationRequestData::Describe(Type<UserRegistrationRequestData>& type) {
    // The address is also the account's key in the queue, so two accounts with the same one are
    // merged in the file.
    type.Field("email", &UserRegistrationRequestData::email)
        .Field("companyName", &UserRegistrationRequestData::companyName)
        .Field("language", &UserRegistrationRequestData::language);
}

void UserRegistrationRequestDTO::Describe(Type<UserRegistrationRequestDTO>& type) {
    type.Field("accounts", &UserRegistrationRequestDTO::accounts);
}

void UserRegistrationResponseData::Describe(Type<UserRegistrationResponseData>& type) {
    type.Field("accountValidationSuccess", &UserRegistrationResponseData::accountValidationSuccess)
        .Field("accountValidationFailure", &UserRegistrationResponseData::accountValidationFailure);
}

void EmailStatus::Describe(Type<EmailStatus>& type) { type.Field("email", &EmailStatus::email); }

Utils::ApiController StatisticsClient(const std::string& clientCredential) {
    Utils::ApiController client;
    // HTTP Basic authentication expects the scheme, one space and the encoded text. Nothing is
    // encoded here, so a plain user and password would not do.
    client.GetHttpClient().DefaultHeaders().Set("Authorization", "Basic " + clientCredential);
    return client;
}

} // namespace Zelvo::Stadistics

// The hub's answer lists objects with an email field under success and failure, where the other
// record has plain texts under accountValidationSuccess and accountValidationFailure. Neither
// record can therefore read the other's answer.
void ZelvoHubXR::UserRegistrationResponseData::Describe(Type<UserRegistrationResponseData>& type) {
    type.Field("success", &UserRegistrationResponseData::success)
        .Field("failure", &UserRegistrationResponseData::failure);
}
