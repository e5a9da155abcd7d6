#include "base/text/Text.h"

#include "base/text/Utf16.h"

#include <unicode/coll.h>
#include <unicode/uchar.h>

#include <memory>
#include <utility>

namespace Zelvo {
namespace {

std::string MapEach(std::string_view text, UChar32 (*map)(UChar32)) {
    std::string mapped;
    while (!text.empty()) AppendCodePoint(mapped, map(static_cast<UChar32>(TakeCodePoint(text))));
    return mapped;
}

UChar32 Fold(UChar32 c) { return u_foldCase(c, U_FOLD_CASE_DEFAULT); }

/// Removes from both what they begin with alike, ignoring case. True when that uses up `prefix`.
bool TakePrefixIgnoringCase(std::string_view& text, std::string_view prefix) {
    while (!text.empty() && !prefix.empty()) {
        const auto a = static_cast<UChar32>(TakeCodePoint(text)), b = static_cast<UChar32>(TakeCodePoint(prefix));
        if (a != b && Fold(a) != Fold(b)) return false;
    }
    return prefix.empty();
}

std::string TitleWord(std::string_view word) {
    if (word.empty() || word == ToUpper(word)) return std::string(word);
    std::string title;
    AppendCodePoint(title, u_totitle(static_cast<UChar32>(TakeCodePoint(word))));
    return title + ToLower(word);
}

} // namespace

bool IsBlank(std::string_view text) { return TrimStart(text).empty(); }
std::string Trim(std::string_view text) { return TrimEnd(TrimStart(text)); }

std::string TrimStart(std::string_view text) {
    for (std::string_view rest = text; !rest.empty() && IsWhiteSpace(TakeCodePoint(rest));) text = rest;
    return std::string(text);
}

std::string TrimEnd(std::string_view text) {
    std::size_t end = 0;
    for (std::string_view rest = text; !rest.empty();) {
        if (!IsWhiteSpace(TakeCodePoint(rest))) end = text.size() - rest.size();
    }
    return std::string(text.substr(0, end));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (auto at = text.find(separator); !separator.empty() && at != std::string_view::npos;
         at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string joined;
    for (const std::string& piece : pieces) joined.append(&piece == &pieces.front() ? "" : separator).append(piece);
    return joined;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

std::string ToLower(std::string_view text) { return MapEach(text, u_tolower); }
std::string ToUpper(std::string_view text) { return MapEach(text, u_toupper); }

std::string ToTitleCase(std::string_view text) {
    std::string title, word;
    while (!text.empty()) {
        const char32_t c = TakeCodePoint(text);
        const bool isInWord = IsLetter(c) || (!word.empty() && (IsDigit(c) || c == '\''));
        if (!isInWord) title += TitleWord(std::exchange(word, {}));
        AppendCodePoint(isInWord ? word : title, c);
    }
    return title + TitleWord(word);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return TakePrefixIgnoringCase(a, b) && a.empty(); }
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return TakePrefixIgnoringCase(text, prefix);
}

bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix) {
    return MapEach(text, Fold).ends_with(MapEach(suffix, Fold));
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    return Contains(MapEach(text, Fold), MapEach(part, Fold));
}

int CompareForPeople(std::string_view a, std::string_view b) {
    UErrorCode status = U_ZERO_ERROR;
    static const std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    return collator ? collator->compareUTF8(a, b, status) : a.compare(b);
}

} // namespace Zelvo
