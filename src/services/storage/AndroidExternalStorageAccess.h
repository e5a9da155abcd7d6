#pragma once

#include <string>

namespace Zelvo::Utils {

/// The folders under the device's public Downloads folder, through which the hub and the simulations share files.
/// A failure reaches the caller, as FileError or DeviceError.
class AndroidExternalStorageAccess {
public:
    /// Creates the folder. The empty name gives the Downloads folder itself.
    static std::string GetDownloadsSharedPath(std::string_view subfolderName);
    static std::string GetFilePath(std::string_view fileName, std::string_view subfolderName);
    /// Replaces the file, and sweeps what earlier writes of it that were killed before their rename left beside it.
    static void WriteToDownloadsFolder(std::string_view filename, std::string_view content,
                                       std::string_view subfolderName);
    static std::string ReadFromDownloadsFolder(std::string_view filename, std::string_view subfolderName);
};

} // namespace Zelvo::Utils
