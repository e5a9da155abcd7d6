#pragma once

#include <chrono>
#include <string>

namespace Zelvo::Utils {

/// Deletes the temporary files that writers killed before their rename left beside the files of `folder` whose names
/// match `pattern` (Path::IsWriteTemporary). The caller holds the folder's lock, so no live writer is at one of them.
/// A file that cannot be deleted is logged and left for next time; the others still go.
void DeleteLeftovers(const std::string& folder, std::string_view pattern);

/// The same, where the folder is shared: it takes the folder's lock itself, for at most `patience` (a writer that the
/// system has frozen must not hold up the caller for long), and leaves them while the lock is busy.
void SweepLeftovers(const std::string& folder, std::string_view pattern,
                    std::chrono::milliseconds patience = std::chrono::milliseconds(500));

} // namespace Zelvo::Utils
