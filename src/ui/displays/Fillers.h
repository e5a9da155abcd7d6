#pragma once

// Bars and dials that show a number.

#include "engine/ui/controls/Slider.h"
#include "engine/ui/drawing/Image.h"
#include "state/variables/FloatVariable.h"

namespace Zelvo::Interfaces {

/// Eases the fill of its object's image towards a fraction.
class ProgressBar : public Component {
public:
    static void Describe(Type<ProgressBar>& type);

    void UpdatePercentage(float percentage);
    /// The form of a scene load's progress event.
    void UpdatePercentage(const std::string& /*sceneName*/, float percentage) { UpdatePercentage(percentage); }

protected:
    void OnCreate() override { progressImage = GetComponent<Image>(); }
    void OnFrame() override;

private:
    float movementSpeed = 1;
    float targetPercentage = 0;
    Ref<Image> progressImage;
    bool moving = false;
};

/// Maps a range of an input value onto a range of an output.
struct RangeRelation {
    static void Describe(Type<RangeRelation>& type);

    float minValue = 0, maxValue = 0, minAmount = 0, maxAmount = 0;
};

/// Shows each change of a variable, mapped through some ranges. Until the first it shows the first range's beginning.
class RangeFiller : public Component {
public:
    static void Describe(Type<RangeFiller>& type);

    /// By the first range that holds the value; the outer ends beyond all ranges, and 0 in a gap between two.
    float MapValue(float value) const;

protected:
    void OnEnable() override;
    void OnDisable() override { valueToDisplay->OnValueChanged.Remove(this, &RangeFiller::HandleValueChanged); }
    virtual float Output() const = 0;
    virtual void SetOutput(float amount) = 0;

    // Each kind stores these under names of its own.
    std::vector<RangeRelation> _ranges;
    SceneEvent<float> _onOutputChanged; ///< With the target, at once.
    bool _animates = false;

private:
    void HandleValueChanged();
    Routine AnimateTo(float target);

    Ref<FloatVariable> valueToDisplay;
    float animationSpeedValue = 0.5f; ///< The animation's length in seconds.
};

class RadialUIFiller : public RangeFiller {
public:
    static void Describe(Type<RadialUIFiller>& type);

    float MapValueToFill(float value) const { return MapValue(value); }
    SceneEvent<float>& OnFillAmountChanged() { return _onOutputChanged; }

private:
    float Output() const override { return radialImage->FillAmount(); }
    void SetOutput(float amount) override { radialImage->SetFillAmount(amount); }

    Ref<Image> radialImage;
};

class ScrollBarFiller : public RangeFiller {
public:
    static void Describe(Type<ScrollBarFiller>& type);

    float MapValueToScroll(float value) const { return MapValue(value); }
    SceneEvent<float>& OnScrollValueChanged() { return _onOutputChanged; }

private:
    float Output() const override { return scrollbar->Value(); }
    void SetOutput(float amount) override { scrollbar->SetValue(amount); }

    Ref<Scrollbar> scrollbar;
};

} // namespace Zelvo::Interfaces
