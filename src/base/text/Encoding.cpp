#include "base/text/Encoding.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace Zelvo {
namespace {

constexpr std::string_view Base64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view Base64Url = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

std::string EncodeSextets(std::string_view bytes, std::string_view alphabet) {
    std::string text;
    unsigned pending = 0;
    int bits = 0;
    for (const unsigned char byte : bytes) {
        pending = pending << 8 | byte;
        for (bits += 8; bits >= 6; bits -= 6) text += alphabet[pending >> (bits - 6) & 63];
    }
    if (bits > 0) text += alphabet[pending << (6 - bits) & 63];
    return text;
}

std::string Escape(std::string_view text, std::string_view alsoKept) {
    std::string escaped;
    for (const char c : text) {
        if (Base64Url.find(c) != std::string_view::npos || alsoKept.find(c) != std::string_view::npos) {
            escaped += c;
        } else {
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

} // namespace

std::string ToHex(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

std::optional<std::string> FromHex(std::string_view text) {
    std::string bytes;
    for (; text.size() >= 2; text.remove_prefix(2)) {
        const std::string_view pair = text.substr(0, 2);
        unsigned char byte = 0;
        if (std::from_chars(pair.begin(), pair.end(), byte, 16).ptr != pair.end()) return std::nullopt;
        bytes += static_cast<char>(byte);
    }
    return text.empty() ? std::optional(bytes) : std::nullopt;
}

std::string ToBase64(std::string_view bytes) {
    std::string text = EncodeSextets(bytes, Base64);
    return text.append((4 - text.size() % 4) % 4, '=');
}

std::string ToBase64Url(std::string_view bytes) { return EncodeSextets(bytes, Base64Url); }

std::optional<std::string> FromBase64(std::string_view text) {
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);
    if (text.size() % 4 == 1) return std::nullopt;

    std::string bytes;
    unsigned pending = 0;
    int bits = 0;
    for (const char c : text) {
        const std::size_t sextet = std::min(Base64.find(c), Base64Url.find(c));
        if (sextet == std::string_view::npos) return std::nullopt;
        pending = pending << 6 | sextet;
        bits += 6;
        if (bits >= 8) bytes += static_cast<char>(pending >> (bits -= 8) & 255);
    }
    return bytes;
}

std::string EscapeUriData(std::string_view text) { return Escape(text, ".~"); }
std::string EscapeUri(std::string_view text) { return Escape(text, ".~:/?#[]@!$&'()*+,;="); }

std::string UnescapeUri(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const auto byte = text[0] == '%' && text.size() >= 3 ? FromHex(text.substr(1, 2)) : std::nullopt;
        plain += byte ? (*byte)[0] : text[0];
        text.remove_prefix(byte ? 3 : 1);
    }
    return plain;
}

std::string EscapeControls(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) {
            escaped += c;
        } else if (c == '\n') {
            escaped += "\\n";
        } else if (c == '\r') {
            escaped += "\\r";
        } else if (c == '\t') {
            escaped += "\\t";
        } else {
            escaped += fmt::format("\\x{:02X}", byte);
        }
    }
    return escaped;
}

} // namespace Zelvo
