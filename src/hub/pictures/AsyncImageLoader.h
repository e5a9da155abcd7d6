#pragma once

#include "hub/pictures/SpritesDataObject.h"

namespace Zelvo::Hub {

/// Brings an application's pictures from the server into the cache, keeping them in "thumbnails/<application>/" of the
/// persistent folder (see PictureFolder). It must outlive its routines; stopping one gives up its request.
class AsyncImageLoader {
public:
    /// Gets none for a file that is not a picture.
    using SpriteCallback = std::function<void(Ref<Sprite>)>;

    explicit AsyncImageLoader(Ref<SpritesDataObject> spritesDataObject)
        : _spritesDataObject(spritesDataObject), _appStatusObject(spritesDataObject->appStatusObject) {}

    /// Empty when the application has no such picture.
    std::string GetImageUrl(const std::string& appName, SpriteType spriteType) const;

    /// Calls back with the picture on the device, if there is one, and then with the server's, if that has another
    /// size.
    Routine C_LoadSprite(std::string appName, SpriteType spriteType, SpriteCallback loadedCallback) const;
    /// For a tile whose own picture is neither on the device nor to be had: the platform's picture that is on the
    /// device, if any, which is shown and not kept as the tile's.
    Routine ShowPlatformPicture(std::string appName, SpriteCallback loadedCallback) const;
    /// Calls back with the picture that someone else is loading. Should they give up, it loads the picture itself.
    Routine WaitForLoading(std::string appName, SpriteType spriteType, SpriteCallback loadedCallback) const;

    /// Tells whether the file needs to be downloaded, which it does not when the server cannot be asked.
    static Routine CheckFileSize(std::string spriteUrl, std::string filePath, std::function<void(bool)> callback);
    /// Keeps the picture in the file, and calls back with it. A failure, an answer that is not a picture and one that
    /// cannot be kept are logged and leave the file as it was, without a call. At most a few are under way at once.
    static Routine DownloadTexture(std::string url, std::string filePath, SpriteCallback callback = {});
    /// A file that is not a picture is taken away.
    static Routine LoadTextureFromFile(std::string filePath, SpriteCallback callback);

private:
    Ref<SpritesDataObject> _spritesDataObject;
    Ref<AppStatusObject> _appStatusObject;
};

} // namespace Zelvo::Hub
