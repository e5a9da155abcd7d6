#include "hub/pictures/AsyncImageLoader.h"

#include "base/ItemAt.h"
#include "base/ScopeExit.h"
#include "base/files/Files.h"
#include "base/files/Path.h"
#include "engine/net/Url.h"
#include "engine/net/WebRequest.h"
#include "hub/pictures/PictureFolder.h"
#include "services/http/HttpClientBuilder.h"
#include "services/http/Limits.h"
#include "services/http/Secrets.h"

namespace Zelvo::Hub {
namespace {

constexpr double PollSeconds = 0.05;
/// As long as the catalogue's own request may take.
constexpr int TimeOutSeconds = Utils::HttpClientBuilder::DefaultTimeOut / 1000;

/// The pictures being downloaded, each held whole in memory: a library of many simulations asks for all of theirs at
/// once.
struct PictureDownloads {
    static constexpr int MostAtOnce = 4;
    std::shared_ptr<int> running = std::make_shared<int>(0);
};

/// Where a picture is kept, once it is seen to be one. The address and both names are the server's, so it is empty for
/// an address that is not http or https, or a name that is not safe.
std::string PrepareLocalFile(const std::string& appName, const std::string& url) {
    if (!Url::Parse(url)) {
        Log::Warning(fmt::format("Picture refused: {:?} of {:?} is not an http or https address",
                                 Utils::MaskSecrets(url), appName));
        return "";
    }
    const std::string fileName = PictureFolder::FileNameOf(url);
    if (!Path::IsSafeName(appName) || !Path::IsSafeName(fileName)) {
        Log::Warning(fmt::format("Picture refused: {:?} of {:?} is not a file name", fileName, appName));
        return "";
    }
    return Path::Join(PictureFolder::Root(), appName, fileName);
}

bool Succeeded(const WebRequest& request) { return request.GetResult() == WebRequest::Result::Success; }

Ref<Sprite> SpriteOf(const std::string& filePath, Bitmap bitmap) {
    return Sprite::Create(CreateAsset<Texture>(Path::FileName(filePath), std::move(bitmap)));
}

} // namespace

std::string AsyncImageLoader::GetImageUrl(const std::string& appName, SpriteType spriteType) const {
    const Ref<AppInfoDataObject> catalogue = _appStatusObject->appInfoDataObject;
    if (spriteType == SpriteType::Platform) return catalogue->GetThumbnailUrl(appName);
    if (spriteType == SpriteType::Library) return catalogue->GetLibraryImageUrl(appName);
    if (spriteType > SpriteType::Image6) return "";
    const auto urls = catalogue->GetSimulationImageUrls(appName);
    return urls ? ItemOrEmpty(*urls, static_cast<int>(spriteType) - static_cast<int>(SpriteType::Image1)) : "";
}

Routine AsyncImageLoader::C_LoadSprite(std::string appName, SpriteType spriteType,
                                       SpriteCallback loadedCallback) const {
    _spritesDataObject->SetSpriteLoadingState(appName, spriteType, true);
    std::string url;
    try {
        url = GetImageUrl(appName, spriteType);
    } catch (const JsonError& error) {
        Log::Warning(fmt::format("Picture refused: the pictures of {:?} cannot be read: {}", appName, error.what()));
        co_return;
    }
    const std::string file = url.empty() ? "" : PrepareLocalFile(appName, url);
    if (file.empty()) co_return;

    const auto show = [&](Ref<Sprite> sprite) {
        _spritesDataObject->OnLoadedAddToLibrary(appName, sprite, spriteType);
        loadedCallback(sprite);
    };
    const auto showLocalFile = [&] {
        Log::Info("Local image exists. Try to load from local");
        return LoadTextureFromFile(file, show);
    };
    if (Files::Exists(file)) co_await showLocalFile();

    bool needsDownload = true;
    if (Files::Exists(file)) {
        Log::Info("Local image exists. Check if need to update from remote");
        co_await CheckFileSize(url, file, [&](bool differs) { needsDownload = differs; });
    }
    Log::Info("Need to download new image: " + ToText(needsDownload));
    if (!needsDownload) co_return;

    Ref<Sprite> downloaded;
    co_await DownloadTexture(url, file, [&](Ref<Sprite> sprite) { downloaded = sprite; });
    if (downloaded) {
        // What the file now holds, decoded already.
        Log::Info("Local image exists. Try to load from local");
        show(downloaded);
    } else if (Files::Exists(file)) {
        co_await showLocalFile();
    } else if (spriteType == SpriteType::Library) {
        co_await ShowPlatformPicture(appName, loadedCallback);
    }
}

Routine AsyncImageLoader::ShowPlatformPicture(std::string appName, SpriteCallback loadedCallback) const {
    std::string url;
    try {
        url = GetImageUrl(appName, SpriteType::Platform);
    } catch (const JsonError&) {
        co_return; // said when that picture was asked for
    }
    const std::string file = url.empty() ? "" : PrepareLocalFile(appName, url);
    if (file.empty() || !Files::Exists(file)) co_return;
    co_await LoadTextureFromFile(file, [&](Ref<Sprite> sprite) {
        if (sprite) loadedCallback(sprite);
    });
}

Routine AsyncImageLoader::WaitForLoading(std::string appName, SpriteType spriteType,
                                         SpriteCallback loadedCallback) const {
    const auto cached = [&] { return _spritesDataObject->GetSprite(appName, spriteType); };
    while (!cached() && _spritesDataObject->IsLoading(appName, spriteType)) co_await RealSeconds(PollSeconds);
    if (cached()) {
        loadedCallback(cached());
    } else {
        co_await C_LoadSprite(appName, spriteType, loadedCallback);
    }
}

Routine AsyncImageLoader::CheckFileSize(std::string spriteUrl, std::string filePath,
                                        std::function<void(bool)> callback) {
    WebRequest request(spriteUrl, "HEAD", Utils::Limits::PictureBytes());
    request.SetTimeout(TimeOutSeconds);
    co_await request.Send();
    if (!Succeeded(request)) {
        Log::Info("Error While Getting Length: " + request.Error());
        callback(false);
    } else if (const std::optional<std::int64_t> remote = request.Response().ContentLength()) {
        const std::int64_t local = Files::Exists(filePath) ? Files::Size(filePath) : -1;
        Log::Info(fmt::format("{}: localSize={} remoteSize={}", Path::FileName(filePath), local, *remote));
        callback(*remote <= 0 || *remote != local);
    } else {
        callback(true);
    }
}

Routine AsyncImageLoader::DownloadTexture(std::string url, std::string filePath, SpriteCallback callback) {
    const std::shared_ptr<int> running = App().Shared<PictureDownloads>().running;
    while (*running >= PictureDownloads::MostAtOnce) co_await RealSeconds(PollSeconds);
    ++*running;
    const ScopeExit done([running] { --*running; });

    WebRequest request(url, "GET", Utils::Limits::PictureBytes());
    request.SetTimeout(TimeOutSeconds);
    co_await request.Send();
    if (!Succeeded(request)) {
        Log::Error(request.Error());
        co_return;
    }
    // Decoded first, so that nothing but a picture is ever kept.
    std::optional<Bitmap> bitmap = co_await OnWorker(
        [filePath, bytes = request.Response().body, side = Utils::Limits::PictureSide()]() -> std::optional<Bitmap> {
            std::optional<Bitmap> decoded = Bitmap::Decode(bytes, side);
            if (!decoded) Log::Error(fmt::format("Picture refused: {:?} is not a picture", Path::FileName(filePath)));
            if (!decoded || !PictureFolder::Keep(filePath, bytes)) return std::nullopt;
            return decoded;
        });
    if (bitmap && callback) callback(SpriteOf(filePath, std::move(*bitmap)));
}

Routine AsyncImageLoader::LoadTextureFromFile(std::string filePath, SpriteCallback callback) {
    std::optional<Bitmap> bitmap;
    try {
        bitmap =
            co_await OnWorker([filePath, side = Utils::Limits::PictureSide(), most = Utils::Limits::PictureBytes()] {
                std::optional<Bitmap> decoded;
                try {
                    decoded = Bitmap::Decode(Files::ReadBytes(filePath, most), side);
                } catch (const UnfitFileError&) { // NOLINT(bugprone-empty-catch): larger than a picture may be
                }
                // Only a picture is kept: what is not one is fetched again.
                if (!decoded) Files::Delete(filePath);
                return decoded;
            });
        if (!bitmap) Log::Error(filePath + " is not a picture");
    } catch (const FileError& error) {
        Log::Error(error.what());
    }
    if (!bitmap) {
        callback(nullptr);
        co_return;
    }
    co_await NextFrame();
    callback(SpriteOf(filePath, std::move(*bitmap)));
}

} // namespace Zelvo::Hub
