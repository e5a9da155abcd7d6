#pragma once

#include <optional>
#include <string>

namespace Zelvo::Engine {

/// An absolute http or https address, in the form in which it is sent.
class Url {
public:
    /// Escapes what an address may not hold, such as blanks, and keeps the escapes that are there.
    static std::optional<Url> Parse(std::string_view text);

    /// Where a reference leads from here, by RFC 3986. The empty one leads here.
    std::optional<Url> Resolve(std::string_view reference) const;

    const std::string& Text() const { return _text; }
    bool IsSecure() const { return _text.starts_with("https:"); }
    bool IsLoopback() const { return _host == "127.0.0.1" || _host == "localhost" || _host == "[::1]"; }
    /// The scheme, the host in lower case and the port, the default one written out: "https://example.org:443".
    const std::string& Origin() const { return _origin; }

private:
    static std::optional<Url> Combine(std::string_view base, std::string_view reference);

    std::string _text, _host, _origin;
};

} // namespace Zelvo::Engine
