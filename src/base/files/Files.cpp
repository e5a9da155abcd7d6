#include "base/files/Files.h"

#include "base/Random.h"
#include "base/ScopeExit.h"
#include "base/files/FileFaults.h"
#include "base/files/Path.h"
#include "base/files/SharedFolder.h"
#include "base/text/Encoding.h"
#include "base/text/Utf16.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

namespace Zelvo {
namespace {

namespace Fs = std::filesystem;

/// The system would read a path only as far as a zero byte, and so take it for another.
bool IsWhole(const std::string& path) { return path.find('\0') == std::string::npos; }

/// Makes one system call that answers -1 on failure: through the fault seam, and again when it is interrupted.
template <class Call>
auto Attempt(FileOperation operation, const std::string& path, Call call) {
    static constexpr std::string_view Actions[] = {"open", "read",    "create", "write",
                                                   "sync", "replace", "delete", "create the folder"};
    int error = IsWhole(path) ? FileFaults::Ask(operation, path) : EINVAL;
    while (error == 0) {
        if (const auto result = call(); result >= 0) return result;
        if (errno != EINTR) error = errno;
    }
    throw FileError(Actions[static_cast<int>(operation)], path, error);
}

int OpenToWrite(const std::string& path, int flags, Files::Access access) {
    const mode_t mode = access == Files::Access::OwnerOnly ? 0600 : 0666;
    const FilePlace place(path);
    return Attempt(FileOperation::OpenToWrite, path, [&] {
        return openat(place.Folder(), place.Name(), O_WRONLY | O_CREAT | O_CLOEXEC | place.OpenFlags() | flags, mode);
    });
}

void WriteAll(int descriptor, const std::string& path, std::string_view bytes) {
    while (!bytes.empty()) {
        bytes.remove_prefix(
            Attempt(FileOperation::Write, path, [&] { return write(descriptor, bytes.data(), bytes.size()); }));
    }
}

template <class Receive>
void ReadPieces(const std::string& path, Receive receive) {
    const FilePlace place(path);
    const int descriptor = Attempt(FileOperation::OpenToRead, path, [&] {
        return openat(place.Folder(), place.Name(), O_RDONLY | O_CLOEXEC | place.OpenFlags());
    });
    const ScopeExit closing([&] { close(descriptor); });
    std::string piece(std::size_t{64} * 1024, '\0');
    while (const ssize_t size =
               Attempt(FileOperation::Read, path, [&] { return read(descriptor, piece.data(), piece.size()); })) {
        receive(std::string_view(piece).substr(0, size));
    }
}

/// Makes a rename in the folder survive a power cut. The rename has happened either way, so a failure is not reported.
void SyncFolderOf(const FilePlace& place, const std::string& path) {
    if (place.IsShared()) {
        fsync(place.Folder());
        return;
    }
    const std::string folder = Path::Parent(path);
    const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

/// Deletes what may be there, and says nothing of it.
void Unlink(const std::string& path) noexcept {
    try {
        const FilePlace place(path);
        unlinkat(place.Folder(), place.Name(), 0);
    } catch (const FileError&) { // NOLINT(bugprone-empty-catch): what cannot be reached was not left there
    }
}

/// The kind of what stands at the path, as a listing sees it; a link below a shared folder is not followed.
struct Status {
    bool isFound = false;
    struct stat status{};
};

Status StatusOf(const std::string& path) {
    Status found;
    if (!IsWhole(path)) return found;
    try {
        const FilePlace place(path);
        found.isFound = fstatat(place.Folder(), place.Name(), &found.status, place.StatFlags()) == 0;
    } catch (const FileError&) { // NOLINT(bugprone-empty-catch): what cannot be reached is not there
    }
    return found;
}

std::string FromUtf16Bytes(std::string_view bytes, bool isBigEndian) {
    std::u16string wide;
    for (; bytes.size() >= 2; bytes.remove_prefix(2)) {
        const unsigned char high = bytes[isBigEndian ? 0 : 1], low = bytes[isBigEndian ? 1 : 0];
        wide += static_cast<char16_t>(high << 8 | low);
    }
    return ToUtf8(wide);
}

/// What a thing that is not to be read is, by its mode.
std::string KindOf(mode_t mode) {
    if (S_ISLNK(mode)) return "a link, which is not followed";
    if (S_ISFIFO(mode)) return "a named pipe, not a plain file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device, not a plain file";
    if (S_ISSOCK(mode)) return "a socket, not a plain file";
    if (S_ISDIR(mode)) return "a folder, not a plain file";
    return "not a plain file";
}

UnfitFileError TooLarge(const std::string& path, std::int64_t largest) {
    return {path, fmt::format("larger than {} bytes", largest), EFBIG};
}

/// Opens it for reading as a file from elsewhere: a link is refused by the system, and a pipe does not wait.
int OpenShared(const std::string& path) {
    const FilePlace place(path);
    try {
        return Attempt(FileOperation::OpenToRead, path, [&] {
            return openat(place.Folder(), place.Name(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
        });
    } catch (const FileError& error) {
        // ELOOP for a link, ENXIO for a socket.
        struct stat status{};
        if ((error.Code() != ELOOP && error.Code() != ENXIO) ||
            fstatat(place.Folder(), place.Name(), &status, AT_SYMLINK_NOFOLLOW) != 0)
            throw;
        throw UnfitFileError(path, KindOf(status.st_mode), error.Code());
    }
}

/// Reads what `descriptor` has open, and closes it: a plain file of at most `largest` bytes, also while it grows.
std::string ReadWithin(int descriptor, const std::string& path, std::int64_t largest) {
    const ScopeExit closing([&] { close(descriptor); });
    struct stat status{};
    if (fstat(descriptor, &status) != 0) throw FileError("measure", path, errno);
    if (!S_ISREG(status.st_mode)) throw UnfitFileError(path, KindOf(status.st_mode), EINVAL);
    if (status.st_size > largest) throw TooLarge(path, largest);

    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    std::string piece(std::size_t{64} * 1024, '\0');
    while (const ssize_t size =
               Attempt(FileOperation::Read, path, [&] { return read(descriptor, piece.data(), piece.size()); })) {
        if (std::ssize(bytes) + size > largest) throw TooLarge(path, largest); // it grows as it is read
        bytes.append(piece, 0, static_cast<std::size_t>(size));
    }
    return bytes;
}

template <class Iterator>
std::vector<std::string> Entries(const std::string& folder, Fs::file_type type, std::string_view pattern,
                                 Files::PassedOver* passedOver) {
    std::vector<std::string> paths;
    std::error_code error, vanished;
    for (Iterator entry(folder, error); !error && entry != Iterator(); entry.increment(error)) {
        // A link to a folder is not gone into, nor listed as one; a link to a file may be part of the content.
        const auto status = entry->status(vanished);
        if (entry->is_symlink(vanished) && status.type() == Fs::file_type::directory) {
            if (passedOver) passedOver->push_back(entry->path());
            continue;
        }
        if (status.type() != type || !Path::Matches(entry->path().filename().native(), pattern)) continue;
        paths.push_back(entry->path());
    }
    if (error) throw FileError("list", folder, error.value());
    return paths;
}

/// The same below a shared folder, where nothing is followed: a folder is listed through the descriptor that was
/// opened without following a link, and a link is taken for what it is. Links that match are listed with the files,
/// whose readers refuse them; links to where a folder is looked for are passed over.
struct SharedEntries {
    bool isFolders, isRecursive;
    std::string_view pattern;
    Files::PassedOver* passedOver;
    std::vector<std::string> paths = {};

    void From(int descriptor, const std::string& folder) {
        DIR* listing = fdopendir(descriptor);
        if (!listing) {
            close(descriptor);
            throw FileError("list", folder, errno);
        }
        const ScopeExit closing([&] { closedir(listing); });
        std::vector<std::string> inner;
        errno = 0;
        while (const dirent* entry = readdir(listing)) {
            const std::string name = entry->d_name;
            if (name == "." || name == "..") continue;
            struct stat status{};
            if (fstatat(dirfd(listing), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) continue; // gone meanwhile
            const std::string path = Path::Join(folder, name);
            const bool matches = Path::Matches(name, pattern);
            if (S_ISDIR(status.st_mode)) {
                if (isFolders && matches) paths.push_back(path);
                if (isRecursive) inner.push_back(name);
            } else if (S_ISLNK(status.st_mode)) {
                if (!isFolders && matches)
                    paths.push_back(path);
                else if (isFolders || isRecursive)
                    Report(path);
            } else if (S_ISREG(status.st_mode) && !isFolders && matches) {
                paths.push_back(path);
            }
        }
        if (errno != 0) throw FileError("list", folder, errno);
        for (const std::string& name : inner) {
            const std::string path = Path::Join(folder, name);
            const int innerDescriptor =
                openat(dirfd(listing), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (innerDescriptor >= 0)
                From(innerDescriptor, path);
            else if (errno == ELOOP)
                Report(path); // swapped for a link meanwhile
        }
    }

    void Report(const std::string& path) {
        if (passedOver) passedOver->push_back(path);
    }
};

std::vector<std::string> List(const std::string& folder, std::string_view pattern, bool isFolders, bool isRecursive,
                              Files::PassedOver* passedOver) {
    if (passedOver) passedOver->clear();
    std::vector<std::string> paths;
    if (!IsWhole(folder)) throw FileError("list", folder, EINVAL);
    if (SharedFolder::Holding(folder + "/_")) {
        SharedEntries entries{isFolders, isRecursive, pattern, passedOver};
        entries.From(FilePlace::OpenFolder(folder), folder);
        paths = std::move(entries.paths);
    } else if (isRecursive) {
        paths = Entries<Fs::recursive_directory_iterator>(folder, Fs::file_type::regular, pattern, passedOver);
    } else {
        paths = Entries<Fs::directory_iterator>(folder, isFolders ? Fs::file_type::directory : Fs::file_type::regular,
                                                pattern, passedOver);
    }
    std::ranges::sort(paths);
    if (passedOver) std::ranges::sort(*passedOver);
    return paths;
}

} // namespace

FileError::FileError(std::string_view action, const std::string& path, int code)
    : std::runtime_error(fmt::format("Could not {} '{}': {}", action, path, std::generic_category().message(code))),
      _code(code) {}

UnfitFileError::UnfitFileError(const std::string& path, std::string reason, int code, std::string_view action)
    : FileError(fmt::format("Could not {} '{}': it is {}", action, path, reason), code), _reason(std::move(reason)) {}

bool FileError::IsAccessDenied() const { return _code == EACCES || _code == EPERM; }
bool FileError::IsNotFound() const { return _code == ENOENT || _code == ENOTDIR; }

bool Files::Exists(const std::string& path) {
    const Status found = StatusOf(path);
    return found.isFound && S_ISREG(found.status.st_mode);
}

bool Files::FolderExists(const std::string& path) {
    const Status found = StatusOf(path);
    return found.isFound && S_ISDIR(found.status.st_mode);
}

std::int64_t Files::Size(const std::string& path) {
    const FilePlace place(path);
    struct stat status{};
    if (fstatat(place.Folder(), place.Name(), &status, place.StatFlags()) != 0) throw FileError("measure", path, errno);
    return status.st_size;
}

std::string Files::ReadBytes(const std::string& path, std::int64_t largest) {
    const FilePlace place(path);
    const int descriptor = Attempt(FileOperation::OpenToRead, path, [&] {
        return openat(place.Folder(), place.Name(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | place.OpenFlags());
    });
    return ReadWithin(descriptor, path, largest);
}

std::string Files::ReadText(const std::string& path, std::int64_t largest) {
    return DecodeText(ReadBytes(path, largest));
}

std::string Files::ReadSharedBytes(const std::string& path, std::int64_t largest) {
    return ReadWithin(OpenShared(path), path, largest);
}

std::string Files::ReadSharedText(const std::string& path, std::int64_t largest) {
    return DecodeText(ReadSharedBytes(path, largest));
}

std::string Files::DecodeText(std::string bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
    if (!bytes.starts_with("\xFF\xFE") && !bytes.starts_with("\xFE\xFF")) return bytes;
    return FromUtf16Bytes(std::string_view(bytes).substr(2), bytes[0] == '\xFE');
}

void Files::Replace(const std::string& path, std::string_view bytes, Access access) {
    AtomicFile file(path, access);
    file.Write(bytes);
    file.Commit();
}

void Files::Append(const std::string& path, std::string_view bytes) {
    const int descriptor = OpenToWrite(path, O_APPEND, Access::Default);
    const ScopeExit closing([&] { close(descriptor); });
    WriteAll(descriptor, path, bytes);
}

void Files::Copy(const std::string& from, const std::string& to) {
    AtomicFile file(to);
    ReadPieces(from, [&](std::string_view piece) { file.Write(piece); });
    file.Commit();
}

void Files::Move(const std::string& from, const std::string& to) {
    const FilePlace source(from), destination(to);
    Attempt(FileOperation::Rename, to,
            [&] { return renameat(source.Folder(), source.Name(), destination.Folder(), destination.Name()); });
    SyncFolderOf(destination, to);
}

void Files::Delete(const std::string& path) {
    const FilePlace place(path);
    Attempt(FileOperation::Delete, path,
            [&] { return unlinkat(place.Folder(), place.Name(), 0) == 0 || errno == ENOENT ? 0 : -1; });
}

void Files::CreateFolder(const std::string& path) {
    if (path.empty()) return;
    if (SharedFolder::Holding(path)) {
        // Each part is found to be a folder and no link, or made, in the one that was opened before it.
        try {
            close(FilePlace::OpenFolder(path));
            return;
        } catch (const UnfitFileError&) {
            throw;
        } catch (const FileError& error) {
            if (!error.IsNotFound()) throw;
        }
        CreateFolder(Path::Parent(path));
        const FilePlace place(path);
        Attempt(FileOperation::CreateFolder, path,
                [&] { return mkdirat(place.Folder(), place.Name(), 0777) == 0 || errno == EEXIST ? 0 : -1; });
        close(FilePlace::OpenFolder(path));
        return;
    }
    if (FolderExists(path)) return;
    if (const std::string parent = Path::Parent(path); parent != path) CreateFolder(parent);
    Attempt(FileOperation::CreateFolder, path,
            [&] { return mkdir(path.c_str(), 0777) == 0 || (errno == EEXIST && FolderExists(path)) ? 0 : -1; });
}

void Files::DeleteFolder(const std::string& path) {
    // The removal goes into no link below the folder; one on the way to it is refused.
    if (const FilePlace place(path); place.IsShared()) close(FilePlace::OpenFolder(path));
    std::error_code error(FileFaults::Ask(FileOperation::Delete, path), std::generic_category());
    if (!error) Fs::remove_all(path, error);
    if (error) throw FileError("delete", path, error.value());
}

std::vector<std::string> Files::List(const std::string& folder, std::string_view pattern, PassedOver* passedOver) {
    return Zelvo::List(folder, pattern, false, false, passedOver);
}

std::vector<std::string> Files::ListRecursive(const std::string& folder, std::string_view pattern,
                                              PassedOver* passedOver) {
    return Zelvo::List(folder, pattern, false, true, passedOver);
}

std::vector<std::string> Files::ListFolders(const std::string& folder, PassedOver* passedOver) {
    return Zelvo::List(folder, "*", true, false, passedOver);
}

AtomicFile::AtomicFile(std::string path, Files::Access access, std::string temporaryPath)
    : _path(std::move(path)), _temporaryPath(std::move(temporaryPath)) {
    if (_temporaryPath.empty()) {
        _temporaryPath = fmt::format("{}.{}.tmp", _path, ToHex(SecureRandomBytes(6)));
    } else {
        Unlink(_temporaryPath); // what an interrupted write left
    }
    _descriptor = OpenToWrite(_temporaryPath, O_EXCL, access);
}

AtomicFile::~AtomicFile() {
    close(_descriptor);
    if (!_isCommitted) Unlink(_temporaryPath);
}

void AtomicFile::Write(std::string_view bytes) {
    WriteAll(_descriptor, _temporaryPath, bytes);

    // A large file goes to the disk while it is still being written, which leaves Commit little to wait for.
    constexpr off_t Stretch = off_t{8} * 1024 * 1024;
    const off_t end = lseek(_descriptor, 0, SEEK_CUR);
    const off_t from = (end - std::ssize(bytes)) / Stretch * Stretch, to = end / Stretch * Stretch;
    if (from < to) sync_file_range(_descriptor, from, to - from, SYNC_FILE_RANGE_WRITE);
}

void AtomicFile::Commit() {
    Attempt(FileOperation::Sync, _temporaryPath, [&] { return fsync(_descriptor); });
    Files::Move(_temporaryPath, _path);
    _isCommitted = true;
}

} // namespace Zelvo
