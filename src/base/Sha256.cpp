/*
 * Wraps an OpenSSL digest context: the constructor starts it, Add feeds it and Hex finishes it,
 * each throwing when OpenSSL reports a failure.
 */
#include "base/Sha256.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <stdexcept>

namespace Zelvo {

struct Sha256::State {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

Sha256::Sha256() : _state(std::make_unique<State>()) {
    if (!_state->context || EVP_DigestInit_ex(_state->context.get(), EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("SHA-256 is not available.");
    }
}

// Defined here, where State is complete, because the unique_ptr needs that to delete it.
Sha256::~Sha256() = default;

void Sha256::Add(std::string_view bytes) {
    if (EVP_DigestUpdate(_state->context.get(), bytes.data(), bytes.size()) != 1) {
        throw std::runtime_error("A SHA-256 digest failed.");
    }
}

std::string Sha256::Hex() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_DigestFinal_ex(_state->context.get(), digest, &size) != 1) {
        throw std::runtime_error("A SHA-256 digest failed.");
    }
    std::string hex;
    // Two digits per byte, with a leading zero where needed: 10 becomes "0a", and 32 bytes make 64
    // digits.
    for (unsigned int i = 0; i < size; ++i) hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

std::string Sha256::Of(std::string_view bytes) {
    Sha256 digest;
    digest.Add(bytes);
    return digest.Hex();
}

} // namespace Zelvo
