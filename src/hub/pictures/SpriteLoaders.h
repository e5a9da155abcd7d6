#pragma once

#include "engine/ui/drawing/Image.h"
#include "hub/pictures/AsyncImageLoader.h"

namespace Zelvo::Hub {

/// A widget that shows one picture of an application: from the cache, from another widget's load, or from its own.
class AppPictureWidget : public Component {
public:
    static void Describe(Type<AppPictureWidget>& type);

protected:
    void OnDisable() override;

    void LoadPictureOf(const std::string& appName);
    /// Never none. A newer picture may follow.
    virtual void Show(Ref<Sprite> sprite) = 0;

private:
    SpriteType spriteType = SpriteType::Platform;
    Ref<SpritesDataObject> spriteDataObject;

    std::optional<AsyncImageLoader> asyncImageLoader;
    OptionalText _shownAppName;
};

/// Shows a picture of the simulation screen's application, in the Image on its own object. The application is read when
/// it is enabled; until the picture comes, the image shows its own sprite.
class SpriteLoader : public AppPictureWidget {
public:
    static void Describe(Type<SpriteLoader>& type);

    SceneEvent<Ref<Sprite>> OnSpriteLoaded;

protected:
    void OnCreate() override { _imageComp = GetComponent<Image>(); }
    void OnEnable() override;

private:
    void Show(Ref<Sprite> sprite) override;

    Ref<StringVariable> simulationApp; ///< The application's name.

    Ref<Image> _imageComp;
};

/// Shows a picture on an AppButton, which is on the same object and tells it the application.
class AppButtonSpriteLoader : public AppPictureWidget {
public:
    static void Describe(Type<AppButtonSpriteLoader>& type);

    /// The load begins with the next frame.
    void Init(std::string appName) { _appName = std::move(appName); }

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    void Show(Ref<Sprite> sprite) override { imageComp->SetOverrideSprite(sprite); }

    Ref<Image> imageComp;

    std::string _appName;
    bool _isLoading = false;
};

} // namespace Zelvo::Hub
