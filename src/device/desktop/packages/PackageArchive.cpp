#include "device/desktop/packages/PackageArchive.h"

#include "base/ScopeExit.h"
#include "base/Sha256.h"
#include "base/files/Files.h"
#include "base/files/Path.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <mutex>

namespace Zelvo::Devices {
namespace {

constexpr std::uint64_t LargestManifest = std::uint64_t{64} * 1024;
constexpr int ModeShift = 16; // a zip keeps the Unix mode in the upper half of an entry's attributes

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

/// The library fills its tables of what a source must support on its first opening, without a lock, so that a
/// second thread may find them half filled and take a new package for a read-only one.
std::mutex& Opening() {
    static std::mutex opening;
    return opening;
}

PackageError OpeningError(const std::string& path, int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    return PackageError(fmt::format("Could not open the package '{}': {}", path, reason));
}

Archive Open(const std::string& path, int flags) {
    int code = 0;
    std::unique_lock lock(Opening());
    Archive archive(zip_open(path.c_str(), flags, &code), zip_discard);
    lock.unlock();
    if (archive) return archive;
    throw OpeningError(path, code);
}

/// An unnamed file in `folder`, which no other program can open, change or swap: gone when it is closed.
int PrivateFile(const std::string& folder) {
    if (const int descriptor = open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600); descriptor >= 0) {
        return descriptor;
    }
    // A file system without unnamed files: a name of its own, removed at once.
    std::string name = Path::Join(folder, ".package-XXXXXX");
    const int descriptor = mkostemp(name.data(), O_CLOEXEC);
    if (descriptor < 0) throw PackageError(fmt::format("Could not copy the package into '{}'.", folder));
    unlink(name.c_str());
    return descriptor;
}

/// A package that is read from one open file: a regular one. With a digest, its bytes are copied as they are digested
/// into a private file of `copyFolder`, and that copy is what the archive reads, so that what is unpacked is what was
/// checked, whatever is done to the file meanwhile.
Archive OpenChecked(const std::string& path, const std::string& sha256, const std::string& copyFolder,
                    std::uint64_t& size) {
    // Without blocking, so that a FIFO is refused rather than waited on.
    int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) throw OpeningError(path, errno == ENOENT ? ZIP_ER_NOENT : ZIP_ER_OPEN);
    bool isHandedOver = false;
    const ScopeExit closing([&] {
        if (!isHandedOver) close(descriptor);
    });

    struct stat status{};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        throw PackageError(fmt::format("The package '{}' is not a regular file.", path));
    }
    size = static_cast<std::uint64_t>(status.st_size);
    if (!sha256.empty()) {
        const int copy = copyFolder.empty() ? -1 : PrivateFile(copyFolder);
        const ScopeExit closingCopy([&] {
            if (copy >= 0 && copy != descriptor) close(copy);
        });
        Sha256 digest;
        std::string piece(std::size_t{256} * 1024, '\0');
        size = 0;
        for (;;) {
            const ssize_t count = pread(descriptor, piece.data(), piece.size(), static_cast<off_t>(size));
            if (count < 0) throw PackageError(fmt::format("Could not read the package '{}'.", path));
            if (count == 0) break;
            const std::string_view read = std::string_view(piece).substr(0, static_cast<std::size_t>(count));
            digest.Add(read);
            for (std::size_t written = 0; copy >= 0 && written < read.size();) {
                const ssize_t step =
                    pwrite(copy, read.data() + written, read.size() - written, static_cast<off_t>(size + written));
                if (step < 0 && errno != EINTR) {
                    throw PackageError(fmt::format("Could not copy the package '{}': {}", path, std::strerror(errno)));
                }
                if (step > 0) written += static_cast<std::size_t>(step);
            }
            size += static_cast<std::uint64_t>(count);
        }
        if (digest.Hex() != sha256) {
            throw PackageError(fmt::format("The package '{}' is not the file that was downloaded.", path));
        }
        if (copy >= 0) {
            close(std::exchange(descriptor, copy));
            if (lseek(descriptor, 0, SEEK_SET) != 0) throw OpeningError(path, ZIP_ER_SEEK);
        }
    }
    if (fcntl(descriptor, F_SETFL, 0) != 0) throw OpeningError(path, ZIP_ER_OPEN);
    int code = 0;
    std::unique_lock lock(Opening());
    Archive archive(zip_fdopen(descriptor, 0, &code), zip_discard);
    lock.unlock();
    if (!archive) throw OpeningError(path, code);
    isHandedOver = true; // the archive closes it
    return archive;
}

void Require(bool worked, zip_t* archive) {
    if (!worked) throw PackageError(zip_strerror(archive));
}

/// The file's bytes must last until the archive is closed.
void Add(zip_t* archive, const PackageFile& file) {
    zip_source_t* source = file.sourcePath.empty() ? zip_source_buffer(archive, file.bytes.data(), file.bytes.size(), 0)
                                                   : zip_source_file(archive, file.sourcePath.c_str(), 0, -1);
    Require(source != nullptr, archive);
    const zip_int64_t index = zip_file_add(archive, file.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) zip_source_free(source);
    // Stored as it is: deflating a large program takes far longer than copying it.
    Require(index >= 0 && zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) == 0, archive);
}

} // namespace

std::vector<PackageFile> PackageFilesOf(const std::string& folder, const std::string& prefix) {
    std::vector<PackageFile> files;
    for (const std::string& path : Files::ListRecursive(folder)) {
        const std::string name = std::filesystem::path(path).lexically_relative(folder);
        files.push_back({.name = Path::Join(prefix, name), .sourcePath = path});
    }
    return files;
}

