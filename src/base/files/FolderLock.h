#pragma once

#include <chrono>
#include <string>

namespace Zelvo {

/// Keeps others who take the same lock, in any thread or process, out of a folder for as long as it lives. It leaves
/// no file behind, and a process that is killed lets go of it. Not re-entrant.
class FolderLock {
public:
    /// Blocks for at most `patience`, since the holder may be an application that the system has frozen.
    FolderLock(const std::string& folder, std::chrono::milliseconds patience);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

    /// Whether someone else still held it when the patience ran out. A folder that cannot be locked at all is not busy.
    bool IsBusy() const { return _isBusy; }

private:
    int _descriptor;
    bool _isBusy = false;
};

} // namespace Zelvo
