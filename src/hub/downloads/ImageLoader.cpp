#include "hub/downloads/ImageLoader.h"

#include "base/files/Files.h"
#include "base/files/Path.h"
#include "base/text/Encoding.h"
#include "engine/net/WebClient.h"
#include "hub/downloads/DownloadTarget.h"
#include "hub/downloads/FileLoader.h"
#include "hub/settings/Console.h"
#include "services/http/Limits.h"

namespace ZelvoLauncher::Utils {

Async<std::string> ImageLoader::LoadImage(std::string url, std::string path, std::string fileName) {
    const std::optional<DownloadTarget> target = DownloadTarget::In(path, fileName);
    if (!target) co_return "";

    bool hasChanged = false;
    try {
        hasChanged = co_await FileLoader::IsRemoteSizeDifferentFromLocal(url, target->filePath, fileName);
    } catch (const std::exception&) {
        co_return target->PathIfPresent();
    }
    if (hasChanged) {
        target->LogTransfer(co_await DownloadImage(url, target->tmpPath, target->filePath));
    } else {
        target->SkipTransfer();
    }
    co_return target->PathIfPresent();
}

Async<bool> ImageLoader::DownloadImage(std::string url, std::string tmpPath, std::string filePath) {
    try {
        co_await WebClient().DownloadFile({.url = EscapeUri(url),
                                           .path = filePath,
                                           .temporaryPath = tmpPath,
                                           .largestBytes = Zelvo::Utils::Limits::PictureBytes(),
                                           .spareBytes = Zelvo::Utils::Limits::SpareDiskBytes()});
        Log::Info("Image download completed successfully");
        co_return true;
    } catch (const std::exception& error) {
        Log::Info(fmt::format("Image download failed: {}", error.what()));
        WriteToConsole(error.what());
        co_return false;
    }
}

Async<std::int64_t> ImageLoader::GetRemoteFileSize(std::string url) {
    return FileLoader::GetRemoteFileSize(std::move(url));
}

Ref<Texture> ImageLoader::LoadImageFromDisk(const std::string& fileName, const std::string& path) {
    const std::string file = Path::Join(path, fileName);
    return Files::Exists(file) ? Texture::FromBytes(Files::ReadBytes(file), fileName) : nullptr;
}

} // namespace ZelvoLauncher::Utils
