#include "hub/installers/InstallerFiles.h"

#include "base/files/Files.h"
#include "base/files/Path.h"

namespace Zelvo::Hub::InstallerFiles {
namespace {

bool IsInstallerOf(const std::string& productName, std::string_view fileName) {
    static constexpr std::string_view BuildKinds[] = {"_Pico_Development_", "_Quest_Development_", "_Development_",
                                                      "_Pico_Release_",     "_Quest_Release_",     "_Release_"};
    if (!fileName.starts_with(productName)) return false;
    fileName.remove_prefix(productName.size());
    return std::ranges::any_of(BuildKinds, [&](std::string_view kind) { return fileName.starts_with(kind); });
}

std::string FolderPath() { return Path::Join(App().PersistentDataPath(), "Installers"); }

} // namespace

std::string Folder() {
    std::string folder = FolderPath();
    Files::CreateFolder(folder);
    return folder;
}

std::string PathOf(const std::string& fileName) {
    if (!Path::IsSafeName(fileName)) throw std::invalid_argument(fmt::format("{:?} is not a file name", fileName));
    return Path::Join(FolderPath(), fileName);
}

bool Exists(const std::string& fileName) { return Path::IsSafeName(fileName) && Files::Exists(PathOf(fileName)); }

void RemoveOlder(const std::string& productName, const std::string& currentFileName) {
    std::vector<std::string> paths =
        Files::FolderExists(FolderPath()) ? Files::List(FolderPath()) : std::vector<std::string>();
    std::ranges::copy(Files::List(App().PersistentDataPath()), std::back_inserter(paths));
    for (const std::string& path : paths) {
        const std::string name = Path::FileName(path);
        if (Contains(name, currentFileName) || !IsInstallerOf(productName, name)) continue;
        try {
            Files::Delete(path);
        } catch (const FileError& error) {
            Log::Info("Error deleting " + path + ": " + error.what());
        }
    }
}

void DeleteFailed(const std::string& fileName) {
    if (!Exists(fileName)) return;
    Log::Warning(fmt::format("The installer {:?} did not install, and is removed, to be downloaded again.", fileName));
    try {
        Files::Delete(PathOf(fileName));
    } catch (const FileError& error) {
        Log::Warning(error.what());
    }
}

} // namespace Zelvo::Hub::InstallerFiles
