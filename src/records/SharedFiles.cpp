#include "records/SharedFiles.h"

#include "base/files/Files.h"
#include "base/files/Path.h"

namespace Zelvo::Records {

FolderLock LockToWrite(const std::string& file) {
    const std::string folder = Path::Parent(file);
    try {
        Files::CreateFolder(folder);
    } catch (const FileError&) { // NOLINT(bugprone-empty-catch)
        // The write that follows fails too, and reports it.
    }
    return {folder, std::chrono::seconds(5)};
}

FolderLock LockToCollect(const std::string& file) { return {Path::Parent(file), std::chrono::milliseconds(500)}; }

bool DeleteIfUnchanged(const std::string& file, std::string_view text) {
    const FolderLock lock = LockToCollect(file);
    if (lock.IsBusy() || Files::ReadText(file) != text) return false;
    Files::Delete(file);
    return true;
}

} // namespace Zelvo::Records
