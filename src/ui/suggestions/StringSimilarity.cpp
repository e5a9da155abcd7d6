#include "ui/suggestions/StringSimilarity.h"

#include "base/text/Text.h"
#include "base/text/Utf16.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <utility>

namespace Zelvo::Keyboard {
namespace {

std::set<char16_t> DistinctUnits(std::string_view text) {
    const std::u16string units = ToUtf16(ToLower(text));
    return {units.begin(), units.end()};
}

} // namespace

int StringSimilarity::LevenshteinDistance(std::string_view a, std::string_view b) {
    const std::u16string to = ToUtf16(b);
    std::vector<int> row(to.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char16_t unit : ToUtf16(a)) {
        int diagonal = row[0]++;
        for (std::size_t j = 1; j < row.size(); ++j) {
            const int best = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (unit == to[j - 1] ? 0 : 1)});
            diagonal = std::exchange(row[j], best);
        }
    }
    return row.back();
}

float StringSimilarity::JaccardSimilarity(std::string_view a, std::string_view b) {
    std::set<char16_t> either = DistinctUnits(a), both = DistinctUnits(b);
    either.merge(both); // what was there already stays behind
    return either.empty() ? 0 : static_cast<float>(both.size()) / static_cast<float>(either.size());
}

} // namespace Zelvo::Keyboard
