/*
 * Builds what requests to the authentication server share; the machine identifier is appended as
 * it is, so a prefix must already end in whatever separator the address needs.
 */
#include "hub/login/api/AuthenticationApi.h"

namespace Zelvo::Hub {

HttpClientBuilder AuthenticationRequest(std::string url) {
    const std::string& credential = App().GetSettings().values["secrets"]["clientCredential"].Scalar();
    return HttpClientBuilder()
        .WithUrl(std::move(url))
        .WithAuthorization(AuthorizationScheme::Basic, credential)
        .WithTimeOutDefault();
}

std::string UrlForMachine(const std::string& prefix, const std::string& machineId) {
    if (machineId.empty()) Log::Error("MachineId is null or empty");
    return prefix + machineId;
}

} // namespace Zelvo::Hub
