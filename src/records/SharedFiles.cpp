#include "records/SharedFiles.h"

#include "base/files/Files.h"
#include "base/files/Path.h"
#include "engine/Engine.h"
#include "services/files/FileUtility.h"

namespace Zelvo::Records {
namespace {

/// A simulation that the system has frozen must not hold up the hub for long.
constexpr std::chrono::milliseconds CollectPatience(500);

} // namespace

FolderLock LockToWrite(const std::string& file) {
    const std::string folder = Path::Parent(file);
    try {
        Files::CreateFolder(folder);
    } catch (const FileError&) { // NOLINT(bugprone-empty-catch)
        // The write that follows fails too, and reports it.
    }
    return {folder, std::chrono::seconds(5)};
}

FolderLock LockToCollect(const std::string& file) { return {Path::Parent(file), CollectPatience}; }

std::string ReadToCollect(const std::string& file) {
    try {
        return Files::ReadSharedText(file);
    } catch (const UnfitFileError&) {
        const FolderLock lock = LockToCollect(file);
        if (lock.IsBusy()) throw;
        return Utils::FileUtilityBase::ReadOrSetAside(file);
    }
}

bool DeleteIfUnchanged(const std::string& file, std::string_view text) {
    const FolderLock lock = LockToCollect(file);
    if (lock.IsBusy() || Files::ReadSharedText(file) != text) return false;
    Files::Delete(file);
    return true;
}

bool SetAsideIfUnchanged(const std::string& file, std::string_view text) {
    const FolderLock lock = LockToCollect(file);
    if (lock.IsBusy() || Files::ReadSharedText(file) != text) return false;
    const std::string aside = Utils::FileUtilityBase::AsideName(file);
    Files::Move(file, aside);
    Log::Warning(fmt::format("{} does not parse, and is not bundled. It is kept in {}", file, aside));
    return true;
}

bool KeepCopyIfUnchanged(const std::string& file, std::string_view text) {
    const FolderLock lock = LockToCollect(file);
    if (lock.IsBusy()) return false;
    // The copy is made of the bytes that were compared, never of what a link that took the file's place leads to.
    const std::string bytes = Files::ReadSharedBytes(file);
    if (Files::DecodeText(bytes) != text) return false;
    const std::string aside = Utils::FileUtilityBase::AsideName(file);
    Files::Replace(aside, bytes);
    Log::Warning(fmt::format("{} holds bytes that are not UTF-8, and is bundled repaired. Its bytes are kept in {}",
                             file, aside));
    return true;
}

} // namespace Zelvo::Records
