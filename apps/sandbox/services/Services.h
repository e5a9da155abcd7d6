#pragma once

// The sandbox's routes by topic, and what they have in common. The backend must outlive the routes.

#include "sandbox/Sandbox.h"
#include "sandbox/services/Backend.h"

namespace Zelvo::Servers {

/// Health, login, user data, refresh, and the login codes and e-mails of a machine.
void ServeAuthentication(Router& router, const Backend& backend);
/// The catalogue, its packages and pictures, the shared files and the two lookups of the hub.
void ServeCatalogue(Router& router, const Backend& backend);
/// Telemetry, and the registration of exercises and accounts.
void ServeStatistics(Router& router, const Backend& backend);
/// The listing and the upload of a blob container.
void ServeBlobs(Router& router, const Backend& backend);

std::string ContainerName(Environment environment);
std::string SignatureQuery(const Backend& backend, Environment environment);
std::string BlobFolder(const Backend& backend, Environment environment);

/// The entry that the credentials list has for a code.
Json CredentialOf(const LoginCode& code);

Response JsonResponse(const Json& body);
/// `data` in the envelope that the authentication and statistics answers share.
Response Enveloped(Json data);

/// Answers 400 when the handler throws JsonError.
Router::Handler RefusingBadJson(Router::Handler handler);
/// As RefusingBadJson, and answers 401 to a request without the client credential.
Router::Handler ForClients(const Backend& backend, Router::Handler handler);
/// Throws JsonError unless the body is JSON and says so.
Json JsonBodyOf(const Request& request);

} // namespace Zelvo::Servers
