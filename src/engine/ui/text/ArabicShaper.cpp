/*
 * Turns Arabic text from the order it is typed in into joined letters in the order they are seen.
 * Each line goes through on its own: tags are swapped for marks, characters respelled, letters
 * joined by ICU, the line reordered, and the tags put back. Joining has to come before reordering,
 * as a letter's form depends on its neighbors in typed order. The result is built so that
 * reversing it whole gives readable lines and tags again.
 */
#include "engine/ui/text/ArabicShaper.h"

#include "base/text/Text.h"
#include "base/text/Utf16.h"

#include <unicode/ubidi.h>
#include <unicode/ushape.h>

#include <algorithm>
#include <deque>

namespace Zelvo::Engine {
namespace {

/// Stands for a tag. It is a right-to-left character, so tags keep their order within the line.
constexpr char16_t TagMark = u'\u200F';

// Digits are shifted by their distance from zero: '3' becomes U+0663, or U+06F3 with `farsi`.
char16_t Respelled(char16_t c, const ShapingOptions& options) {
    if (!options.preserveNumbers && c >= u'0' && c <= u'9') return c - u'0' + (options.farsi ? u'\u06F0' : u'\u0660');
    if (!options.farsi && c == u'\u06CC') return u'\u064A';
    if (!options.farsi && c == u'\u06A9') return u'\u0643';
    return c;
}

/// Puts a mark in the place of each tag, and gives what the marks stand for.
std::deque<std::u16string> TakeTags(std::u16string& line) {
    // Marks already in the text would later be taken for tags, so they go first.
    std::erase(line, TagMark);
    std::deque<std::u16string> tags;
    for (auto open = line.find(u'<'); open != line.npos; open = line.find(u'<', open + 1)) {
        const auto close = line.find_first_of(u"<>", open + 1);
        // A '<' that meets another '<' before any '>', or is followed by a space, is left as text,
        // and the search goes on behind it.
        if (close == line.npos || line[close] == u'<' || line[open + 1] == u' ') continue;
        tags.push_back(line.substr(open, close + 1 - open));
        line.replace(open, tags.back().size(), 1, TagMark);
    }
    return tags;
}

std::u16string Joined(const std::u16string& line) {
    std::u16string joined(line.size(), 0);
    UErrorCode status = U_ZERO_ERROR;
    const auto length = static_cast<int32_t>(line.size());
    const int32_t written = u_shapeArabic(line.data(), length, joined.data(), length, U_SHAPE_LETTERS_SHAPE, &status);
    if (U_FAILURE(status)) return line;
    // The result can be shorter, as lam and alef merge into one character.
    joined.resize(written);
    // Vowel marks have been given spacing forms; they belong over their letters.
    for (char16_t& c : joined) {
        // The forms come in pairs, one pair to a mark: U+FE76 is 6 on, half of that is 3, and
        // U+064B + 3 is U+064E.
        if (c >= u'\uFE70' && c <= u'\uFE7F') c = u'\u064B' + (c - u'\uFE70') / 2;
    }
    return joined;
}

std::u16string LeftToRight(const std::u16string& line) {
    const icu::LocalUBiDiPointer order(ubidi_open());
    std::u16string visual(line.size(), 0);
    UErrorCode status = U_ZERO_ERROR;
    const auto length = static_cast<int32_t>(line.size());
    // ICU calls do nothing once the status holds a failure, so a single check at the end covers
    // both. On failure the line stays in typed order.
    ubidi_setPara(order.getAlias(), line.data(), length, UBIDI_RTL, nullptr, &status);
    ubidi_writeReordered(order.getAlias(), visual.data(), length, UBIDI_DO_MIRRORING, &status);
    return U_SUCCESS(status) ? visual : line;
}

std::string ShapeLine(std::string_view text, const ShapingOptions& options) {
    std::u16string line = ToUtf16(text);
    std::deque<std::u16string> tags = options.fixTextTags ? TakeTags(line) : std::deque<std::u16string>();
    for (char16_t& c : line) c = Respelled(c, options);

    std::u16string shaped;
    for (const char16_t c : LeftToRight(Joined(line))) {
        if (c != TagMark || tags.empty()) {
            shaped += c;
            continue;
        }
        // Reordering has turned the line around, so the last tag comes up first. Each is written
        // backwards, "<b>" as ">b<", to come out right when the whole is reversed.
        shaped.append(tags.back().rbegin(), tags.back().rend());
        tags.pop_back();
    }
    return ToUtf8(shaped);
}

} // namespace

std::string ShapeArabic(std::string_view text, const ShapingOptions& options) {
    std::vector<std::string> lines = Split(text, "\n");
    for (std::string& line : lines) line = ShapeLine(line, options);
    // With the last line first, ReverseCharacters on the whole text brings the lines back into
    // their order.
    std::ranges::reverse(lines);
    return Join(lines, "\n");
}

std::string ReverseCharacters(std::string_view text) {
    std::u32string characters = ToCodePoints(text);
    std::ranges::reverse(characters);
    return FromCodePoints(characters);
}

bool IsShapedArabic(std::string_view text) {
    while (!text.empty()) {
        const char32_t c = TakeCodePoint(text);
        // Vowel marks lie outside both ranges, and so do plain letters, digits and Latin text, so
        // none of these makes a text count as shaped.
        if ((c >= 0xFB50 && c <= 0xFBFF) || (c >= 0xFE80 && c <= 0xFEFC)) return true;
    }
    return false;
}

} // namespace Zelvo::Engine
