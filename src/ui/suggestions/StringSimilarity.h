#pragma once

#include <string_view>

namespace Zelvo::Keyboard {

enum class SuggestionSimilarityMode { ExactMatch, LevenshteinDistance, JaccardIndex };

/// Both compare UTF-16 units.
struct StringSimilarity {
    /// The fewest insertions, deletions and substitutions that make one the other. It minds case.
    static int LevenshteinDistance(std::string_view a, std::string_view b);
    /// The share of their distinct characters that both have, ignoring case; 0 for two empty texts.
    static float JaccardSimilarity(std::string_view a, std::string_view b);
};

} // namespace Zelvo::Keyboard
