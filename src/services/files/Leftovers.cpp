#include "services/files/Leftovers.h"

#include "base/files/Files.h"
#include "base/files/FolderLock.h"
#include "base/files/Path.h"
#include "engine/Engine.h"

namespace Zelvo::Utils {

void DeleteLeftovers(const std::string& folder, std::string_view pattern) {
    const auto warn = [&](const FileError& error) {
        Log::Warning(fmt::format("Could not sweep {}: {}", folder, error.what()));
    };
    std::vector<std::string> paths;
    try {
        paths = Files::List(folder, "*.tmp");
    } catch (const FileError& error) {
        return warn(error);
    }
    for (const std::string& path : paths) {
        if (!Path::IsWriteTemporary(Path::FileName(path), pattern)) continue;
        try {
            Files::Delete(path);
            Log::Info("Deleted what a killed writer left: " + path);
        } catch (const FileError& error) {
            warn(error); // and the others are still swept
        }
    }
}

void SweepLeftovers(const std::string& folder, std::string_view pattern, std::chrono::milliseconds patience) {
    const FolderLock lock(folder, patience);
    if (!lock.IsBusy()) DeleteLeftovers(folder, pattern);
}

} // namespace Zelvo::Utils
