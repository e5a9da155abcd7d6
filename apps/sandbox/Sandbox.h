#pragma once

#include "base/json/Json.h"
#include "sandbox/Content.h"
#include "sandbox/Paths.h"
#include "sandbox/server/LoopbackServer.h"

namespace Zelvo::Servers {

class Backend;

/// Each has a blob container of its own, with its own signature.
enum class Environment { Development, Production };

/// Stands in for every server that the hub and the simulations talk to, and checks what those would: the client
/// credential, passwords, tokens and signatures. As a LoopbackServer it can be watched, stopped and made to fail, and
/// any of its routes can be replaced.
class Sandbox : public LoopbackServer {
public:
    /// `folder` keeps the blobs, and the random key from which all secrets derive; so a sandbox on the same folder has
    /// the same secrets.
    Sandbox(const std::string& folder, Content content, ServerOptions options = {});
    ~Sandbox();

    /// Counts from the next request on.
    void SetContent(Content content);
    /// Refuses the access tokens that have been given out. Refresh tokens stay good.
    void ExpireAccessTokens();

    /// What follows "Basic " in the Authorization header.
    std::string ClientCredential() const;

    std::string ContainerUrl(Environment environment) const;
    /// A query string, without its "?".
    std::string ContainerSignature(Environment environment) const;
    /// Holds one file for each blob, and nothing else.
    std::string ContainerFolder(Environment environment) const;

    /// All the addresses (under "servers") and secrets (under "secrets") that an application needs.
    Json ClientSettings() const;

private:
    std::unique_ptr<Backend> _backend;
};

} // namespace Zelvo::Servers
