/*
 * Walks both versions from the left and stops at the first part that differs: 1.2 against 1.10
 * compares 2 with 10 and gives OtherVersionBigger.
 */
#include "services/runtime/VersionComparer.h"

#include "engine/Engine.h"

namespace Zelvo::Utils::Builds {
namespace {

double PartAt(const std::vector<std::string>& parts, std::size_t index) {
    // NAN is unordered against every number, which lets a part that is not a number come out as
    // None.
    return index < parts.size() ? ParseDouble(parts[index]).value_or(NAN) : 0;
}

} // namespace

VersionNumberComparison VersionComparer::CompareVersionNumber(std::string_view currentVersion,
                                                              std::string_view otherVersion) {
    using enum VersionNumberComparison;
    if (currentVersion.empty() || otherVersion.empty()) return None;

    const std::vector<std::string> current = Split(currentVersion, "."), other = Split(otherVersion, ".");
    for (std::size_t i = 0; i < std::max(current.size(), other.size()); ++i) {
        const std::partial_ordering order = PartAt(current, i) <=> PartAt(other, i);
        // An unordered result also counts as different from 0, and then fails both tests.
        if (order != 0) return order < 0 ? OtherVersionBigger : order > 0 ? CurrentVersionBigger : None;
    }
    return Equal;
}

} // namespace Zelvo::Utils::Builds
