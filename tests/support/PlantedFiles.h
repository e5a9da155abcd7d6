#pragma once

#include "base/files/Files.h"
#include "base/files/Path.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace Zelvo::Testing {

/// What another program may leave in a shared folder where a file should be.
enum class Planted {
    Pipe,       ///< A named pipe that nobody writes to: a reader of it waits for ever.
    LinkToZero, ///< A link to /dev/zero, which never ends.
};

inline const char* NameOf(Planted planted) { return planted == Planted::Pipe ? "a named pipe" : "a link to /dev/zero"; }

/// Puts such a thing at a path, in the place of whatever was there, and creates the folders that lead to it. A pipe is
/// held open for writing, and once `patience` has passed it is given `release` and closed, so that a reader that
/// waits on it gets on after all, and a test that would hang fails instead.
class Plant {
public:
    Plant(const std::string& path, Planted planted, std::string release = "[]",
          std::chrono::seconds patience = std::chrono::seconds(10)) {
        Files::CreateFolder(Path::Parent(path));
        std::filesystem::remove(path);
        if (planted == Planted::LinkToZero) {
            if (symlink("/dev/zero", path.c_str()) != 0) throw std::runtime_error("Could not plant " + path);
            return;
        }
        // Read and write, so that this open waits for no reader.
        if (mkfifo(path.c_str(), 0666) != 0 || (_pipe = open(path.c_str(), O_RDWR | O_CLOEXEC)) < 0) {
            throw std::runtime_error("Could not plant " + path);
        }
        _watch = std::jthread([this, release = std::move(release), patience](std::stop_token stop) {
            std::mutex mutex;
            std::unique_lock lock(mutex);
            std::condition_variable_any().wait_for(lock, stop, patience, [] { return false; });
            if (stop.stop_requested()) return;
            _isReleased = true;
            std::ignore = write(_pipe, release.data(), release.size());
            close(std::exchange(_pipe, -1));
        });
    }
    Plant(const Plant&) = delete;
    ~Plant() {
        _watch = {};
        if (_pipe >= 0) close(_pipe);
    }

    /// Whether a pipe had to be released: something waited on it for all that time.
    bool IsReleased() const { return _isReleased; }

private:
    int _pipe = -1;
    std::atomic<bool> _isReleased = false;
    std::jthread _watch;
};

/// Whether a link or a pipe, not followed, stands at the path.
inline bool IsPlanted(const std::string& path) {
    struct stat status{};
    return lstat(path.c_str(), &status) == 0 && (S_ISLNK(status.st_mode) || S_ISFIFO(status.st_mode));
}

/// The links and pipes that stand in a folder, by their paths.
inline std::vector<std::string> PlantedIn(const std::string& folder) {
    std::vector<std::string> planted;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (IsPlanted(entry.path())) planted.push_back(entry.path());
    }
    return planted;
}

} // namespace Zelvo::Testing
