#pragma once

// What all exchanges with the authentication server have in common.

#include "hub/Namespaces.h"
#include "services/http/HttpClientBuilder.h"

namespace Zelvo::Hub {

/// What the server wraps each answer in.
template <class Content>
struct Envelope {
    static void Describe(Type<Envelope>& type) {
        type.Field("timestamp", &Envelope::timestamp)
            .Field("status", &Envelope::status)
            .Field("data", &Envelope::data)
            .Field("error", &Envelope::error)
            .Field("code", &Envelope::code);
    }

    OptionalText timestamp; ///< Kept as it was written, so that its form cannot fail a login.
    int status = 0;
    std::optional<Content> data;
    bool error = false;
    OptionalText code;
};

/// A GET with the default timeout, authorised by the setting "secrets.clientCredential".
HttpClientBuilder AuthenticationRequest(std::string url);

/// The address of a resource that differs by machine. An empty identifier is logged, and used all the same.
std::string UrlForMachine(const std::string& prefix, const std::string& machineId);

} // namespace Zelvo::Hub
