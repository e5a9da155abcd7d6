#include "base/Guid.h"
#include "base/text/Text.h"
#include "base/time/DateTime.h"
#include "sandbox/services/Services.h"

namespace Zelvo::Servers {
namespace {

Response Refused() { return {.status = 401, .body = "Refused."}; }

Response TokensFor(const Backend& backend, const Account& account) {
    const Json claims = Json::Object({{"sub", account.email}, {"jti", Guid::New().Digits()}});
    return Enveloped(Json::Object({{"accessToken", backend.Sign(TokenUse::Access, claims)},
                                   {"refreshToken", backend.Sign(TokenUse::Refresh, claims)}}));
}

std::optional<Account> AccountOf(const Backend& backend, std::string_view email) {
    const auto content = backend.GetContent();
    for (const Account& account : content->accounts) {
        if (EqualsIgnoreCase(account.email, email)) return account;
    }
    return std::nullopt;
}

std::optional<Account> HolderOf(const Backend& backend, TokenUse use, std::string_view token) {
    const auto claims = backend.Verify(use, token);
    return claims ? AccountOf(backend, (*claims)["sub"].Scalar()) : std::nullopt;
}

Json UserClaims(const Backend& backend, const Account& account) {
    const Json services = Json::Object({{"LRS", true}, {"Shop", false}, {"HUB", true}});
    const Json group = Json::Object({{"Name", account.group},
                                     {"Portal", backend.Url()},
                                     {"UsageStatistics", backend.Url()},
                                     {"Api", backend.Url()},
                                     {"PlatformVersion", account.platformVersion}});
    return Json::Object({{"Id", account.id},
                         {"Email", account.email},
                         {"FirstName", account.firstName},
                         {"LastName", account.lastName},
                         {"clientCode", backend.GetContent()->clientCode},
                         {"Role", Json::Object({{"Services", services}})},
                         {"DeploymentGroup", group},
                         {"Exp", DateTime::SystemNow().AddDays(1).ToUnixMilliseconds() / 1000}});
}

Response Health(const Backend&, const Request&) { return Enveloped(nullptr); }

Response LogIn(const Backend& backend, const Request& request) {
    const Json body = JsonBodyOf(request);
    const auto account = AccountOf(backend, body["email"].Scalar());
    return account && account->password == body["password"].Scalar() ? TokensFor(backend, *account) : Refused();
}

Response Refresh(const Backend& backend, const Request& request) {
    const auto account = HolderOf(backend, TokenUse::Refresh, request.Header("x-refresh").value_or(""));
    return account ? TokensFor(backend, *account) : Refused();
}

Response UserData(const Backend& backend, const Request& request) {
    const auto account = HolderOf(backend, TokenUse::Access, JsonBodyOf(request)["accessToken"].Scalar());
    if (!account) return Refused();
    const std::string token = backend.Sign(TokenUse::User, UserClaims(backend, *account));

    // This one answer spells its envelope with capitals.
    Json envelope = Json::Parse(Enveloped(Json::Object({{"UserToken", token}})).body);
    for (Json::Member& member : envelope.Members()) member.key = ToTitleCase(member.key);
    return JsonResponse(envelope);
}

Response Credentials(const Backend& backend, const Request& request) {
    const auto content = backend.GetContent();
    Json credentials = Json::Array();
    for (const LoginCode& code : content->codes) {
        if (code.machine.empty() || code.machine == request.arguments[0]) credentials.Add(CredentialOf(code));
    }
    return Enveloped(Json::Object({{"clientCode", content->clientCode},
                                   {"loginByCredentialEnabled", content->isLoginByCodeEnabled},
                                   {"credentials", credentials}}));
}

Response EmailSuggestions(const Backend& backend, const Request&) {
    const auto content = backend.GetContent();
    Json emails = Json::Array();
    for (const Account& account : content->accounts) emails.Add(account.email);
    return Enveloped(Json::Object({{"emails", Json::Object({{"status", 200}, {"data", emails}, {"error", false}})}}));
}

} // namespace

Json CredentialOf(const LoginCode& code) {
    return Json::Object({{"id", code.id},
                         {"type", code.type},
                         {"credential", code.code},
                         {"createdAt", "2024-01-01T00:00:00Z"},
                         {"deploymentGroup", code.group},
                         {"platformVersion", code.platformVersion}});
}

void ServeAuthentication(Router& router, const Backend& backend) {
    const auto serve = [&](std::string pattern, auto* handler) {
        router.Route(std::move(pattern), ForClients(backend, std::bind_front(handler, std::cref(backend))));
    };
    serve("GET " + Paths::Health, Health);
    serve("POST " + Paths::Login, LogIn);
    serve("POST " + Paths::Refresh, Refresh);
    serve("POST " + Paths::UserData, UserData);
    serve("GET " + Paths::Credentials + "*", Credentials);
    serve("GET " + Paths::EmailSuggestions + "*", EmailSuggestions);
}

} // namespace Zelvo::Servers
