#include "hub/pictures/PictureFolder.h"

#include "base/files/Files.h"
#include "base/files/Path.h"
#include "engine/Engine.h"
#include "services/http/Limits.h"

#include <algorithm>
#include <filesystem>
#include <mutex>

namespace Zelvo::Hub {
namespace {

namespace Fs = std::filesystem;

struct Changes {
    std::mutex mutex;
};

std::unique_lock<std::mutex> OneChangeAtATime() { return std::unique_lock(App().Shared<Changes>().mutex); }

struct Kept {
    std::string path;
    std::int64_t bytes = 0;
    Fs::file_time_type written;
};

/// Takes away what the folder holds but `keeps`.
void RemoveAllBut(const std::string& folder, const auto& keeps) {
    std::vector<Fs::directory_entry> entries;
    for (const auto& entry : Fs::directory_iterator(folder)) entries.push_back(entry);
    for (const auto& entry : entries) {
        const std::string path = entry.path().string();
        const Fs::file_type type = entry.symlink_status().type();
        if (keeps(Path::FileName(path), type)) continue;
        if (type == Fs::file_type::directory) {
            Files::DeleteFolder(path);
        } else {
            Files::Delete(path);
        }
    }
}

std::vector<Kept> KeptPictures(const std::string& root) {
    std::vector<Kept> kept;
    for (const std::string& path : Files::ListRecursive(root)) {
        std::error_code error;
        const auto written = Fs::last_write_time(path, error);
        if (!error) kept.push_back({path, Files::Size(path), written});
    }
    std::ranges::sort(kept, {}, &Kept::written);
    return kept;
}

} // namespace

std::string PictureFolder::Root() { return Path::Join(App().PersistentDataPath(), "thumbnails"); }

std::string PictureFolder::FileNameOf(std::string_view url) { return std::string(url.substr(url.rfind('/') + 1)); }

bool PictureFolder::Keep(const std::string& path, std::string_view bytes) {
    const auto lock = OneChangeAtATime();
    const std::int64_t most = Utils::Limits::PictureFolderBytes();
    const std::int64_t size = std::ssize(bytes);
    const std::string name = Path::FileName(path);
    if (size > most) {
        Log::Warning(
            fmt::format("Picture not kept: {:?} is larger than the {} bytes that pictures may take", name, most));
        return false;
    }
    std::error_code error;
    const auto space = Fs::space(App().PersistentDataPath(), error);
    const std::int64_t spare = Utils::Limits::SpareDiskBytes();
    const auto available = static_cast<std::int64_t>(std::min<std::uintmax_t>(space.available, INT64_MAX));
    if (!error && available - size < spare) {
        Log::Warning(fmt::format("Picture not kept: {:?} would leave less than {} bytes free", name, spare));
        return false;
    }
    try {
        Files::CreateFolder(Path::Parent(path));
        Files::Replace(path, bytes);
        Trim(most, path);
        return true;
    } catch (const FileError& failure) {
        Log::Warning(fmt::format("Picture not kept: {}", failure.what()));
        return false;
    }
}

void PictureFolder::KeepOnly(const Named& named) {
    const auto lock = OneChangeAtATime();
    const std::string root = Root();
    try {
        if (!Files::FolderExists(root)) return;
        RemoveAllBut(root, [&](const std::string& name, Fs::file_type type) {
            return type == Fs::file_type::directory && named.contains(name);
        });
        for (const auto& [appName, files] : named) {
            const std::string folder = Path::Join(root, appName);
            if (!Path::IsSafeName(appName) || !Files::FolderExists(folder)) continue;
            RemoveAllBut(folder, [&](const std::string& name, Fs::file_type type) {
                return type == Fs::file_type::regular && files.contains(name);
            });
        }
        Trim(Utils::Limits::PictureFolderBytes(), "");
    } catch (const std::exception& failure) {
        Log::Warning(fmt::format("Pictures not put in order: {}", failure.what()));
    }
}

void PictureFolder::Trim(std::int64_t most, const std::string& kept) {
    const std::string root = Root();
    const std::vector<Kept> pictures = KeptPictures(root);
    std::int64_t total = 0;
    for (const Kept& picture : pictures) total += picture.bytes;
    for (const Kept& picture : pictures) {
        if (total <= most) break;
        if (picture.path == kept) continue;
        Files::Delete(picture.path);
        total -= picture.bytes;
    }
    for (const std::string& folder : Files::ListFolders(root)) {
        std::error_code error;
        if (Fs::is_empty(folder, error) && !error) Files::DeleteFolder(folder);
    }
}

} // namespace Zelvo::Hub
