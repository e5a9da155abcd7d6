#pragma once

#include <string>

namespace Zelvo {

/// A folder that other programs write too, such as a headset's shared Download folder. While one lives, no operation of
/// Files and no FolderLock follows a link anywhere below its root: each folder on the way is opened by itself without
/// following a link, and the file is then read, written, renamed, deleted or listed relative to the last of them, so
/// that nothing can be swapped in between the check and the use. A link on the way fails the operation with
/// UnfitFileError, which names the link; a listing passes links to folders over (see Files::List). The root itself,
/// and the way to it, are the device's own and followed as usual. A path is below the root when, as text, it begins
/// with the root and a separator; a ".." below the root is refused.
class SharedFolder {
public:
    explicit SharedFolder(std::string root);
    SharedFolder(const SharedFolder&) = delete;
    SharedFolder& operator=(const SharedFolder&) = delete;
    ~SharedFolder();

    const std::string& Root() const { return _root; }

    /// The innermost that holds the path, or none.
    static const SharedFolder* Holding(const std::string& path);

private:
    std::string _root;
};

/// Where an operation on a path takes place: an open folder and a name in it. Below a shared folder, each folder on the
/// way has been opened without following a link; elsewhere, the folder is the working one and the name the whole path.
/// For internal use of the files' operations.
class FilePlace {
public:
    /// Throws FileError, or UnfitFileError for a link on the way.
    explicit FilePlace(const std::string& path);
    FilePlace(const FilePlace&) = delete;
    FilePlace& operator=(const FilePlace&) = delete;
    ~FilePlace();

    int Folder() const { return _folder; }
    const char* Name() const { return _name.c_str(); }
    /// Whether the path is below a shared folder, and so no link at it is followed either.
    bool IsShared() const { return _isShared; }
    /// O_NOFOLLOW below a shared folder, else 0.
    int OpenFlags() const;
    /// AT_SYMLINK_NOFOLLOW below a shared folder, else 0.
    int StatFlags() const;

    /// Opens the folder at the path itself, as a place for its entries; throws as the constructor does. Gives the
    /// descriptor, which the caller closes.
    static int OpenFolder(const std::string& path);

private:
    int _folder;
    std::string _name;
    bool _isShared = false;
};

} // namespace Zelvo
