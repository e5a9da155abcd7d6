#include "services/http/Secrets.h"

#include "base/text/Text.h"
#include "base/text/Utf16.h"
#include "services/http/Limits.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace Zelvo::Utils {
namespace {

constexpr std::string_view Blanks = " \t\r\n";
constexpr std::string_view SecretWords[] = {"token",  "password", "credential", "secret",   "authorization",
                                            "apikey", "api-key",  "clientcode", "x-refresh"};

/// Ignoring case as the JSON reader does, by folding: so "Acce\u017F\u017Ftoken", with long s, is a token too.
bool IsSecretName(std::string_view name) {
    return EqualsIgnoreCase(name, "sig") ||
           std::ranges::any_of(SecretWords, [&](std::string_view word) { return ContainsIgnoreCase(name, word); });
}

/// Any letter beyond ASCII may fold into one within it.
bool IsNameCharacter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c >= 0x80;
}

/// The UTF-16 unit that the four hexadecimal digits at the front of the text stand for.
std::optional<char32_t> HexadecimalUnit(std::string_view digits) {
    char32_t unit = 0;
    if (digits.size() < 4) return std::nullopt;
    for (const char digit : digits.substr(0, 4)) {
        const int value = (digit >= '0' && digit <= '9')   ? digit - '0'
                          : (digit >= 'a' && digit <= 'f') ? digit - 'a' + 10
                          : (digit >= 'A' && digit <= 'F') ? digit - 'A' + 10
                                                           : -1;
        if (value < 0) return std::nullopt;
        unit = unit * 16 + static_cast<char32_t>(value);
    }
    return unit;
}

/// Walks a text once, from the front.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _text(text) {}

    bool IsAtEnd() const { return _at >= _text.size(); }
    std::size_t Position() const { return _at; }

    /// Goes past the next name, and gives it as the JSON reader reads it: each escape of a character, such as \u0054
    /// for T, stands for that character, whatever the depth of JSON in strings that doubles its backslash.
    std::string NextName() {
        std::optional<char32_t> c;
        while (!IsAtEnd() && !(c = TakeNameCharacter())) ++_at;
        std::string name;
        for (; c; c = TakeNameCharacter()) AppendCodePoint(name, *c);
        return name;
    }

    /// After a name: goes to its value, if it has one.
    bool SkipToValue() {
        TakeQuote();
        SkipAll(Blanks);
        if (Current() != ':' && Current() != '=') return false;
        ++_at;
        SkipAll(Blanks);
        return true;
    }

    /// Goes past a value, and gives what is to stand in its place.
    std::string MaskValue() {
        const std::size_t begin = _at;
        if (const std::string_view quote = TakeQuote(); !quote.empty()) {
            return fmt::format("{}{}{}", quote, SecretMask, SkipText(quote) ? quote : "");
        }
        if (Current() == '[' || Current() == '{') {
            SkipNested();
            return fmt::format("\"{}\"", SecretMask);
        }
        _at = std::min(_text.find_first_of(",}]&\r\n", _at), _text.size());
        const std::string_view bare = _text.substr(begin, _at - begin);
        const std::string word = TrimEnd(bare);
        return std::string(word.empty() || word == "null" || word == "true" || word == "false" ? bare : SecretMask);
    }

private:
    char Current() const { return IsAtEnd() ? '\0' : _text[_at]; }

    /// Goes past a character of a name, written or escaped, and gives it; or stays, and gives none.
    std::optional<char32_t> TakeNameCharacter() {
        std::string_view rest = _text.substr(std::min(_at, _text.size()));
        std::optional<char32_t> c;
        if (const std::size_t slashes = std::min(rest.find_first_not_of('\\'), rest.size()); slashes > 0) {
            c = TakeEscape(rest, slashes);
        } else if (!rest.empty()) {
            c = TakeCodePoint(rest);
        }
        if (!c || !IsNameCharacter(*c)) return std::nullopt;
        _at = _text.size() - rest.size();
        return c;
    }

    /// After the backslashes: "u" and four hexadecimal digits, and for a pair of surrogates another such escape.
    static std::optional<char32_t> TakeEscape(std::string_view& rest, std::size_t slashes) {
        const auto unit = [&](std::string_view text) {
            return text.size() > slashes && text[slashes] == 'u' ? HexadecimalUnit(text.substr(slashes + 1))
                                                                 : std::nullopt;
        };
        const auto first = unit(rest);
        if (!first) return std::nullopt;
        std::string_view after = rest.substr(slashes + 5);
        if (*first >= 0xD800 && *first < 0xDC00) {
            const auto second = unit(after);
            if (!second || *second < 0xDC00 || *second >= 0xE000) return std::nullopt;
            rest = after.substr(slashes + 5);
            return 0x10000 + ((*first - 0xD800) << 10) + (*second - 0xDC00);
        }
        rest = after;
        return *first;
    }
    void SkipAll(std::string_view characters) {
        _at = std::min(_text.find_first_not_of(characters, _at), _text.size());
    }

    /// Goes past any backslashes, and past a quote after them. Gives both together, or nothing without a quote.
    std::string_view TakeQuote() {
        const std::size_t begin = _at;
        SkipAll("\\");
        if (Current() != '"' && Current() != '\'') return {};
        return _text.substr(begin, ++_at - begin);
    }

    /// Goes past the end of a text that began with `opening`. False when it has none.
    bool SkipText(std::string_view opening) {
        while (!IsAtEnd()) {
            // Each level of JSON within a string doubles the backslashes of an escape.
            const std::string_view quote = TakeQuote();
            if (quote.ends_with(opening) && quote.size() % (2 * opening.size()) == opening.size()) return true;
            if (quote.empty() && !IsAtEnd()) ++_at;
        }
        return false;
    }

    void SkipNested() {
        int depth = 0;
        do {
            if (const std::string_view quote = TakeQuote(); !quote.empty()) {
                SkipText(quote);
            } else if (!IsAtEnd()) {
                const char c = _text[_at++];
                depth += int{c == '[' || c == '{'} - int{c == ']' || c == '}'};
            }
        } while (depth > 0 && !IsAtEnd());
    }

    std::string_view _text;
    std::size_t _at = 0;
};

} // namespace

std::string MaskSecrets(std::string_view text) {
    std::string masked;
    std::size_t copied = 0;
    for (Scanner scanner(text); !scanner.IsAtEnd();) {
        const std::string name = scanner.NextName();
        if (!scanner.SkipToValue() || !IsSecretName(name)) continue;
        masked += text.substr(copied, scanner.Position() - copied);
        masked += scanner.MaskValue();
        copied = scanner.Position();
    }
    return masked.append(text.substr(copied));
}

std::string DescribeReplacedHeader(std::string_view key, std::string_view oldValue, std::string_view newValue) {
    if (IsSecretName(key)) oldValue = newValue = SecretMask;
    return fmt::format("Key {} already exist. Replace value from {} to {}", key, oldValue, newValue);
}

std::string ShownBody(std::string_view body) {
    const auto most = static_cast<std::size_t>(Limits::LoggedBodyBytes());
    if (body.size() <= most) return MaskSecrets(body);
    // Masking copes with a text that is cut off, even inside a secret.
    std::size_t end = most;
    while (end > 0 && (static_cast<unsigned char>(body[end]) & 0xC0) == 0x80) --end;
    return fmt::format("{}... ({} bytes)", MaskSecrets(body.substr(0, end)), body.size());
}

} // namespace Zelvo::Utils
