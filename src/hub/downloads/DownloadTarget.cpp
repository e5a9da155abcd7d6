#include "hub/downloads/DownloadTarget.h"

#include "base/files/Files.h"
#include "base/files/Path.h"

namespace ZelvoLauncher::Utils {

std::optional<DownloadTarget> DownloadTarget::In(const std::string& folder, const std::string& fileName) {
    if (Path::IsSafeName(fileName)) {
        return DownloadTarget{Path::Join(folder, "tmp_" + fileName), Path::Join(folder, fileName)};
    }
    Log::Warning(fmt::format("Download refused: {:?} is not a file name", fileName));
    return std::nullopt;
}

std::string DownloadTarget::PathIfPresent() const { return Files::Exists(filePath) ? filePath : ""; }

void DownloadTarget::LogTransfer(bool succeeded) const {
    Log::Info(fmt::format("File {} successfully downloaded: {}", filePath, ToText(succeeded)));
}

void DownloadTarget::SkipTransfer() const {
    Log::Info("File " + filePath + " don't downloaded because hasn't changes");
    try {
        Files::Delete(tmpPath);
    } catch (const FileError& error) {
        Log::Warning(error.what());
    }
}

} // namespace ZelvoLauncher::Utils
