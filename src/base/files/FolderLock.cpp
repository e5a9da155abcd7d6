/*
 * Holds an advisory flock on the folder's own descriptor. The constructor polls for it without
 * blocking in the kernel, and the destructor gives it back.
 */
#include "base/files/FolderLock.h"

#include "base/files/Files.h"
#include "base/files/SharedFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <thread>

namespace Zelvo {

namespace {

int OpenToLock(const std::string& folder) {
    try {
        return FilePlace::OpenFolder(folder);
    } catch (const FileError&) {
        return -1;
    }
}

} // namespace

FolderLock::FolderLock(const std::string& folder, std::chrono::milliseconds patience)
    : _descriptor(OpenToLock(folder)) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    // A descriptor of -1 fails with EBADF, not EWOULDBLOCK, so the loop ends at once with
    // `_isBusy` false. Once the deadline has passed, no further try is made.
    while (!_isBusy && flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        _isBusy = std::chrono::steady_clock::now() >= deadline;
    }
}

FolderLock::~FolderLock() {
    if (_descriptor < 0) return;
    flock(_descriptor, LOCK_UN); // a child that is being started may share the descriptor for a moment
    close(_descriptor);
}

} // namespace Zelvo
