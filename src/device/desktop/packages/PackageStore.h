#pragma once

#include "device/desktop/packages/PackageArchive.h"

#include <functional>
#include <mutex>
#include <optional>
#include <set>

namespace Zelvo::Devices {

/// A package as it lies unpacked on the device.
struct InstalledPackage {
    Manifest manifest;
    std::string folder;
};

/// The installed packages. Each version is unpacked into a new folder under `<id>/`, and counts from the moment that
/// the file `<id>/current` names it. So a failure or a kill at any point leaves the old state or the new, and the next
/// change of that package sweeps up.
class PackageStore {
public:
    explicit PackageStore(std::string folder) : _folder(std::move(folder)) {}

    /// None also when what is there cannot be read, or is not a package of that id. A pointer that is damaged (it names
    /// no version that is there, or it is no plain file of a name) is mended when one version alone is unpacked, which
    /// is then the installed one: the pointer is set aside as `current.corrupt-<date>-<time>` and made anew. Otherwise
    /// the package reads as not installed, and all is kept. Either is told through onProblem, the latter once.
    std::optional<InstalledPackage> Find(const std::string& id) const;
    /// Takes the place of any other version of `id`. Throws PackageError or FileError, with nothing changed; a package
    /// that names another id, that would not fit within the limits, or whose file has not the SHA-256 `sha256` (when
    /// one is given), is refused before anything is written. Any thread.
    Manifest Install(const std::string& packagePath, const std::string& id, const std::string& sha256 = {});
    /// False when it was not installed.
    bool Uninstall(const std::string& id);

    PackageLimits limits;                            ///< Set before the first install, on the main thread.
    std::function<void(std::string)> onProblem = {}; ///< Set before the first Find.

private:
    std::optional<InstalledPackage> Open(const std::string& id, const std::string& name) const;
    std::optional<InstalledPackage> Mend(const std::string& id, const std::string& problem) const;
    std::string PointerOf(const std::string& id) const;
    void Sweep(const std::string& id) const noexcept;

    std::string _folder;
    mutable std::mutex _toldMutex;
    mutable std::set<std::string> _told; ///< The packages whose damage could not be mended, and has been told.
};

} // namespace Zelvo::Devices
