#pragma once

// Simulations write files that the hub takes away, and both may be running. Whoever reads such a file in order to
// rewrite or delete it holds the lock of its folder meanwhile, so that neither undoes what the other has just done.

#include "base/files/FolderLock.h"

namespace Zelvo::Records {

/// For the simulation, before it changes the file; creates the folder if it can. A hub that does not let go is waited
/// for only so long: the change is then made all the same.
FolderLock LockToWrite(const std::string& file);

/// For the hub. When the lock is busy, the file is left for the next run.
FolderLock LockToCollect(const std::string& file);

/// Deletes the file if it still holds exactly this text, and says whether it did. Throws FileError.
bool DeleteIfUnchanged(const std::string& file, std::string_view text);

} // namespace Zelvo::Records
