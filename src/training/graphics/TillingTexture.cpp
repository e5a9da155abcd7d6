/*
 * Scrolls a texture by adding to one running offset each frame and writing it to the material.
 * OnCreate must come first: it finds the renderer that SetOffset uses and works out the speed
 * factor once, so later changes to the tile fields have no effect. OnEnable does not clear the
 * running offset, and scrolling picks up where it was.
 */
#include "training/graphics/TillingTexture.h"

namespace Zelvo::Utils::Graphics {

void TillingTexture::Describe(Type<TillingTexture>& type) {
    type.Field("scrollSpeed", &TillingTexture::scrollSpeed)
        .Field("isInverted", &TillingTexture::isInverted)
        .Field("texturesPerTile", &TillingTexture::texturesPerTile)
        .Field("sizeOfTile", &TillingTexture::sizeOfTile)
        .Field("initialOffsetValue", &TillingTexture::initialOffsetValue)
        .Field("texturePropertyName", &TillingTexture::texturePropertyName)
        .Field("axisToApply", &TillingTexture::axisToApply)
        .Field("isSharedMaterial", &TillingTexture::isSharedMaterial);
}

void TillingTexture::OnCreate() {
    objectRenderer = GetComponent<Renderer>();
    // The factor comes to texturesPerTile / sizeOfTile: 4 textures on a tile of size 2 give 1 /
    // 0.5 = 2, so a speed of 3 adds 6 to the offset each second.
    const float effectiveTillingOffset = sizeOfTile / texturesPerTile;
    speedConversionFactor = sizeOfTile != 0 ? 1 / effectiveTillingOffset : 0;
}

void TillingTexture::OnFrame() {
    offset += (isInverted ? -scrollSpeed->Value() : scrollSpeed->Value()) * DeltaTime() * speedConversionFactor;
    // The comparisons turn into 1 or 0: AxisX gives (1, 0), AxisY (0, 1) and Both (1, 1).
    SetOffset(Vector2(axisToApply != AxisToApplyTilling::AxisY, axisToApply != AxisToApplyTilling::AxisX) * offset);
}

void TillingTexture::SetOffset(Vector2 value) {
    const Ref<Material> material = isSharedMaterial ? objectRenderer->SharedMaterial() : objectRenderer->GetMaterial();
    material->SetTextureOffset(texturePropertyName, value);
}

} // namespace Zelvo::Utils::Graphics
