#pragma once

// Text is UTF-8, but lengths, carets and limits count UTF-16 units. Malformed input reads as U+FFFD throughout.

#include <string>

namespace Zelvo {

/// Removes the first code point of a text that is not empty, and gives it.
char32_t TakeCodePoint(std::string_view& text);
void AppendCodePoint(std::string& text, char32_t codePoint);
std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view codePoints);

std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view text);
/// The same text with its malformed bytes replaced.
std::string ToValidUtf8(std::string_view text);

int Utf16Length(std::string_view text);
/// Clamped to the text. A negative length takes the rest.
std::string Utf16Substring(std::string_view text, int start, int length = -1);
/// At most `limit` units from the start, without half a character at the end.
std::string Utf16Prefix(std::string_view text, int limit);

// Unicode's classes.
bool IsWhiteSpace(char32_t c);
bool IsLetter(char32_t c);
bool IsDigit(char32_t c);

} // namespace Zelvo
