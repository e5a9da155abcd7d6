#pragma once

#include <memory>
#include <string>

struct ssl_ctx_st;

namespace Zelvo::Servers {

/// A fresh key with a self-signed certificate for 127.0.0.1. The key never leaves memory.
class TlsIdentity {
public:
    TlsIdentity();

    /// In PEM form, for a client to trust.
    const std::string& Certificate() const { return _certificate; }
    ssl_ctx_st* Context() const { return _context.get(); }

private:
    std::shared_ptr<ssl_ctx_st> _context;
    std::string _certificate;
};

} // namespace Zelvo::Servers
