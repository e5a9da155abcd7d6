#include "sandbox/server/TlsIdentity.h"

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace Zelvo::Servers {
namespace {

constexpr long SecondsPerDay = 24L * 60 * 60;

void Require(bool worked) {
    if (!worked) throw std::runtime_error("A TLS certificate could not be made.");
}

template <class T, class Free>
std::shared_ptr<T> Own(T* made, Free free) {
    Require(made != nullptr);
    return {made, free};
}

std::shared_ptr<X509> SelfSigned(EVP_PKEY* key) {
    auto certificate = Own(X509_new(), X509_free);
    X509* raw = certificate.get();
    X509_set_version(raw, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(raw), 1);
    X509_gmtime_adj(X509_getm_notBefore(raw), -SecondsPerDay);
    X509_gmtime_adj(X509_getm_notAfter(raw), 365 * SecondsPerDay);
    X509_set_pubkey(raw, key);

    X509_NAME* name = X509_get_subject_name(raw);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Sandbox"), -1, -1, 0);
    X509_set_issuer_name(raw, name);
    const auto address =
        Own(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"), X509_EXTENSION_free);
    Require(X509_add_ext(raw, address.get(), -1) && X509_sign(raw, key, EVP_sha256()));
    return certificate;
}

std::string ToPem(X509* certificate) {
    const auto memory = Own(BIO_new(BIO_s_mem()), BIO_free);
    Require(PEM_write_bio_X509(memory.get(), certificate));
    char* text = nullptr;
    const auto size = static_cast<std::size_t>(BIO_get_mem_data(memory.get(), &text));
    return {text, size};
}

} // namespace

TlsIdentity::TlsIdentity() : _context(Own(SSL_CTX_new(TLS_server_method()), SSL_CTX_free)) {
    const auto key = Own(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const auto certificate = SelfSigned(key.get());
    Require(SSL_CTX_use_certificate(Context(), certificate.get()) && SSL_CTX_use_PrivateKey(Context(), key.get()));
    _certificate = ToPem(certificate.get());
}

} // namespace Zelvo::Servers