void WritePackage(const std::string& path, const Manifest& manifest, const std::vector<PackageFile>& files) {
    const PackageFile manifestFile{Manifest::FileName, manifest.ToJson()};
    Archive archive = Open(path, ZIP_CREATE | ZIP_TRUNCATE);
    Add(archive.get(), manifestFile);
    for (const PackageFile& file : files) Add(archive.get(), file);
    Require(zip_close(archive.get()) == 0, archive.get());
    std::ignore = archive.release(); // closing has freed it
}

PackageArchive::PackageArchive(const std::string& path, const std::string& sha256, const std::string& copyFolder) {
    _archive = OpenChecked(path, sha256, copyFolder, _size);
    const zip_int64_t count = zip_get_num_entries(_archive.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) _entries.push_back(ReadEntry(index));

    const Entry& manifest = RequireFile(Manifest::FileName);
    if (manifest.size > LargestManifest) throw PackageError("The manifest is too large.");
    std::string json;
    ReadPieces(manifest, [&](std::string_view piece) { json += piece; });
    _manifest = Manifest::Parse(json);
    RequireFile(_manifest.program);
}

PackageArchive::Entry PackageArchive::ReadEntry(std::uint64_t index) const {
    zip_t* archive = _archive.get();
    zip_stat_t status;
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    Require(zip_stat_index(archive, index, 0, &status) == 0, archive);
    Require(zip_file_get_external_attributes(archive, index, 0, &system, &attributes) == 0, archive);

    std::string name = status.name;
    const bool isFolder = name.ends_with('/');
    if (isFolder) name.pop_back();
    if (!IsPathInsidePackage(name)) throw PackageError(fmt::format("'{}' lies outside the package.", name));

    const mode_t mode = system == ZIP_OPSYS_UNIX ? attributes >> ModeShift : 0;
    if ((mode & S_IFMT) != 0 && !S_ISREG(mode) && !S_ISDIR(mode)) {
        throw PackageError(fmt::format("'{}' is neither a file nor a folder.", name));
    }
    return {index, status.size, std::move(name), isFolder, (mode & S_IXUSR) != 0};
}

const PackageArchive::Entry& PackageArchive::RequireFile(const std::string& name) const {
    const auto entry = std::ranges::find(_entries, name, &Entry::name);
    if (entry == _entries.end() || entry->isFolder) throw PackageError(fmt::format("The package lacks '{}'.", name));
    return *entry;
}

void PackageArchive::RequireRoomIn(const std::string& folder, const PackageLimits& limits) const {
    constexpr std::uint64_t Most = std::numeric_limits<std::uint64_t>::max();
    if (_entries.size() > limits.largestEntryCount) {
        throw PackageError(
            fmt::format("The package holds {} entries, more than {}.", _entries.size(), limits.largestEntryCount));
    }
    std::uint64_t claimed = 0;
    for (const Entry& entry : _entries) claimed = entry.size > Most - claimed ? Most : claimed + entry.size;
    const std::uint64_t expansion = limits.largestExpansion;
    const std::uint64_t largest = expansion != 0 && _size > Most / expansion ? Most : _size * expansion;
    if (claimed > largest) {
        throw PackageError(fmt::format("The package claims to unpack to {} bytes, more than {} times its own {}.",
                                       claimed, limits.largestExpansion, _size));
    }

    // Every file and folder also takes room of its own, however small it is.
    const std::uint64_t entryCost = _entries.size() * PackageLimits::EntryBytes;
    claimed = entryCost > Most - claimed ? Most : claimed + entryCost;
    std::filesystem::path existing = std::filesystem::absolute(folder);
    while (!std::filesystem::exists(existing) && existing.has_relative_path()) existing = existing.parent_path();
    const std::uint64_t available = std::filesystem::space(existing).available;
    if (claimed > available || available - claimed < limits.spareBytes) {
        throw PackageError(fmt::format("There is no room for the package: it needs {} bytes, {} are to stay free, and "
                                       "{} are free.",
                                       claimed, limits.spareBytes, available));
    }
}

void PackageArchive::ReadPieces(const Entry& entry, const std::function<void(std::string_view)>& receive) const {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(_archive.get(), entry.index, 0),
                                                                  zip_fclose);
    Require(file != nullptr, _archive.get());
    const auto damage = [&] { return PackageError(fmt::format("'{}' is damaged.", entry.name)); };

    std::string piece(std::size_t{64} * 1024, '\0');
    std::uint64_t left = entry.size;
    while (const zip_int64_t size = zip_fread(file.get(), piece.data(), piece.size())) {
        if (size < 0 || static_cast<std::uint64_t>(size) > left) throw damage();
        left -= size;
        receive(std::string_view(piece).substr(0, size));
    }
    if (left > 0) throw damage();
}

void PackageArchive::Unpack(const std::string& folder) const {
    namespace Fs = std::filesystem;
    Files::CreateFolder(folder);
    for (const Entry& entry : _entries) {
        const std::string path = Path::Join(folder, entry.name);
        Files::CreateFolder(entry.isFolder ? path : Path::Parent(path));
        if (entry.isFolder) continue;
        // A second manifest would replace the one that was checked.
        if (Files::Exists(path)) throw PackageError(fmt::format("The package holds '{}' twice.", entry.name));

        AtomicFile file(path);
        ReadPieces(entry, [&](std::string_view piece) { file.Write(piece); });
        file.Commit();
        if (entry.isExecutable || entry.name == _manifest.program) {
            Fs::permissions(path, Fs::perms::owner_exec, Fs::perm_options::add);
        }
    }
}

} // namespace Zelvo::Devices
