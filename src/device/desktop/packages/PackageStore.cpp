#include "device/desktop/packages/PackageStore.h"

#include "base/Guid.h"
#include "base/ScopeExit.h"
#include "base/files/Files.h"
#include "base/files/Path.h"
#include "device/desktop/packages/PackageArchive.h"
#include "device/desktop/processes/Descriptor.h"

#include <fmt/format.h>

namespace Zelvo::Devices {

std::optional<InstalledPackage> PackageStore::Find(const std::string& id) const try {
    if (!Path::IsSafeName(id) || !Files::Exists(PointerOf(id))) return std::nullopt;
    // The pointer names a folder beside it, and must not lead anywhere else.
    const std::string current = Files::ReadBytes(PointerOf(id));
    if (!Path::IsSafeName(current)) return std::nullopt;
    const std::string folder = Path::Join(_folder, id, current);
    Manifest manifest = Manifest::Parse(Files::ReadBytes(Path::Join(folder, Manifest::FileName)));
    if (manifest.id != id) return std::nullopt;
    return InstalledPackage{std::move(manifest), folder};
} catch (const std::runtime_error&) {
    return std::nullopt;
}

Manifest PackageStore::Install(const std::string& packagePath, const std::string& id, const std::string& sha256) {
    const PackageArchive archive(packagePath, sha256);
    if (archive.GetManifest().id != id) {
        throw PackageError(
            fmt::format("The package '{}' is '{}', not '{}'.", packagePath, archive.GetManifest().id, id));
    }
    archive.RequireRoomIn(Path::Join(_folder, id), limits);
    const Descriptor lock = LockFolder(_folder);
    const ScopeExit sweeping([&] { Sweep(id); });

    const std::string name = Guid::New().Digits();
    archive.Unpack(Path::Join(_folder, id, name));
    Files::Replace(PointerOf(id), name);
    return archive.GetManifest();
}

bool PackageStore::Uninstall(const std::string& id) {
    const Descriptor lock = LockFolder(_folder);
    if (!Path::IsSafeName(id) || !Files::Exists(PointerOf(id))) return false;
    Files::Delete(PointerOf(id));
    Sweep(id);
    return true;
}

std::string PackageStore::PointerOf(const std::string& id) const { return Path::Join(_folder, id, "current"); }

void PackageStore::Sweep(const std::string& id) const noexcept try {
    const std::string home = Path::Join(_folder, id);
    const std::vector<std::string> pointers = Files::List(home, Path::FileName(PointerOf(id)));
    if (pointers.empty()) return Files::DeleteFolder(home);

    const std::string current = Files::ReadBytes(pointers.front());
    for (const std::string& folder : Files::ListFolders(home)) {
        if (Path::FileName(folder) != current) Files::DeleteFolder(folder);
    }
    for (const std::string& file : Files::List(home, "*.tmp")) {
        if (Path::IsWriteTemporary(Path::FileName(file))) Files::Delete(file);
    }
} catch (const FileError&) { // NOLINT(bugprone-empty-catch): what is left only takes up room, until the next sweep
}

} // namespace Zelvo::Devices
