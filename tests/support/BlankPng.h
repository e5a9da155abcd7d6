#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>

namespace Zelvo::Testing {

/// A valid PNG of transparent black pixels, of any size, that is small however large the picture: each run of its
/// zero bytes becomes a few bits. It is made without the picture in memory.
inline std::string BlankPng(int width, int height, bool isInterlaced = false) {
    struct Bits {
        void Put(std::uint32_t value, int count) { // the least significant first
            for (int i = 0; i < count; ++i) PutBit((value >> i) & 1);
        }
        void PutCode(std::uint32_t code, int count) { // a Huffman code: the most significant first
            for (int i = count - 1; i >= 0; --i) PutBit((code >> i) & 1);
        }
        void PutBit(std::uint32_t bit) {
            if (used == 0) bytes.push_back(0);
            bytes.back() = static_cast<char>(static_cast<std::uint8_t>(bytes.back()) | (bit << used));
            used = (used + 1) % 8;
        }
        /// A run of `length` (3 to 258) copied from one byte back, in the fixed codes.
        void PutRun(int length) {
            const int code = length == 258 ? 285 : 254 + length;
            if (code < 280) {
                PutCode(static_cast<std::uint32_t>(code - 256), 7);
            } else {
                PutCode(static_cast<std::uint32_t>(0xC0 + code - 280), 8);
            }
            PutCode(0, 5);
        }

        std::string bytes;
        int used = 0;
    };
    const auto crc = [](const std::string& data) {
        std::uint32_t value = 0xFFFFFFFF;
        for (const char c : data) {
            value ^= static_cast<std::uint8_t>(c);
            for (int k = 0; k < 8; ++k) value = (value >> 1) ^ (0xEDB88320 & (0 - (value & 1)));
        }
        return ~value;
    };
    const auto number = [](std::uint32_t value) {
        return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    };
    const auto chunk = [&](const std::string& type, const std::string& data) {
        return number(static_cast<std::uint32_t>(data.size())) + type + data + number(crc(type + data));
    };

    // Each row, of each pass when interlaced, is a filter byte and four bytes a pixel: zeros, all of them.
    std::int64_t length = 0;
    const std::array<std::array<int, 4>, 7> passes{
        {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
    for (const auto& [x0, y0, dx, dy] : isInterlaced ? passes : std::array<std::array<int, 4>, 7>{{{0, 0, 1, 1}}}) {
        if (dx == 0) continue;
        const std::int64_t columns = (width - x0 + dx - 1) / dx, rows = (height - y0 + dy - 1) / dy;
        if (columns > 0 && rows > 0) length += rows * (1 + columns * 4);
    }
    Bits deflated;
    deflated.Put(1, 1);        // the last block
    deflated.Put(1, 2);        // in the fixed codes
    deflated.PutCode(0x30, 8); // a literal zero
    std::int64_t left = length - 1;
    for (; left >= 258; left -= 258) deflated.PutRun(258);
    for (; left >= 10; left -= 10) deflated.PutRun(10);
    if (left >= 3) deflated.PutRun(static_cast<int>(std::exchange(left, 0)));
    for (; left > 0; --left) deflated.PutCode(0x30, 8);
    deflated.PutCode(0, 7); // the end of the block
    const auto adler = static_cast<std::uint32_t>(((length % 65521) << 16) | 1);

    const std::string header = number(static_cast<std::uint32_t>(width)) + number(static_cast<std::uint32_t>(height)) +
                               std::string{8, 6, 0, 0, static_cast<char>(isInterlaced ? 1 : 0)};
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) +
           chunk("IDAT", std::string("\x78\x01", 2) + deflated.bytes + number(adler)) + chunk("IEND", "");
}

} // namespace Zelvo::Testing
