/*
 * Registers shared roots and turns a path into an open folder plus a name in it. FilePlace asks
 * Holding for the innermost registered root, splits the rest into parts and walks down them one
 * descriptor at a time, so that calls relative to the last one do not resolve the way again. A
 * path outside the registered roots is passed on whole. The registry is shared by all threads and
 * guarded by its mutex.
 */
#include "base/files/SharedFolder.h"

#include "base/files/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace Zelvo {
namespace {

struct Registry {
    std::mutex mutex;
    std::vector<const SharedFolder*> folders;
};

// Made on first use, which is before any SharedFolder has finished constructing, so it outlives
// even one with static storage.
Registry& Folders() {
    static Registry registry;
    return registry;
}

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

/// The parts of what follows the root, without empty ones and ".".
std::vector<std::string> PartsBelow(const std::string& root, const std::string& path) {
    std::vector<std::string> parts;
    std::string part;
    for (const char c : std::string_view(path).substr(root.size())) {
        if (!IsSeparator(c)) {
            part += c;
            continue;
        }
        if (!part.empty() && part != ".") parts.push_back(part);
        part.clear();
    }
    if (!part.empty() && part != ".") parts.push_back(part);
    // Only a whole part counts: "a..b" passes, while "x/../y" is refused even though it would stay
    // below the root.
    if (std::ranges::find(parts, "..") != parts.end()) {
        throw UnfitFileError(path, "a path that climbs out of its shared folder", EACCES, "reach");
    }
    return parts;
}

int Retrying(auto call) {
    int result = -1;
    do result = call();
    while (result < 0 && errno == EINTR);
    return result;
}

/// Opens one folder in another without following a link. `path` is the folder's own, for the errors.
int OpenInside(int folder, const std::string& name, const std::string& path) {
    const int descriptor =
        Retrying([&] { return openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC); });
    if (descriptor >= 0) return descriptor;
    // fstatat may overwrite errno, so the error of the open is kept first. The second look only
    // chooses which error to throw; the open has failed already.
    const int error = errno;
    struct stat status{};
    if (fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode)) {
        throw UnfitFileError(path, "a link, which is not followed", ELOOP, "reach");
    }
    throw FileError("open", path, error);
}

} // namespace

SharedFolder::SharedFolder(std::string root) : _root(std::move(root)) {
    while (_root.size() > 1 && IsSeparator(_root.back())) _root.pop_back();
    const std::scoped_lock lock(Folders().mutex);
    Folders().folders.push_back(this);
}

SharedFolder::~SharedFolder() {
    const std::scoped_lock lock(Folders().mutex);
    std::erase(Folders().folders, this);
}

const SharedFolder* SharedFolder::Holding(const std::string& path) {
    const std::scoped_lock lock(Folders().mutex);
    const SharedFolder* holding = nullptr;
    for (const SharedFolder* folder : Folders().folders) {
        const std::string& root = folder->_root;
        // The separator after the root keeps "/d/Download" from holding "/d/Downloads/x".
        const bool isBelow = path.size() > root.size() && path.starts_with(root) && IsSeparator(path[root.size()]);
        if (isBelow && (!holding || root.size() > holding->_root.size())) holding = folder;
    }
    return holding;
}

FilePlace::FilePlace(const std::string& path) : _folder(AT_FDCWD), _name(path) {
    const SharedFolder* shared = SharedFolder::Holding(path);
    if (!shared) return;
    const std::vector<std::string> parts = PartsBelow(shared->Root(), path);
    if (parts.empty()) return; // the root itself, spelt with a separator more
    _isShared = true;

    std::string reached = shared->Root();
    _folder = Retrying([&] { return open(reached.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (_folder < 0) throw FileError("open", reached, errno);
    // For the root "/d" and the path "/d/a/b/c.txt", this opens a and then b, and "c.txt" becomes
    // the name. The last part is not opened, as it may be a file or not exist yet.
    for (std::size_t index = 0; index + 1 < parts.size(); ++index) {
        reached += "/" + parts[index];
        const int inner = [&] {
            try {
                return OpenInside(_folder, parts[index], reached);
            } catch (...) {
                // A constructor that throws runs no destructor, so the folder is closed here.
                close(_folder);
                throw;
            }
        }();
        close(_folder);
        _folder = inner;
    }
    _name = parts.back();
}

FilePlace::~FilePlace() {
    // AT_FDCWD is negative, so it is not passed to close.
    if (_folder >= 0) close(_folder);
}

int FilePlace::OpenFlags() const { return _isShared ? O_NOFOLLOW : 0; }

int FilePlace::StatFlags() const { return _isShared ? AT_SYMLINK_NOFOLLOW : 0; }

int FilePlace::OpenFolder(const std::string& path) {
    const FilePlace place(path);
    // The new descriptor stays open when `place` closes the folder it was opened from.
    if (place.IsShared()) return OpenInside(place.Folder(), place._name, path);
    const int descriptor = Retrying([&] { return open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (descriptor < 0) throw FileError("open", path, errno);
    return descriptor;
}

} // namespace Zelvo
