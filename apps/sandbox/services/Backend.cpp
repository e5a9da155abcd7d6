#include "sandbox/services/Backend.h"

#include "base/Random.h"
#include "base/files/Files.h"
#include "base/files/Path.h"
#include "base/text/Encoding.h"
#include "base/text/Text.h"

#include <fmt/format.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

namespace Zelvo::Servers {
namespace {

std::string Hmac(std::string_view key, std::string_view message) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(message.data()),
         message.size(), reinterpret_cast<unsigned char*>(digest.data()), nullptr);
    return ToBase64Url(digest);
}

std::string LoadOrMakeKey(const std::string& folder) {
    const std::string path = Path::Join(folder, "sandbox.key");
    Files::CreateFolder(folder);
    if (!Files::Exists(path)) Files::Replace(path, SecureRandomBytes(32), Files::Access::OwnerOnly);
    return Files::ReadBytes(path);
}

} // namespace

Backend::Backend(std::string folder, std::string url)
    : _folder(std::move(folder)), _url(std::move(url)), _key(LoadOrMakeKey(_folder)) {}

std::shared_ptr<const Content> Backend::GetContent() const {
    const std::scoped_lock lock(_mutex);
    return _content;
}

void Backend::SetContent(Content content) {
    const std::scoped_lock lock(_mutex);
    _content = std::make_shared<const Content>(std::move(content));
}

std::string Backend::Secret(std::string_view purpose) const { return Hmac(_key, purpose); }

std::string Backend::ClientCredential() const { return ToBase64("hub:" + Secret("client")); }

std::string Backend::Sign(TokenUse use, const Json& claims) const {
    const std::string signedPart = ToBase64Url(R"({"alg":"HS256","typ":"JWT"})") + "." + ToBase64Url(claims.Dump());
    return signedPart + "." + SignatureOf(use, signedPart);
}

std::optional<Json> Backend::Verify(TokenUse use, std::string_view token) const {
    const auto parts = Split(token, ".");
    if (parts.size() != 3 || parts[2] != SignatureOf(use, parts[0] + "." + parts[1])) return std::nullopt;
    return Json::Parse(FromBase64(parts[1]).value_or(""));
}

std::string Backend::SignatureOf(TokenUse use, std::string_view signedPart) const {
    const int generation = use == TokenUse::Access ? _accessGeneration.load() : 0;
    return Hmac(Secret(fmt::format("token {} {}", static_cast<int>(use), generation)), signedPart);
}

} // namespace Zelvo::Servers
