#pragma once

#include "base/json/Json.h"
#include "sandbox/Content.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace Zelvo::Servers {

enum class TokenUse { Access, Refresh, User };

/// What the sandbox's services share: the content, the folder and the secrets. Any thread may call it.
class Backend {
public:
    Backend(std::string folder, std::string url);

    const std::string& Folder() const { return _folder; }
    const std::string& Url() const { return _url; }

    std::shared_ptr<const Content> GetContent() const;
    void SetContent(Content content);

    /// 32 bytes as base64url, which only this sandbox can make for `purpose`.
    std::string Secret(std::string_view purpose) const;
    std::string ClientCredential() const;

    /// A JSON Web Token (HS256) of these claims.
    std::string Sign(TokenUse use, const Json& claims) const;
    /// The claims of a token that was signed here for that use.
    std::optional<Json> Verify(TokenUse use, std::string_view token) const;
    void ExpireAccessTokens() { ++_accessGeneration; }

private:
    std::string SignatureOf(TokenUse use, std::string_view signedPart) const;

    std::string _folder, _url, _key;
    std::atomic<int> _accessGeneration = 0;
    mutable std::mutex _mutex;
    std::shared_ptr<const Content> _content;
};

} // namespace Zelvo::Servers
