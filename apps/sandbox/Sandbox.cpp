#include "sandbox/Sandbox.h"

#include "sandbox/services/Services.h"

namespace Zelvo::Servers {

Sandbox::Sandbox(const std::string& folder, Content content, ServerOptions options)
    : LoopbackServer(options), _backend(std::make_unique<Backend>(folder, Url())) {
    SetContent(std::move(content));
    Route("GET " + Paths::Status, Response{.body = "OK"});
    Route("GET " + Paths::ConnectionTest, Response{.status = 204});
    ServeAuthentication(*this, *_backend);
    ServeCatalogue(*this, *_backend);
    ServeStatistics(*this, *_backend);
    ServeBlobs(*this, *_backend);
}

// The routes use the backend, so they have to end before it does.
Sandbox::~Sandbox() { Stop(); }

void Sandbox::SetContent(Content content) { _backend->SetContent(std::move(content)); }
void Sandbox::ExpireAccessTokens() { _backend->ExpireAccessTokens(); }
std::string Sandbox::ClientCredential() const { return _backend->ClientCredential(); }

std::string Sandbox::ContainerUrl(Environment environment) const {
    return Url(Paths::Blobs + ContainerName(environment));
}
std::string Sandbox::ContainerSignature(Environment environment) const {
    return SignatureQuery(*_backend, environment);
}
std::string Sandbox::ContainerFolder(Environment environment) const { return BlobFolder(*_backend, environment); }

Json Sandbox::ClientSettings() const {
    const Json servers = Json::Object({
        {"api", Url()},
        {"status", Url(Paths::Status)},
        {"connectionTest", Url(Paths::ConnectionTest)},
        {"health", Url(Paths::Health)},
        {"login", Url(Paths::Login)},
        {"userData", Url(Paths::UserData)},
        {"refresh", Url(Paths::Refresh)},
        {"credentials", Url(Paths::Credentials)},
        {"emailSuggestions", Url(Paths::EmailSuggestions)},
        {"catalogue", Url()},
        {"cataloguePath", Paths::Catalogue},
        {"files", Url(Paths::Files)},
        {"telemetry", Url(Paths::Telemetry)},
        {"statistics", Url()},
        {"verifyCredentialsPath", Paths::VerifyCredentials},
        {"verifyEmailPath", Paths::VerifyEmail},
        {"verifyAccountsPath", Paths::VerifyAccounts},
        {"accountRegistration", Url(Paths::VerifyAccounts)},
        {"developmentContainer", ContainerUrl(Environment::Development)},
        {"productionContainer", ContainerUrl(Environment::Production)},
    });
    const Json secrets = Json::Object({
        {"clientCredential", ClientCredential()},
        {"tokenEncryptionKey", _backend->Secret("token encryption")},
        {"developmentSignature", ContainerSignature(Environment::Development)},
        {"productionSignature", ContainerSignature(Environment::Production)},
    });
    return Json::Object({{"servers", servers}, {"secrets", secrets}});
}

} // namespace Zelvo::Servers
