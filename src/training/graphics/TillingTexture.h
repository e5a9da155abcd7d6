#pragma once

#include "engine/graphics/Renderer.h"
#include "state/variables/FloatVariable.h"

namespace Zelvo::Utils::Graphics {

/// Scrolls a texture of its object's renderer, at the speed in a variable.
class TillingTexture : public Component {
public:
    enum class AxisToApplyTilling { AxisX, AxisY, Both };

    static void Describe(Type<TillingTexture>& type);

protected:
    void OnCreate() override;
    void OnEnable() override { SetOffset(initialOffsetValue); }
    void OnFrame() override;

private:
    void SetOffset(Vector2 value);

    Ref<FloatVariable> scrollSpeed;
    Ref<Renderer> objectRenderer;
    bool isInverted = false;
    float texturesPerTile = 1;
    float sizeOfTile = 1;             ///< At 0, nothing scrolls.
    Vector2 initialOffsetValue{0, 0}; ///< Lasts only until the first frame.
    std::string texturePropertyName = "_BaseMap";
    AxisToApplyTilling axisToApply = AxisToApplyTilling::AxisX;
    bool isSharedMaterial = true;

    float speedConversionFactor = 1;
    float offset = 0;
};

} // namespace Zelvo::Utils::Graphics
