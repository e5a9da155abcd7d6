#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Zelvo {

/// A pattern that does not compile, or a search that takes unreasonably long.
class RegexError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A regular expression over Unicode characters, with look-behind and inline options such as "(?i)". Thread-safe.
class Regex {
public:
    explicit Regex(std::string_view pattern);

    /// Whether it matches anywhere in the text.
    bool IsMatch(std::string_view text) const { return Search(text).has_value(); }
    /// The first match and then its groups.
    std::optional<std::vector<std::string>> Search(std::string_view text) const;
    /// Replaces every match; "$1" stands for a group.
    std::string Replace(std::string_view text, std::string_view replacement) const;

private:
    struct Compiled;
    std::shared_ptr<const Compiled> _compiled;
};

} // namespace Zelvo
