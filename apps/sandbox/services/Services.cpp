#include "sandbox/services/Services.h"

#include "base/time/DateTime.h"

namespace Zelvo::Servers {

Response JsonResponse(const Json& body) { return {.body = body.Dump(), .contentType = "application/json"}; }

Response Enveloped(Json data) {
    return JsonResponse(Json::Object({{"timestamp", DateTime::SystemNow().ToUtc().ToIso()},
                                      {"status", 200},
                                      {"data", std::move(data)},
                                      {"error", false},
                                      {"code", "OK"}}));
}

Router::Handler RefusingBadJson(Router::Handler handler) {
    return [handler = std::move(handler)](const Request& request) -> Response {
        try {
            return handler(request);
        } catch (const JsonError& error) {
            return {.status = 400, .body = error.what()};
        }
    };
}

Router::Handler ForClients(const Backend& backend, Router::Handler handler) {
    return [&backend, handler = RefusingBadJson(std::move(handler))](const Request& request) {
        const bool isClient = request.Header("Authorization") == "Basic " + backend.ClientCredential();
        return isClient ? handler(request) : Response{.status = 401, .body = "Unknown client."};
    };
}

Json JsonBodyOf(const Request& request) {
    if (!request.Header("Content-Type").value_or("").starts_with("application/json")) {
        throw JsonError("the content type is not application/json");
    }
    return Json::Parse(request.body);
}

} // namespace Zelvo::Servers
