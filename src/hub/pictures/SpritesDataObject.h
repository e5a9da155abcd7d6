#pragma once

#include "engine/graphics/Sprite.h"
#include "hub/status/AppStatusObject.h"

namespace Zelvo::Hub {

/// Which of an application's pictures: its thumbnail, its library picture, or one of its screen's, in catalogue order.
enum class SpriteType { Platform, Library, Image1, Image2, Image3, Image4, Image5, Image6 };

/// One picture of an application.
struct SpriteLoadingState {
    bool isLoading = true; ///< From the start of a load until a widget that shows the picture is disabled.
    SpriteType spriteType{};
    Ref<Sprite> sprite;
};

/// The pictures of one application, at most one of each type.
struct AppSprites {
    Ref<Sprite> GetSprite(SpriteType type) const;
    /// Null when there is none.
    const SpriteLoadingState* GetSpriteLoadingState(SpriteType type) const;
    /// Gives the one that there is, if any.
    SpriteLoadingState& CreateSpriteLoadingState(SpriteType type);

    std::string AppName;
    std::vector<SpriteLoadingState> Sprites;
};

/// The pictures that have been decoded in this run. All widgets should share one, so that each is loaded once. Each
/// time a catalogue is loaded, the pictures kept on the device that it does not name are taken away.
class SpritesDataObject : public Asset {
public:
    using CachedCallback = std::function<void(Ref<Sprite> sprite, bool isAlreadyLoading)>;

    static void Describe(Type<SpritesDataObject>& type);

    /// Calls back at once, and ends a frame later. A picture that is there does not count as loading.
    Routine C_GetPreviouslyLoadedSprite(std::string appName, SpriteType spriteType, CachedCallback loadedCallback);
    Ref<Sprite> GetSprite(const std::string& appName, SpriteType spriteType) const;
    bool IsLoading(const std::string& appName, SpriteType spriteType) const;
    void SetSpriteLoadingState(const std::string& appName, SpriteType spriteType, bool toState);
    void OnLoadedAddToLibrary(const std::string& appName, Ref<Sprite> sprite, SpriteType spriteType);
    void Clear() { AppSpritesList.Clear(); }

    Ref<AppStatusObject> appStatusObject; ///< Its catalogue has the addresses.

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ForgetUnnamedPictures();

    AppSprites& RecordOf(const std::string& appName);

    OrderedMap<std::string, AppSprites> AppSpritesList;
};

} // namespace Zelvo::Hub
