#pragma once

#include "base/files/Files.h"
#include "base/files/Path.h"

#include <fmt/format.h>
#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <filesystem>
#include <memory>

namespace Zelvo::Testing {

/// A small file system of its own, mounted on a folder for this thread and the programs that it starts, so that they
/// can run out of room for real. Where the machine does not let a test mount one, there is none, and a fuse has to
/// play the full disk.
class SmallDisk {
public:
    /// None where mounting is not allowed. The folder's content is hidden while it is mounted.
    static std::unique_ptr<SmallDisk> At(const std::string& folder, int kibibytes) {
        // A mount namespace of the calling thread's own, whose mounts go nowhere else.
        if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return {};
        Files::CreateFolder(folder);
        const std::string options = fmt::format("size={}k", kibibytes);
        if (mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) return {};
        return std::unique_ptr<SmallDisk>(new SmallDisk(folder));
    }

    SmallDisk(const SmallDisk&) = delete;
    ~SmallDisk() { umount2(_folder.c_str(), MNT_DETACH); }

    /// Takes all of its room but about so many bytes, in one file beside whatever is there.
    void Fill(std::size_t leaving) {
        Free();
        const std::string block(4096, 'x');
        for (bool isFull = false; !isFull;) {
            try {
                Files::Append(Filler(), block);
            } catch (const FileError& error) {
                if (error.Code() != ENOSPC) throw;
                isFull = true;
            }
        }
        const auto size = static_cast<std::size_t>(Files::Size(Filler()));
        std::filesystem::resize_file(Filler(), size > leaving ? size - leaving : 0);
    }

    void Free() const { Files::Delete(Filler()); }

private:
    explicit SmallDisk(std::string folder) : _folder(std::move(folder)) {}
    std::string Filler() const { return Path::Join(_folder, ".filler"); }

    std::string _folder;
};

} // namespace Zelvo::Testing
