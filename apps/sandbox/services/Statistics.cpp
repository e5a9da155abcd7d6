#include "base/text/Regex.h"
#include "base/text/Text.h"
#include "sandbox/services/Services.h"

#include <algorithm>

namespace Zelvo::Servers {
namespace {

/// Each kind of report, with the member that it has besides the common ones.
constexpr std::pair<std::string_view, std::string_view> ReportKinds[] = {
    {"jsons", "blobName"},         {"extract_sender", "contents"},  {"uploading_blob", "blobName"},
    {"uploaded_blob", "blobName"}, {"machine_id_null", "contents"}, {"identifier_not_found", "name"}};

Response TakeReport(std::string_view ownMember, const Request& request) {
    const Json report = JsonBodyOf(request);
    const bool isWhole =
        report.Find("name") && report.Find("sender") && report.Find(ownMember) && report["isFailed"].IsBool();
    return {.status = isWhole ? 200 : 400};
}

std::string DomainOf(std::string_view email) { return ToLower(email.substr(email.rfind('@') + 1)); }

/// Knows the content's accounts, and those registered since the sandbox was made.
class Registry {
public:
    explicit Registry(const Backend& backend) : _backend(backend) {}

    Response VerifyEmail(const Request& request) const {
        const std::string email = JsonBodyOf(request)["email"].AsText();
        const bool isValid = _address.IsMatch(email);
        bool isRegistered = false, hasKnownDomain = false;
        for (const std::string& known : KnownEmails()) {
            isRegistered |= EqualsIgnoreCase(known, email);
            hasKnownDomain |= isValid && DomainOf(known) == DomainOf(email);
        }
        return Enveloped(Json::Object(
            {{"registeredEmail", isRegistered}, {"registeredDomain", hasKnownDomain}, {"validEmail", isValid}}));
    }

    Response RegisterAccounts(const Request& request) {
        const Json body = JsonBodyOf(request);
        Json accepted = Json::Array(), refused = Json::Array();
        const std::scoped_lock lock(_mutex);
        for (const Json& account : body["accounts"].Items()) {
            const std::string& email = account["email"].Scalar();
            const bool isAddress = _address.IsMatch(email);
            const bool isGood =
                (isAddress || email.starts_with("anonymous@")) && !IsBlank(account["companyName"].Scalar());
            (isGood ? accepted : refused).Add(email);
            if (isGood && isAddress) _registered.push_back(email);
        }
        return Enveloped(Json::Object({{"accountValidationSuccess", accepted}, {"accountValidationFailure", refused}}));
    }

    /// A code that is not known yet is taken with the type that came with it.
    Response RegisterExercises(const Request& request) const {
        const Json body = JsonBodyOf(request);
        const auto content = _backend.GetContent();
        Json credentials = Json::Array();
        for (const Json& entry : body["credentials"].Items()) {
            const LoginCode given{.code = entry["credential"].AsText(), .type = entry["type"].Scalar()};
            const auto known = std::ranges::find(content->codes, given.code, &LoginCode::code);
            credentials.Add(CredentialOf(known == content->codes.end() ? given : *known));
        }
        return Enveloped(Json::Object({{"credentials", credentials}}));
    }

private:
    std::vector<std::string> KnownEmails() const {
        const auto content = _backend.GetContent();
        const std::scoped_lock lock(_mutex);
        std::vector<std::string> emails = _registered;
        for (const Account& account : content->accounts) emails.push_back(account.email);
        return emails;
    }

    const Backend& _backend;
    const Regex _address{R"(^[^@\s]+@[^@\s.]+(\.[^@\s.]+)+$)"};
    mutable std::mutex _mutex;
    std::vector<std::string> _registered;
};

} // namespace

void ServeStatistics(Router& router, const Backend& backend) {
    for (const auto& [kind, ownMember] : ReportKinds) {
        router.Route("POST " + Paths::Telemetry + "/" + std::string(kind),
                     RefusingBadJson(std::bind_front(TakeReport, ownMember)));
    }

    const auto registry = std::make_shared<Registry>(backend);
    const auto serve = [&](const std::string& path, auto method) {
        router.Route("POST " + path, ForClients(backend, std::bind_front(method, registry)));
    };
    serve(Paths::VerifyEmail, &Registry::VerifyEmail);
    serve(Paths::VerifyAccounts, &Registry::RegisterAccounts);
    serve(Paths::VerifyCredentials, &Registry::RegisterExercises);
}

} // namespace Zelvo::Servers
