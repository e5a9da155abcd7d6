#pragma once

#include <string_view>

namespace Zelvo::Utils::Builds {

enum class VersionNumberComparison { CurrentVersionBigger, OtherVersionBigger, Equal, None };

/// Decides whether there is an update.
class VersionComparer {
public:
    /// Compares dotted versions part by part, as numbers; a missing part is 0. None when either is empty, or the first
    /// part that would decide is not a number.
    static VersionNumberComparison CompareVersionNumber(std::string_view currentVersion, std::string_view otherVersion);
};

} // namespace Zelvo::Utils::Builds
