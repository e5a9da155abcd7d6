#pragma once

// Bytes as text and back. Bytes travel in std::string; a decoder gives none for malformed input.

#include <optional>
#include <string>

namespace Zelvo {

/// Lower case.
std::string ToHex(std::string_view bytes);
std::optional<std::string> FromHex(std::string_view text);

std::string ToBase64(std::string_view bytes);
/// With "-" and "_", and without padding.
std::string ToBase64Url(std::string_view bytes);
/// Either alphabet, padded or not.
std::optional<std::string> FromBase64(std::string_view text);

/// For one segment or query value: percent-encodes all but RFC 3986's unreserved characters.
std::string EscapeUriData(std::string_view text);
/// For a whole address: also leaves the reserved characters, which give it its structure.
std::string EscapeUri(std::string_view text);
/// A "%" without two hexadecimal digits after it stays.
std::string UnescapeUri(std::string_view text);

/// For a line of a log, which text from outside must not break or begin: a line feed becomes "\n", a carriage return
/// "\r", a tab "\t", and the other controls below the space and DEL "\x" and two upper-case hexadecimal digits. All
/// else, a backslash too, stays as it is.
std::string EscapeControls(std::string_view text);

} // namespace Zelvo
