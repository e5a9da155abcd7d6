#include "base/files/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <thread>

namespace Zelvo {

FolderLock::FolderLock(const std::string& folder, std::chrono::milliseconds patience)
    : _descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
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
