#pragma once

#include "engine/Engine.h"

namespace Zelvo::Engine {

/// Picks a number from a range.
class Slider : public Component {
public:
    static void Describe(Type<Slider>& type) {
        type.Field("minValue", &Slider::_minValue)
            .Field("maxValue", &Slider::_maxValue)
            .Field("value", &Slider::_value)
            .Field("OnValueChanged", &Slider::OnValueChanged)
            .Property("value", &Slider::Value, &Slider::SetValue)
            .Operation("SetValue", &Slider::SetValue);
    }

    float Value() const { return _value; }
    void SetValueWithoutNotify(float value) { _value = Clamp(value, _minValue, _maxValue); }
    void SetValue(float value) {
        const float before = _value;
        SetValueWithoutNotify(value);
        if (_value != before) OnValueChanged.Invoke(_value);
    }
    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    void SetMinValue(float value) { _minValue = value, SetValue(_value); }
    void SetMaxValue(float value) { _maxValue = value, SetValue(_value); }

    SceneEvent<float> OnValueChanged;

private:
    float _minValue = 0, _maxValue = 1, _value = 0;
};

} // namespace Zelvo::Engine
