#pragma once

#include <optional>
#include <string>

namespace Zelvo {

class Guid {
public:
    /// All zeros.
    Guid() = default;
    /// A random one (version 4). Thread-safe.
    static Guid New();
    /// With or without hyphens, in either case.
    static std::optional<Guid> Parse(std::string_view text);

    /// Lower case, in groups of 8, 4, 4, 4 and 12.
    std::string ToString() const;
    /// The 32 digits alone.
    const std::string& Digits() const { return _digits; }

    bool operator==(const Guid&) const = default;

private:
    std::string _digits = std::string(32, '0');
};

} // namespace Zelvo
