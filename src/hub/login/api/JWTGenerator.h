#pragma once

#include "hub/Namespaces.h"

namespace Zelvo::Hub {

/// Wraps an access token so that only the portal can read it.
class JWTGenerator {
public:
    /// A compact JWE ("dir", A128CBC-HS256) that is good for two hours. Throws unless the setting
    /// "secrets.tokenEncryptionKey" is 32 bytes in base64url.
    static std::string EncryptToken(const std::string& accessToken);
};

} // namespace Zelvo::Hub
