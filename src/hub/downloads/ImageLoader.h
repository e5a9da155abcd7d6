#pragma once

#include "engine/graphics/Texture.h"
#include "hub/Namespaces.h"

namespace ZelvoLauncher::Utils {

/// What FileLoader does, for pictures: without progress, time limit or cancellation, and with a decoder.
class ImageLoader {
public:
    /// Gives the file's path if it exists afterwards, and else the empty text.
    static Async<std::string> LoadImage(std::string url, std::string path, std::string fileName);
    /// `url` is not yet escaped.
    static Async<bool> DownloadImage(std::string url, std::string tmpPath, std::string filePath);
    /// -1 when the server does not say. Fails with HttpError.
    static Async<std::int64_t> GetRemoteFileSize(std::string url);
    /// None for a file that is missing, or is not a picture.
    static Ref<Texture> LoadImageFromDisk(const std::string& fileName, const std::string& path);
};

} // namespace ZelvoLauncher::Utils
