#include "hub/pictures/SpritesDataObject.h"

#include "hub/pictures/PictureFolder.h"

namespace Zelvo::Hub {

Ref<Sprite> AppSprites::GetSprite(SpriteType type) const {
    const SpriteLoadingState* state = GetSpriteLoadingState(type);
    return state ? state->sprite : nullptr;
}

const SpriteLoadingState* AppSprites::GetSpriteLoadingState(SpriteType type) const {
    const auto found = std::ranges::find(Sprites, type, &SpriteLoadingState::spriteType);
    return found == Sprites.end() ? nullptr : &*found;
}

SpriteLoadingState& AppSprites::CreateSpriteLoadingState(SpriteType type) {
    const auto found = std::ranges::find(Sprites, type, &SpriteLoadingState::spriteType);
    return found == Sprites.end() ? Sprites.emplace_back(SpriteLoadingState{.spriteType = type}) : *found;
}

void SpritesDataObject::Describe(Type<SpritesDataObject>& type) {
    type.Field("appStatusObject", &SpritesDataObject::appStatusObject).Operation("Clear", &SpritesDataObject::Clear);
}

Routine SpritesDataObject::C_GetPreviouslyLoadedSprite(std::string appName, SpriteType spriteType,
                                                       CachedCallback loadedCallback) {
    const Ref<Sprite> sprite = RecordOf(appName).GetSprite(spriteType);
    loadedCallback(sprite, !sprite && IsLoading(appName, spriteType));
    co_await NextFrame();
}

Ref<Sprite> SpritesDataObject::GetSprite(const std::string& appName, SpriteType spriteType) const {
    const AppSprites* record = AppSpritesList.Find(appName);
    return record ? record->GetSprite(spriteType) : nullptr;
}

bool SpritesDataObject::IsLoading(const std::string& appName, SpriteType spriteType) const {
    const AppSprites* record = AppSpritesList.Find(appName);
    const SpriteLoadingState* state = record ? record->GetSpriteLoadingState(spriteType) : nullptr;
    return state && state->isLoading;
}

void SpritesDataObject::SetSpriteLoadingState(const std::string& appName, SpriteType spriteType, bool toState) {
    RecordOf(appName).CreateSpriteLoadingState(spriteType).isLoading = toState;
}

void SpritesDataObject::OnLoadedAddToLibrary(const std::string& appName, Ref<Sprite> sprite, SpriteType spriteType) {
    RecordOf(appName).CreateSpriteLoadingState(spriteType).sprite = sprite;
}

void SpritesDataObject::OnEnable() {
    AppInfoDataObject::OnProductsLoaded().Add(this, &SpritesDataObject::ForgetUnnamedPictures);
}

void SpritesDataObject::OnDisable() {
    AppInfoDataObject::OnProductsLoaded().Remove(this, &SpritesDataObject::ForgetUnnamedPictures);
}

void SpritesDataObject::ForgetUnnamedPictures() {
    if (!appStatusObject || !appStatusObject->appInfoDataObject) return;
    const Ref<AppInfoDataObject> catalogue = appStatusObject->appInfoDataObject;
    PictureFolder::Named named;
    for (const AppInfo& entry : *catalogue->AppInfoData()) {
        std::set<std::string>& files = named[entry.AppName];
        try {
            const std::optional<ImageModel> images = catalogue->GetImages(entry.AppName);
            if (!images) continue;
            for (const auto& [key, path] : images->Images) files.insert(PictureFolder::FileNameOf(images->UrlOf(key)));
        } catch (const JsonError&) { // NOLINT(bugprone-empty-catch): none of its pictures can be shown
        }
    }
    App().Workers().Post([named = std::move(named)] { PictureFolder::KeepOnly(named); });
}

AppSprites& SpritesDataObject::RecordOf(const std::string& appName) {
    AppSprites& record = AppSpritesList[appName];
    record.AppName = appName;
    return record;
}

} // namespace Zelvo::Hub
