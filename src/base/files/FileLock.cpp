#include "base/files/FileLock.h"

#include "base/files/Files.h"
#include "base/files/SharedFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace Zelvo {
namespace {

/// Below a shared folder, no link on the way is followed either.
int OpenToLock(const std::string& path) {
    try {
        const FilePlace place(path);
        return openat(place.Folder(), place.Name(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    } catch (const FileError&) {
        return -1;
    }
}

} // namespace

FileLock::FileLock(const std::string& path) : _descriptor(OpenToLock(path)) {
    if (_descriptor < 0 || flock(_descriptor, LOCK_EX | LOCK_NB) == 0) return;
    _isBusy = errno == EWOULDBLOCK;
    close(std::exchange(_descriptor, -1));
}

FileLock::FileLock(FileLock&& other) noexcept
    : _descriptor(std::exchange(other._descriptor, -1)), _isBusy(other._isBusy) {}

FileLock::~FileLock() {
    if (_descriptor < 0) return;
    flock(_descriptor, LOCK_UN); // a child that is being started may share the descriptor for a moment
    close(_descriptor);
}

} // namespace Zelvo
