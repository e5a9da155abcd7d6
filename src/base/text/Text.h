#pragma once

// Operations on UTF-8 text. White space and case are Unicode's, and nothing depends on the process's locale.

#include <optional>
#include <string>
#include <vector>

namespace Zelvo {

/// A text for which "none" and "empty" are different things.
using OptionalText = std::optional<std::string>;

inline bool IsNoneOrEmpty(const OptionalText& text) { return !text || text->empty(); }
/// Empty, or all white space.
bool IsBlank(std::string_view text);
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);

/// Keeps empty pieces, trailing ones too; so the empty text gives one piece.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
/// An empty `from` changes nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// One character for one, so lengths in characters stay the same.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
/// Each word with a capital and then small letters; a word in all capitals stays as it is.
std::string ToTitleCase(std::string_view text);

bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);

/// Dictionary order, for lists that people read: below, at or above 0.
int CompareForPeople(std::string_view a, std::string_view b);

} // namespace Zelvo
