/*
 * Makes, reads and prints GUIDs, which are held as 32 hexadecimal digits without hyphens.
 */
#include "base/Guid.h"

#include "base/Random.h"
#include "base/text/Encoding.h"
#include "base/text/Text.h"

namespace Zelvo {

Guid Guid::New() {
    std::string bytes = SecureRandomBytes(16);
    // Sets the version and variant bits of a random GUID: a byte 6 of 0xff becomes 0x4f, and a
    // byte 8 of 0xff becomes 0xbf.
    bytes[6] = static_cast<char>((bytes[6] & 0x0f) | 0x40);
    bytes[8] = static_cast<char>((bytes[8] & 0x3f) | 0x80);
    Guid guid;
    guid._digits = ToHex(bytes);
    return guid;
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    const std::optional<std::string> bytes = FromHex(ReplaceAll(text, "-", ""));
    if (!bytes || bytes->size() != 16) return std::nullopt;
    Guid guid;
    guid._digits = ToHex(*bytes);
    // Removing the hyphens above forgets where they stood. Text that is not 32 digits long must
    // therefore equal the usual 8-4-4-4-12 form, in either case, so misplaced hyphens are refused.
    if (text.size() != 32 && !EqualsIgnoreCase(text, guid.ToString())) return std::nullopt;
    return guid;
}

std::string Guid::ToString() const {
    std::string text = _digits;
    // Goes from the back, so that a hyphen already inserted does not shift the places still to
    // come.
    for (const int place : {20, 16, 12, 8}) text.insert(place, 1, '-');
    return text;
}

} // namespace Zelvo
