#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/ui/drawing/Image.h"
#include "training/graphics/ColorChanger.h"

namespace Zelvo::Utils::ColorChange {

/// Colours a UI image: the one on its own object, unless it is given another.
class ImageColorChanger : public ColorChanger {
public:
    static void Describe(Type<ImageColorChanger>& type) {
        type.Base<ColorChanger>().Field("targetImage", &ImageColorChanger::targetImage);
    }

protected:
    void OnCreate() override {
        if (!targetImage) targetImage = GetComponent<Image>();
        ColorChanger::OnCreate();
    }
    void SetColor(Color color) override { targetImage->SetColor(color); }

private:
    Ref<Image> targetImage;
};

/// Colours a sprite renderer: the one on its own object, unless it is given another.
class SpriteColorChanger : public ColorChanger {
public:
    static void Describe(Type<SpriteColorChanger>& type) {
        type.Base<ColorChanger>().Field("targetSprite", &SpriteColorChanger::targetSprite);
    }

protected:
    void OnCreate() override {
        if (!targetSprite) targetSprite = GetComponent<SpriteRenderer>();
        ColorChanger::OnCreate();
    }
    void SetColor(Color color) override { targetSprite->SetColor(color); }

private:
    Ref<SpriteRenderer> targetSprite;
};

} // namespace Zelvo::Utils::ColorChange
