#pragma once

#include "base/files/Files.h"

#include <string>

namespace Zelvo::Utils {

/// The folders under the device's public Downloads folder, through which the hub and the simulations share files.
/// A failure reaches the caller, as FileError or DeviceError.
class AndroidExternalStorageAccess {
public:
    /// Creates the folder. The empty name gives the Downloads folder itself. A link in its place is not followed: it is
    /// named in a warning, and the path given all the same, so that each operation below it fails by itself.
    static std::string GetDownloadsSharedPath(std::string_view subfolderName);
    /// Warns that a link found where a folder was looked for, such as one that a listing passed over, is not followed.
    static void WarnPassedOver(const std::string& link);
    static void WarnPassedOver(const Files::PassedOver& links);
    static std::string GetFilePath(std::string_view fileName, std::string_view subfolderName);
    static void WriteToDownloadsFolder(std::string_view filename, std::string_view content,
                                       std::string_view subfolderName);
    static std::string ReadFromDownloadsFolder(std::string_view filename, std::string_view subfolderName);
};

} // namespace Zelvo::Utils
