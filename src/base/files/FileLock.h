#pragma once

#include <string>

namespace Zelvo {

/// An exclusive lock on a file, held for as long as it lives, that never waits: one that someone else holds, in any
/// thread or process, is simply not taken. The file is created when missing and stays. A process that is killed lets go
/// of it, so a lock that nobody holds says that whoever took it last is gone.
class FileLock {
public:
    /// A link in place of the file is not followed, and leaves the lock untaken.
    explicit FileLock(const std::string& path);
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&&) = delete;
    FileLock(const FileLock&) = delete;
    ~FileLock();

    bool IsHeld() const { return _descriptor >= 0; }
    /// Whether someone else holds it. A file that cannot be opened at all is neither held nor busy.
    bool IsBusy() const { return _isBusy; }

private:
    int _descriptor = -1;
    bool _isBusy = false;
};

} // namespace Zelvo
