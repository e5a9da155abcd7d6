#pragma once

#include "hub/Namespaces.h"

namespace ZelvoLauncher::Utils {

/// Where a download gathers, and where it ends up.
struct DownloadTarget {
    /// None, with a warning, for a name that could lead out of the folder.
    static std::optional<DownloadTarget> In(const std::string& folder, const std::string& fileName);

    /// Empty when there is no such file.
    std::string PathIfPresent() const;
    /// For a file that has not changed: logs that, and removes the temporary file of a run that was killed.
    void SkipTransfer() const;
    void LogTransfer(bool succeeded) const;

    std::string tmpPath, filePath;
};

} // namespace ZelvoLauncher::Utils
