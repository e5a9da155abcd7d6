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

} // namespace

std::string PathOf(const std::string& fileName) {
    if (!Path::IsSafeName(fileName)) throw std::invalid_argument(fmt::format("{:?} is not a file name", fileName));
    return Path::Join(App().PersistentDataPath(), fileName);
}

bool Exists(const std::string& fileName) { return Path::IsSafeName(fileName) && Files::Exists(PathOf(fileName)); }

void RemoveOlder(const std::string& productName, const std::string& currentFileName) {
    for (const std::string& path : Files::List(App().PersistentDataPath())) {
        const std::string name = Path::FileName(path);
        if (Contains(name, currentFileName) || !IsInstallerOf(productName, name)) continue;
        try {
            Files::Delete(path);
        } catch (const FileError& error) {
            Log::Info("Error deleting " + path + ": " + error.what());
        }
    }
}

} // namespace Zelvo::Hub::InstallerFiles
