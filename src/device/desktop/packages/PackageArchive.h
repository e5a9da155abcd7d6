#pragma once

#include "device/desktop/packages/Manifest.h"

#include <cstdint>
#include <functional>
#include <memory>

struct zip;

namespace Zelvo::Devices {

/// One file to put into a package.
struct PackageFile {
    std::string name; ///< Its path inside the package.
    std::string bytes = {};
    std::string sourcePath = {}; ///< When given, this file's bytes are taken.
};

/// Every file under a folder, named `<prefix>/<its path inside that folder>`.
std::vector<PackageFile> PackageFilesOf(const std::string& folder, const std::string& prefix = {});

/// Replaces the file at `path` with a package. Nothing is checked, so that a bad package can be written on purpose.
void WritePackage(const std::string& path, const Manifest& manifest, const std::vector<PackageFile>& files);

/// How far a package may go on the disk. A damaged or hostile archive can claim far more than it holds.
struct PackageLimits {
    /// Left free on the disk after unpacking.
    std::uint64_t spareBytes = std::uint64_t{256} * 1024 * 1024;
    /// The most that a package may unpack to, as a multiple of its own size.
    std::uint64_t largestExpansion = 100;
    /// The most files and folders that a package may hold.
    std::uint64_t largestEntryCount = 20'000;
    /// What each of them is taken to cost on the disk beyond its bytes, in the check for room.
    static constexpr std::uint64_t EntryBytes = 4096;
};

/// A package file, open for reading: a zip with a manifest at its top.
class PackageArchive {
public:
    /// Throws PackageError when the archive is not a regular file, is damaged, lacks its manifest or its program, or
    /// holds an absolute path, "..", a link or anything else that is neither file nor folder. With `sha256` (64
    /// lower-case hexadecimal digits), also when the file's bytes have another digest. The bytes are then copied, as
    /// they are digested, into an unnamed file of `copyFolder` that no other program can reach, and that copy is what
    /// is read and unpacked, so the file cannot be swapped or changed in between; without a folder, the one open file
    /// is digested and read.
    explicit PackageArchive(const std::string& path, const std::string& sha256 = {},
                            const std::string& copyFolder = {});

    const Manifest& GetManifest() const { return _manifest; }
    /// Throws PackageError when the package holds more entries than the limits allow, or when the files that it claims
    /// would not fit into `folder` (which need not exist yet) within the limits. It writes nothing.
    void RequireRoomIn(const std::string& folder, const PackageLimits& limits) const;
    /// Into a new folder, durably. Damage inside a file shows only here, as a PackageError.
    void Unpack(const std::string& folder) const;

private:
    struct Entry {
        std::uint64_t index, size;
        std::string name;
        bool isFolder, isExecutable;
    };

    Entry ReadEntry(std::uint64_t index) const;
    const Entry& RequireFile(const std::string& name) const;
    void ReadPieces(const Entry& entry, const std::function<void(std::string_view)>& receive) const;

    std::shared_ptr<zip> _archive;
    std::vector<Entry> _entries;
    std::uint64_t _size = 0; ///< Of the archive itself.
    Manifest _manifest;
};

} // namespace Zelvo::Devices
