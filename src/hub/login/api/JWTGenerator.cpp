/*
 * Packs an access token and its validity times into JSON claims and encrypts them with cjose under
 * the configured key. Each cjose object is wrapped by Owned as soon as it is made, so a failure at
 * any step throws and still releases the earlier ones.
 */
#include "hub/login/api/JWTGenerator.h"

#include "base/text/Encoding.h"

#include <cjose/cjose.h>

namespace Zelvo::Hub {
namespace {

constexpr std::size_t KeyBytes = 32;
constexpr std::int64_t LifetimeSeconds = std::int64_t{2} * 60 * 60;

const std::uint8_t* BytesOf(const std::string& text) { return reinterpret_cast<const std::uint8_t*>(text.data()); }

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("The token could not be encrypted.");
}

template <class T, class Release>
std::unique_ptr<T, Release> Owned(T* made, Release release) {
    Require(made != nullptr);
    return {made, release};
}

std::string ContentKey() {
    const OptionalText key = FromBase64(App().GetSettings().values["secrets"]["tokenEncryptionKey"].Scalar());
    // With "dir" the key encrypts the content directly, and A128CBC-HS256 needs exactly 32 bytes:
    // 16 for the MAC and 16 for AES.
    if (!key || key->size() != KeyBytes) {
        throw std::invalid_argument("The setting secrets.tokenEncryptionKey is not 32 bytes in base64url.");
    }
    return *key;
}

std::string Encrypt(const std::string& plaintext, const std::string& keyBytes) {
    const auto key = Owned(cjose_jwk_create_oct_spec(BytesOf(keyBytes), keyBytes.size(), nullptr), cjose_jwk_release);
    const auto header = Owned(cjose_header_new(nullptr), cjose_header_release);
    Require(cjose_header_set(header.get(), CJOSE_HDR_ALG, CJOSE_HDR_ALG_DIR, nullptr));
    Require(cjose_header_set(header.get(), CJOSE_HDR_ENC, CJOSE_HDR_ENC_A128CBC_HS256, nullptr));
    const auto message = Owned(
        cjose_jwe_encrypt(key.get(), header.get(), BytesOf(plaintext), plaintext.size(), nullptr), cjose_jwe_release);
    // The exported text is copied into the returned string before the temporary owner frees it.
    return Owned(cjose_jwe_export(message.get(), nullptr), cjose_get_dealloc()).get();
}

} // namespace

std::string JWTGenerator::EncryptToken(const std::string& accessToken) {
    const std::int64_t milliseconds = App().GetClock().UtcNow().ToUnixMilliseconds();
    // Integer division drops the fraction: 1700000000123 ms gives iat 1700000000 and, with 7200
    // added, exp 1700007200.
    const std::int64_t seconds = milliseconds / 1000;
    const Json claims = Json::Object({{"random", milliseconds},
                                      {"iat", seconds},
                                      {"iss", "zelvostudio:portal"},
                                      {"aud", "zelvostudio:hub"},
                                      {"exp", seconds + LifetimeSeconds},
                                      {"accessToken", accessToken}});
    return Encrypt(claims.Dump(), ContentKey());
}

} // namespace Zelvo::Hub
