/*
 * Keeps the installed version of each package as a folder that a small pointer file names. Find
 * follows the pointer without a lock, and turns to Mend only when that leads to no usable package.
 * Install, Uninstall and Mend change the disk only under the lock on the store's folder. Sweep
 * deletes whatever the pointer does not name, so the pointer must be written or deleted before it
 * runs.
 */
#include "device/desktop/packages/PackageStore.h"

#include "base/Guid.h"
#include "base/ScopeExit.h"
#include "base/files/Aside.h"
#include "base/files/Files.h"
#include "base/files/Path.h"
#include "device/desktop/packages/PackageArchive.h"
#include "device/desktop/processes/Descriptor.h"

#include <fmt/format.h>

namespace Zelvo::Devices {

namespace {

/// A pointer holds the name of a folder: a longer file holds something else.
constexpr std::int64_t LargestPointer = 4096;
/// A manifest names a program and its arguments.
constexpr std::int64_t LargestManifest = std::int64_t{1} << 20;

} // namespace

std::optional<InstalledPackage> PackageStore::Find(const std::string& id) const try {
    // A missing pointer is the plain case of a package that is not installed, so it takes no lock
    // and reports nothing.
    if (!Path::IsSafeName(id) || !Files::Exists(PointerOf(id))) return std::nullopt;
    std::string problem = "it names no version that is unpacked beside it";
    // Only an UnfitFileError, or a pointer that Open turns down, leads on to Mend. Any other
    // runtime_error goes to the outer handler and reads as not installed, with nothing changed.
    try {
        if (auto package = Open(id, Files::ReadBytes(PointerOf(id), LargestPointer))) return package;
    } catch (const UnfitFileError& error) {
        problem = error.what();
    }
    return Mend(id, problem);
} catch (const std::runtime_error&) {
    return std::nullopt;
}

std::optional<InstalledPackage> PackageStore::Open(const std::string& id, const std::string& name) const try {
    // The pointer names a folder beside it, and must not lead anywhere else.
    if (!Path::IsSafeName(name)) return std::nullopt;
    const std::string folder = Path::Join(_folder, id, name);
    Manifest manifest = Manifest::Parse(Files::ReadBytes(Path::Join(folder, Manifest::FileName), LargestManifest));
    // A folder whose manifest names another package does not count as a version of this one,
    // neither for Find nor when Mend counts candidates.
    if (manifest.id != id) return std::nullopt;
    return InstalledPackage{std::move(manifest), folder};
} catch (const std::runtime_error&) {
    return std::nullopt;
}

std::optional<InstalledPackage> PackageStore::Mend(const std::string& id, const std::string& problem) const {
    const Descriptor lock = LockFolder(_folder);
    const std::string pointer = PointerOf(id);
    try {
        // Find read the pointer without the lock, so another thread or process may have replaced
        // it before the lock was gained here.
        if (auto package = Open(id, Files::ReadBytes(pointer, LargestPointer))) return package; // mended meanwhile
    } catch (const FileError&) { // NOLINT(bugprone-empty-catch): it is still damaged
    }
    // Each change sweeps away every version but the one that it installs, so one alone is the installed one.
    std::vector<InstalledPackage> versions;
    for (const std::string& folder : Files::ListFolders(Path::Join(_folder, id))) {
        if (auto package = Open(id, Path::FileName(folder))) versions.push_back(std::move(*package));
    }
    if (versions.size() != 1) {
        const std::scoped_lock telling(_toldMutex);
        if (_told.insert(id).second && onProblem) {
            onProblem(fmt::format("{} is damaged ({}), and {} reads as not installed: {} versions of it are unpacked "
                                  "beside it, so which was installed cannot be told. All is kept as it is",
                                  pointer, problem, id, versions.size()));
        }
        return std::nullopt;
    }
    // The damaged pointer is kept under another name before a new one takes its place, so its
    // content is not lost.
    const std::string aside = Files::SetAside(pointer, DateTime::SystemNow());
    Files::Replace(pointer, Path::FileName(versions[0].folder));
    if (onProblem) {
        onProblem(fmt::format("{} was damaged ({}), and has been set aside as {}. It names again the one version of {} "
                              "that is unpacked beside it, {}",
                              pointer, problem, aside, id, versions[0].manifest.version));
    }
    return std::move(versions[0]);
}

Manifest PackageStore::Install(const std::string& packagePath, const std::string& id, const std::string& sha256) {
    const PackageArchive archive(packagePath, sha256);
    if (archive.GetManifest().id != id) {
        throw PackageError(
            fmt::format("The package '{}' is '{}', not '{}'.", packagePath, archive.GetManifest().id, id));
    }
    archive.RequireRoomIn(Path::Join(_folder, id), limits);
    const Descriptor lock = LockFolder(_folder);
    // Declared after the lock, so it runs before the lock is released, on success and on a throw
    // alike. After a failed unpacking the pointer still names the old version, and the new folder
    // is what goes.
    const ScopeExit sweeping([&] { Sweep(id); });

    const std::string name = Guid::New().Digits();
    archive.Unpack(Path::Join(_folder, id, name));
    Files::Replace(PointerOf(id), name);
    return archive.GetManifest();
}

bool PackageStore::Uninstall(const std::string& id) {
    const Descriptor lock = LockFolder(_folder);
    if (!Path::IsSafeName(id) || !Files::Exists(PointerOf(id))) return false;
    // With the pointer gone, Find reports the package as not installed, even if the sweep stops
    // halfway.
    Files::Delete(PointerOf(id));
    Sweep(id);
    return true;
}

std::string PackageStore::PointerOf(const std::string& id) const { return Path::Join(_folder, id, "current"); }

void PackageStore::Sweep(const std::string& id) const noexcept try {
    const std::string home = Path::Join(_folder, id);
    const std::vector<std::string> pointers = Files::List(home, Path::FileName(PointerOf(id)));
    // Without a pointer no version counts, so the whole folder goes: after Uninstall, or when a
    // first Install fails.
    if (pointers.empty()) return Files::DeleteFolder(home);

    const std::string current = Files::ReadBytes(pointers.front(), LargestPointer);
    for (const std::string& folder : Files::ListFolders(home)) {
        // If the pointer holds "b" and the folders are "a" and "b", only "a" is deleted.
        if (Path::FileName(folder) != current) Files::DeleteFolder(folder);
    }
    for (const std::string& file : Files::List(home, "*.tmp")) {
        if (Path::IsWriteTemporary(Path::FileName(file))) Files::Delete(file);
    }
} catch (const FileError&) { // NOLINT(bugprone-empty-catch): what is left only takes up room, until the next sweep
}

} // namespace Zelvo::Devices
