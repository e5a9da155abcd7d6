#pragma once

// The bodies that the hub and the authentication server send each other.

#include "hub/login/api/AuthenticationApi.h"

namespace Zelvo::Hub {

/// Asks for tokens. It is also what the device remembers of a login.
struct LoginData {
    static void Describe(Type<LoginData>& type);

    OptionalText email, password;
    int id = 0;
    OptionalText name; ///< The first name.
};

/// The tokens of a session.
struct TokenData {
    static void Describe(Type<TokenData>& type);

    OptionalText accessToken, refreshToken;
};

/// Answers a login, and a refresh of its token.
using LoginResult = Envelope<TokenData>;

/// What the user-data resource gives for an access token.
struct Data {
    static void Describe(Type<Data>& type);

    std::string UserToken; ///< A JSON Web Token; see UserTokenPayload.
};

/// The server spells this envelope's keys with capitals, which reading ignores.
using UserResponseDTO = Envelope<Data>;

/// One code that is valid on a machine.
struct LoginCredentialsData {
    static void Describe(Type<LoginCredentialsData>& type);

    OptionalText id;
    OptionalText type;       ///< Of user, such as "trainer".
    OptionalText credential; ///< The code, or the e-mail of someone who has logged in here.
    OptionalText createdAt, deploymentGroup, platformVersion;
};

/// Whether and how a machine allows logging in by code.
struct LoginCodeResultData {
    static void Describe(Type<LoginCodeResultData>& type);

    OptionalText clientCode;
    bool loginByCredentialEnabled = false;
    std::optional<std::vector<LoginCredentialsData>> credentials;
};

/// Also the content of the local credentials file.
using LoginCodeResult = Envelope<LoginCodeResultData>;

/// The addresses that are known for a machine.
struct EmailSuggestionsList {
    static void Describe(Type<EmailSuggestionsList>& type);

    int status = 0;
    std::optional<std::vector<std::string>> data;
    bool error = false;
};

struct EmailSuggestionsDataWrapper {
    static void Describe(Type<EmailSuggestionsDataWrapper>& type);

    std::optional<EmailSuggestionsList> emails;
};

using EmailSuggestionsResult = Envelope<EmailSuggestionsDataWrapper>;

} // namespace Zelvo::Hub
