/*
 * Closes descriptors once, and locks folders through them.
 */
#include "device/desktop/processes/Descriptor.h"

#include "base/files/Files.h"

#include <sys/file.h>
#include <unistd.h>

namespace Zelvo::Devices {

void Descriptor::Close() {
    if (IsOpen()) close(std::exchange(_number, -1));
}

Descriptor LockFolder(const std::string& folder) {
    Files::CreateFolder(folder);
    // The lock belongs to this open of the folder, so two threads of one process also exclude each
    // other.
    Descriptor lock(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!lock.IsOpen() || TEMP_FAILURE_RETRY(flock(lock.Number(), LOCK_EX)) != 0)
        throw FileError("lock", folder, errno);
    return lock;
}

} // namespace Zelvo::Devices
