#pragma once

// What goes to the statistics server, and what it answers. The members' names are the wire's.

#include "services/http/ApiController.h"
#include "services/http/Envelope.h"
#include "state/variables/ScriptableVariable.h"

namespace Zelvo::Stadistics {

using Utils::Envelope;

// Registration by code.

/// An exercise to be attributed to the holder of a code.
struct CredentialRequest {
    static void Describe(Type<CredentialRequest>& type);
    /// What identifies it in a queue.
    const OptionalText& Key() const { return credential; }

    OptionalText credential, type, clientCode;
};

/// The body of the request, and what its queue file holds.
struct CredentialsRequestDTO {
    using Entry = CredentialRequest;

    static void Describe(Type<CredentialsRequestDTO>& type);
    auto& Entries() { return credentials; }

    std::vector<std::shared_ptr<Entry>> credentials;
};

/// A code that the organisation has given out.
struct CredentialInfo {
    static void Describe(Type<CredentialInfo>& type);

    OptionalText id, type, credential, createdAt, deploymentGroup, platformVersion;
};

/// The codes that are valid on a machine.
struct CredentialData {
    static void Describe(Type<CredentialData>& type);

    OptionalText clientCode;
    bool loginByCredentialEnabled = false;
    std::vector<std::optional<CredentialInfo>> credentials;
};

/// The codes for which exercises were registered.
struct ExerciseData {
    static void Describe(Type<ExerciseData>& type);

    std::vector<std::optional<CredentialInfo>> credentials;
};

/// What the local credentials file holds.
using CredentialsResult = Envelope<CredentialData>;
using ExerciseRegistrationResponse = Envelope<ExerciseData>;

// Registration by e-mail.

/// Asks what the server knows of an address.
struct EmailRegistrationRequestDTO {
    static void Describe(Type<EmailRegistrationRequestDTO>& type);

    OptionalText email, language;
};

/// What it knows.
struct EmailRegistrationData {
    static void Describe(Type<EmailRegistrationData>& type);

    bool registeredEmail = false, registeredDomain = false, validEmail = false;
};

/// An account to be registered.
struct UserRegistrationRequestData {
    static void Describe(Type<UserRegistrationRequestData>& type);
    /// What identifies it in a queue.
    const OptionalText& Key() const { return email; }

    OptionalText email, companyName, language;
};

/// The body of the request, and what its queue file holds.
struct UserRegistrationRequestDTO {
    using Entry = UserRegistrationRequestData;

    static void Describe(Type<UserRegistrationRequestDTO>& type);
    auto& Entries() { return accounts; }

    std::vector<std::shared_ptr<Entry>> accounts;
};

/// The addresses that were taken, and those that were not.
struct UserRegistrationResponseData {
    static void Describe(Type<UserRegistrationResponseData>& type);

    std::vector<std::string> accountValidationSuccess, accountValidationFailure;
};

/// An address, as an object.
struct EmailStatus {
    static void Describe(Type<EmailStatus>& type);

    OptionalText email;
};

using EmailRegistrationResponseDTO = Envelope<EmailRegistrationData, DateTime>;
using UserRegistrationResponseDTO = Envelope<UserRegistrationResponseData, DateTime>;

class CredentialsRequestDTOVariable : public ScriptableVariableOf<std::shared_ptr<CredentialsRequestDTO>> {};
class UserRegistrationRequestDTOVariable : public ScriptableVariableOf<std::shared_ptr<UserRegistrationRequestDTO>> {};
class EmailResponseDTOVariable : public ScriptableVariableOf<std::shared_ptr<EmailRegistrationResponseDTO>> {};

/// A client for one call. `clientCredential` is the Base64 text of the client's user and password.
Utils::ApiController StatisticsClient(const std::string& clientCredential);

} // namespace Zelvo::Stadistics

/// The hub's twins of the account records. Only the answer differs.
namespace ZelvoHubXR {

using namespace Zelvo;
using Stadistics::EmailStatus;
using Stadistics::UserRegistrationRequestData;
using Stadistics::UserRegistrationRequestDTO;

/// The addresses that were taken, and those that were not.
struct UserRegistrationResponseData {
    static void Describe(Type<UserRegistrationResponseData>& type);

    std::vector<EmailStatus> success, failure;
};

using UserRegistrationResponseDTO = Stadistics::Envelope<UserRegistrationResponseData, DateTime>;

} // namespace ZelvoHubXR
