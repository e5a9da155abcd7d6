#include "services/storage/AndroidExternalStorageAccess.h"

#include "base/files/Files.h"
#include "base/files/Path.h"
#include "device/Device.h"
#include "engine/Engine.h"

namespace Zelvo::Utils {

std::string AndroidExternalStorageAccess::GetDownloadsSharedPath(std::string_view subfolderName) {
    std::string folder = Path::Join(App().GetDevice().GetStorage().DownloadsFolder(), subfolderName);
    try {
        Files::CreateFolder(folder);
    } catch (const UnfitFileError&) {
        // Whatever is then done below it fails on its own, as the link is not followed; the rest goes on.
        WarnPassedOver(folder);
    }
    return folder;
}

void AndroidExternalStorageAccess::WarnPassedOver(const std::string& link) {
    Log::Warning(fmt::format("Passed over folder: {}. It is a link, which is not followed.", link));
}

void AndroidExternalStorageAccess::WarnPassedOver(const Files::PassedOver& links) {
    for (const std::string& link : links) WarnPassedOver(link);
}

std::string AndroidExternalStorageAccess::GetFilePath(std::string_view fileName, std::string_view subfolderName) {
    return Path::Join(GetDownloadsSharedPath(subfolderName), fileName);
}

void AndroidExternalStorageAccess::WriteToDownloadsFolder(std::string_view filename, std::string_view content,
                                                          std::string_view subfolderName) {
    Files::Replace(GetFilePath(filename, subfolderName), content);
}

std::string AndroidExternalStorageAccess::ReadFromDownloadsFolder(std::string_view filename,
                                                                  std::string_view subfolderName) {
    return Files::ReadSharedText(GetFilePath(filename, subfolderName));
}

} // namespace Zelvo::Utils
