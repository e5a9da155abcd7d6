#pragma once

// What all exchanges with the authentication server have in common.

#include "hub/Namespaces.h"
#include "services/http/Envelope.h"
#include "services/http/HttpClientBuilder.h"

namespace Zelvo::Hub {

using Utils::Envelope;

/// A GET with the default timeout, authorised by the setting "secrets.clientCredential".
HttpClientBuilder AuthenticationRequest(std::string url);

/// The address of a resource that differs by machine. An empty identifier is logged, and used all the same.
std::string UrlForMachine(const std::string& prefix, const std::string& machineId);

} // namespace Zelvo::Hub
