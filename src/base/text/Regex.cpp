#include "base/text/Regex.h"

#include <unicode/regex.h>

namespace Zelvo {
namespace {

/// In the matcher's own steps, each of the order of a millisecond.
constexpr int StepLimit = 2000;

void Check(UErrorCode status, const std::string& pattern) {
    if (U_FAILURE(status)) throw RegexError("The pattern '" + pattern + "' failed: " + u_errorName(status));
}

std::string Narrow(const icu::UnicodeString& text) {
    std::string narrow;
    return text.toUTF8String(narrow);
}

} // namespace

struct Regex::Compiled {
    std::string source;
    std::unique_ptr<icu::RegexPattern> pattern;

    std::unique_ptr<icu::RegexMatcher> Over(const icu::UnicodeString& text) const {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(text, status));
        Check(status, source);
        matcher->setTimeLimit(StepLimit, status);
        return matcher;
    }
};

Regex::Regex(std::string_view pattern) {
    auto compiled = std::make_shared<Compiled>(std::string(pattern));
    UErrorCode status = U_ZERO_ERROR;
    const auto source = icu::UnicodeString::fromUTF8(pattern.empty() ? "(?:)" : pattern);
    compiled->pattern.reset(icu::RegexPattern::compile(source, 0, status));
    Check(status, compiled->source);
    _compiled = std::move(compiled);
}

std::optional<std::vector<std::string>> Regex::Search(std::string_view text) const {
    const auto subject = icu::UnicodeString::fromUTF8(text);
    const auto matcher = _compiled->Over(subject);
    UErrorCode status = U_ZERO_ERROR;
    const bool isFound = matcher->find(status);
    Check(status, _compiled->source);
    if (!isFound) return std::nullopt;

    std::vector<std::string> groups;
    for (int i = 0; i <= matcher->groupCount(); ++i) groups.push_back(Narrow(matcher->group(i, status)));
    return groups;
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    const auto subject = icu::UnicodeString::fromUTF8(text);
    UErrorCode status = U_ZERO_ERROR;
    const auto replaced = _compiled->Over(subject)->replaceAll(icu::UnicodeString::fromUTF8(replacement), status);
    Check(status, _compiled->source);
    return Narrow(replaced);
}

} // namespace Zelvo
