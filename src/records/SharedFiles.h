#pragma once

// Simulations write files that the hub takes away, and both may be running. Whoever reads such a file in order to
// rewrite or delete it holds the lock of its folder meanwhile, so that neither undoes what the other has just done.

#include "base/files/FolderLock.h"
#include "services/files/Leftovers.h"

namespace Zelvo::Records {

/// For the simulation, before it changes the file; creates the folder if it can. A hub that does not let go is waited
/// for only so long: the change is then made all the same.
FolderLock LockToWrite(const std::string& file);

/// For the hub. When the lock is busy, the file is left for the next run.
FolderLock LockToCollect(const std::string& file);

/// For the hub: the text of a file that a simulation has left, read as every shared file is (Files::ReadSharedText).
/// One that is no plain file of a sound size, such as a pipe or a link, is moved aside under the folder's lock, with a
/// warning, and then reads as missing: a FileError that is not found. While the lock is busy it is left as it is, and
/// its UnfitFileError thrown. Throws FileError.
std::string ReadToCollect(const std::string& file);

/// Deletes the file if it still holds exactly this text, and says whether it did. Throws FileError.
bool DeleteIfUnchanged(const std::string& file, std::string_view text);

/// For the hub: moves a record file that does not parse to a name of its own beside it, if it still holds exactly this
/// text, so that it is neither bundled nor lost; and logs where. Gives whether it did. Throws FileError.
bool SetAsideIfUnchanged(const std::string& file, std::string_view text);

/// For the hub: copies a record file whose text is not all UTF-8 to a name of its own beside it, if it still holds
/// exactly this text, so that its bytes outlive the repaired text that is bundled; and logs where. Gives whether it
/// did. Throws FileError.
bool KeepCopyIfUnchanged(const std::string& file, std::string_view text);

// The sweep of what killed writers left, for the hub: SweepLeftovers takes the folder's lock itself, and leaves them
// while it is busy.
using Utils::DeleteLeftovers;
using Utils::SweepLeftovers;

} // namespace Zelvo::Records
