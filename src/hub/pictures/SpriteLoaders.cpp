#include "hub/pictures/SpriteLoaders.h"

namespace Zelvo::Hub {

void AppPictureWidget::Describe(Type<AppPictureWidget>& type) {
    type.Field("spriteType", &AppPictureWidget::spriteType)
        .Field("spriteDataObject", &AppPictureWidget::spriteDataObject);
}

void AppPictureWidget::OnDisable() {
    StopAllRoutines();
    const OptionalText appName = std::exchange(_shownAppName, {});
    if (appName && spriteDataObject) spriteDataObject->SetSpriteLoadingState(*appName, spriteType, false);
}

void AppPictureWidget::LoadPictureOf(const std::string& appName) {
    asyncImageLoader.emplace(spriteDataObject);
    _shownAppName = appName;

    const auto show = [this](Ref<Sprite> sprite) {
        if (sprite) Show(sprite);
    };
    const auto fetch = [this, appName, show](Ref<Sprite> cached, bool isAlreadyLoading) {
        if (cached) {
            Show(cached);
        } else if (isAlreadyLoading) {
            StartRoutine(asyncImageLoader->WaitForLoading(appName, spriteType, show));
        } else {
            StartRoutine(asyncImageLoader->C_LoadSprite(appName, spriteType, show));
        }
    };
    StartRoutine(spriteDataObject->C_GetPreviouslyLoadedSprite(appName, spriteType, fetch));
}

void SpriteLoader::Describe(Type<SpriteLoader>& type) {
    type.Base<AppPictureWidget>()
        .Field("simulationApp", &SpriteLoader::simulationApp)
        .Field("OnSpriteLoaded", &SpriteLoader::OnSpriteLoaded);
}

void SpriteLoader::OnEnable() {
    _imageComp->SetOverrideSprite(nullptr);
    LoadPictureOf(simulationApp->Text());
}

void SpriteLoader::Show(Ref<Sprite> sprite) {
    _imageComp->SetOverrideSprite(sprite);
    OnSpriteLoaded.Invoke(sprite);
}

void AppButtonSpriteLoader::Describe(Type<AppButtonSpriteLoader>& type) {
    type.Base<AppPictureWidget>()
        .Field("imageComp", &AppButtonSpriteLoader::imageComp)
        .Operation("Init", &AppButtonSpriteLoader::Init);
}

void AppButtonSpriteLoader::OnEnable() {
    if (_appName.empty()) return;
    _isLoading = true;
    LoadPictureOf(_appName);
}

void AppButtonSpriteLoader::OnFrame() {
    if (!_isLoading) OnEnable();
}

} // namespace Zelvo::Hub
