#pragma once

#include "engine/ui/controls/Selectable.h"

namespace Zelvo::Engine {

/// A control whose handle is dragged along a track to pick a number: from left to right, or from the bottom up.
/// The track is the handle's parent rectangle, or else the control's own.
class RangeControl : public Selectable, public IDragHandler {
public:
    static void Describe(Type<RangeControl>& type);

    float Value() const { return _value; }
    /// Clamped to the range.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// From 0 to 1.
    float NormalizedValue() const { return InverseLerp(_minValue, _maxValue, _value); }
    void SetNormalizedValue(float fraction) { SetValue(Lerp(_minValue, _maxValue, fraction)); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    /// Only for a real change.
    SceneEvent<float> OnValueChanged;

protected:
    void OnEnable() override;
    virtual void ShowValue();
    /// The part of a track between two fractions of the way along it.
    Area Stretch(float from, float to) const;

    float _minValue = 0, _maxValue = 1;
    bool _wholeNumbers = false;
    float _handleLength = 0; ///< As a fraction of the track.

private:
    void OnKey(Key key, bool isRepeat) override;
    float FractionAt(Vector2 screenPosition) const;

    float _value = 0;
    bool _vertical = false;
    Ref<Rectangle> _handle;

    float _grip = 0; ///< How far along the handle it was taken.
};

/// Picks a number from a range. Its fill covers the way up to the value, and its handle is centred there.
class Slider : public RangeControl {
public:
    static void Describe(Type<Slider>& type);

    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    void SetMinValue(float value);
    void SetMaxValue(float value);

private:
    void ShowValue() override;

    Ref<Rectangle> _fill;
};

/// From 0 to 1, with a handle as long as the share of the content that shows.
class Scrollbar final : public RangeControl {
public:
    static void Describe(Type<Scrollbar>& type);

    Scrollbar() { _handleLength = 0.2f; }

    float Size() const { return _handleLength; }
    void SetSize(float size);
};

} // namespace Zelvo::Engine
