#pragma once

#include "engine/Engine.h"

namespace Zelvo::Utils::ColorChange {

/// Blends the colour of one element to an entry of a palette, or to any colour. Every blend begins at the start colour,
/// and not at the colour shown. Disabling it freezes a blend.
class ColorChanger : public Component {
public:
    static void Describe(Type<ColorChanger>& type);

    /// An index outside the palette changes nothing.
    void ChangeToColor(int index, float duration);
    /// With a duration of 0 or less, it is shown and finished at once.
    void ChangeToColor(Color color, float duration);
    void ChangeStartColor(Color color) { startColor = color; }
    void ChangeSmoothValue(float value) { smoothValue = value; }
    /// To the palette's default entry, if it has that.
    void ResetStartColor();

    bool Finished() const { return _finished; }
    int CurrentIndex() const { return currentIndex; }

    SceneEvent<> onFinished;

protected:
    void OnCreate() override;
    void OnFrame() override;

    virtual void SetColor(Color color) = 0;
    /// A negative duration is `lerpTime`.
    virtual void SetLerp(Color color, float duration);
    /// Shows the blend as it stands.
    virtual void ChangeColor();

    bool _finished = false;

private:
    int defaultIndex = 0;
    std::vector<Color> colors;
    float lerpTime = 0.25f;
    float smoothValue = 0.5f; ///< The power to which the progress is raised: below 1 eases out.

    float currentLerpTime = 0; ///< What is left.
    float totalLerpTime = 0;
    int currentIndex = 0;
    Color startColor, endColor;
};

} // namespace Zelvo::Utils::ColorChange
