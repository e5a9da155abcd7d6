#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace Zelvo {

class FileError : public std::runtime_error {
public:
    FileError(std::string_view action, const std::string& path, int code);

    /// The errno.
    int Code() const { return _code; }
    bool IsAccessDenied() const;
    bool IsNotFound() const;

protected:
    FileError(const std::string& message, int code) : std::runtime_error(message), _code(code) {}

private:
    int _code;
};

/// A file that is not read because it is no plain file of a sound size: a link (where none is followed), a named pipe,
/// a device, a socket or a folder, or more bytes than it may hold.
class UnfitFileError : public FileError {
public:
    /// `action` is what could not be done with it, such as "reach" for a folder on the way.
    UnfitFileError(const std::string& path, std::string reason, int code, std::string_view action = "read");

    /// Such as "a named pipe, not a plain file".
    const std::string& Reason() const { return _reason; }

private:
    std::string _reason;
};

/// Whole-file operations. Each throws FileError when it fails, and only CreateFolder creates folders.
namespace Files {

enum class Access { Default, OwnerOnly };

/// Whether there is a file, not a folder. Never throws.
bool Exists(const std::string& path);
bool FolderExists(const std::string& path);
std::int64_t Size(const std::string& path);

/// The most that a file is read to when its reader names no other bound: 64 MiB. A reader whose file holds less, such
/// as a few settings, says so, so that something else in its place costs no more than that file could.
inline constexpr std::int64_t LargestFile = std::int64_t{64} << 20;

/// The door for the program's own files. Only a plain file of at most `largest` bytes is read, also while it grows;
/// anything else throws UnfitFileError, before a byte is read. Links are followed, but below a SharedFolder.
std::string ReadBytes(const std::string& path, std::int64_t largest = LargestFile);
/// As UTF-8. A byte-order mark is dropped, and one of UTF-16 honoured.
std::string ReadText(const std::string& path, std::int64_t largest = LargestFile);
/// What ReadText makes of a file's bytes.
std::string DecodeText(std::string bytes);

/// The most that a file of a shared folder is read to: 64 MiB. Such files (settings, queues, records) are rewritten
/// whole at every change, and stay far smaller; a record file near this size would take seconds at each write.
inline constexpr std::int64_t LargestSharedFile = std::int64_t{64} << 20;

/// The door for a file that another program may have put there, such as one in the shared Download folder. It is
/// opened without following a link and without waiting for a writer, and read only when it is a plain file of at most
/// `largest` bytes, also while it grows. Anything else throws UnfitFileError, before a byte is read. The folders on the
/// way are followed as ReadBytes follows them, but for those below a SharedFolder.
std::string ReadSharedBytes(const std::string& path, std::int64_t largest = LargestSharedFile);
/// The same, decoded as ReadText decodes.
std::string ReadSharedText(const std::string& path, std::int64_t largest = LargestSharedFile);

/// The one way to write a file: to a temporary one, which is synced and renamed. Whatever happens, the path holds the
/// old bytes or the new. See AtomicFile.
void Replace(const std::string& path, std::string_view bytes, Access access = Access::Default);
/// Creates the file if need be.
void Append(const std::string& path, std::string_view bytes);
/// Replaces the destination as Replace does.
void Copy(const std::string& from, const std::string& to);
/// Replaces the destination, in one step and durably. Both are on one file system.
void Move(const std::string& from, const std::string& to);
/// A file that is missing is no error.
void Delete(const std::string& path);

/// With its parents; one that exists is no error.
void CreateFolder(const std::string& path);
/// With all that is in it; links are not followed.
void DeleteFolder(const std::string& path);

/// Links that a listing did not go into, as full paths, sorted.
using PassedOver = std::vector<std::string>;

// Full paths, sorted. The pattern is for the name, as in Path::Matches. A link to a folder is neither listed as a
// folder nor gone into, and is put in `passedOver` when one is given. A link to a file is listed as the file; below a
// SharedFolder it is not followed even to see what it leads to, so every link whose name matches is listed with the
// files, and their readers refuse it.
std::vector<std::string> List(const std::string& folder, std::string_view pattern = "*",
                              PassedOver* passedOver = nullptr);
std::vector<std::string> ListRecursive(const std::string& folder, std::string_view pattern = "*",
                                       PassedOver* passedOver = nullptr);
std::vector<std::string> ListFolders(const std::string& folder, PassedOver* passedOver = nullptr);

} // namespace Files

/// A file that is written piece by piece and takes its place all at once. Dropped before Commit, it leaves no trace.
class AtomicFile {
public:
    /// The temporary file is created anew: at `temporaryPath`, or else as `<path>.<random>.tmp`.
    explicit AtomicFile(std::string path, Files::Access access = Files::Access::Default,
                        std::string temporaryPath = {});
    AtomicFile(const AtomicFile&) = delete;
    ~AtomicFile();

    void Write(std::string_view bytes);
    void Commit();

private:
    std::string _path, _temporaryPath;
    int _descriptor = -1;
    bool _isCommitted = false;
};

} // namespace Zelvo
