#include "base/text/Utf16.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace Zelvo {

char32_t TakeCodePoint(std::string_view& text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto available = static_cast<int>(std::min<std::size_t>(text.size(), U8_MAX_LENGTH));
    int used = 0;
    UChar32 c = 0;
    U8_NEXT_OR_FFFD(bytes, used, available, c); // NOLINT(bugprone-inc-dec-in-conditions): the library's own macro
    text.remove_prefix(used);
    return c;
}

void AppendCodePoint(std::string& text, char32_t codePoint) {
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
        return;
    }
    if (codePoint > 0x10ffff || U_IS_SURROGATE(codePoint)) codePoint = 0xfffd;
    char bytes[U8_MAX_LENGTH];
    int used = 0;
    U8_APPEND_UNSAFE(bytes, used, codePoint);
    text.append(bytes, used);
}

std::u32string ToCodePoints(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) codePoints += TakeCodePoint(text);
    return codePoints;
}

std::string FromCodePoints(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) AppendCodePoint(text, codePoint);
    return text;
}

std::u16string ToUtf16(std::string_view text) {
    const auto wide = icu::UnicodeString::fromUTF8(text);
    return {wide.getBuffer(), static_cast<std::size_t>(wide.length())};
}

std::string ToUtf8(std::u16string_view text) {
    std::string narrow;
    icu::UnicodeString(text.data(), static_cast<int>(text.size())).toUTF8String(narrow);
    return narrow;
}

std::string ToValidUtf8(std::string_view text) {
    std::string valid;
    while (!text.empty()) AppendCodePoint(valid, TakeCodePoint(text));
    return valid;
}

int Utf16Length(std::string_view text) {
    int length = 0;
    while (!text.empty()) length += U16_LENGTH(TakeCodePoint(text));
    return length;
}

std::string Utf16Substring(std::string_view text, int start, int length) {
    const std::u16string wide = ToUtf16(text);
    const std::size_t first = std::min<std::size_t>(std::max(start, 0), wide.size());
    return ToUtf8(std::u16string_view(wide).substr(first, length < 0 ? wide.size() : length));
}

std::string Utf16Prefix(std::string_view text, int limit) {
    std::u16string units = ToUtf16(text);
    if (units.size() <= static_cast<std::size_t>(std::max(limit, 0))) return std::string(text);
    units.resize(std::max(limit, 0));
    if (!units.empty() && (units.back() & 0xFC00) == 0xD800) units.pop_back();
    return ToUtf8(units);
}

bool IsWhiteSpace(char32_t c) { return u_isUWhiteSpace(static_cast<UChar32>(c)); }
bool IsLetter(char32_t c) { return u_isalpha(static_cast<UChar32>(c)); }
bool IsDigit(char32_t c) { return u_isdigit(static_cast<UChar32>(c)); }

} // namespace Zelvo
