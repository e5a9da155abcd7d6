/*
 * Keeps a number within a range and shows it as the place of a handle on a track. Every change of
 * the value passes through SetValueWithoutNotify, which rounds, clamps and calls the virtual
 * ShowValue. Dragging runs the other way: a screen position becomes a fraction of the track, then
 * a value.
 */
#include "engine/ui/controls/Slider.h"

namespace Zelvo::Engine {

void RangeControl::Describe(Type<RangeControl>& type) {
    type.Base<Selectable>()
        .Field("value", &RangeControl::_value)
        .Field("vertical", &RangeControl::_vertical)
        .Field("handle", &RangeControl::_handle)
        .Field("OnValueChanged", &RangeControl::OnValueChanged)
        .Property("value", &RangeControl::Value, &RangeControl::SetValue)
        .Operation("SetValue", &RangeControl::SetValue)
        .Operation("SetValueWithoutNotify", &RangeControl::SetValueWithoutNotify)
        .Operation("SetNormalizedValue", &RangeControl::SetNormalizedValue);
}

void RangeControl::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compares after rounding and clamping, so setting 5 on a range of 0 to 1 that is already at 1
    // raises nothing.
    if (_value != before) OnValueChanged.Invoke(_value);
}

void RangeControl::SetValueWithoutNotify(float value) {
    // A NaN leaves the old value in place. Clamping comes after rounding, so the result stays in
    // range even if a limit isn't whole.
    if (!std::isnan(value)) _value = Clamp(_wholeNumbers ? std::nearbyint(value) : value, _minValue, _maxValue);
    ShowValue();
}

void RangeControl::OnEnable() {
    Selectable::OnEnable();
    // Brings a value that was written straight to the field into range, without an event.
    SetValueWithoutNotify(_value);
}

void RangeControl::ShowValue() {
    // The handle's start travels only the part of the track it doesn't fill: at 0.5 with a length
    // of 0.2 it covers 0.4 to 0.6.
    const float start = NormalizedValue() * (1 - _handleLength);
    if (_handle) _handle->SetRegion(Stretch(start, start + _handleLength));
}

Area RangeControl::Stretch(float from, float to) const {
    // Screen y grows downward, so a vertical stretch from 0 to 0.25 becomes y 0.75 to 1, the
    // bottom quarter.
    return _vertical ? Area::Between({0, 1 - to}, {1, 1 - from}) : Area::Between({from, 0}, {to, 1});
}

float RangeControl::FractionAt(Vector2 screenPosition) const {
    Rectangle& track = _handle && _handle->Parent() ? *_handle->Parent() : GetRectangle();
    // Not clamped: a pointer beyond the track gives less than 0 or more than 1, and SetValue
    // limits the outcome.
    const Vector2 fraction = track.GetView().toScreen.Unapply(screenPosition) / track.Size();
    return _vertical ? 1 - fraction.y : fraction.x;
}

void RangeControl::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    const float alongHandle = FractionAt(event.position) - NormalizedValue() * (1 - _handleLength);
    // Taken on the handle, it keeps its place under the pointer: for a handle at 0.4 to 0.6, a
    // press at 0.45 gives a grip of 0.05 and the value stays 0.5. Pressed elsewhere, the handle is
    // centred on the pointer as far as the track allows.
    _grip = alongHandle >= 0 && alongHandle <= _handleLength ? alongHandle : _handleLength / 2;
    OnDrag(event);
}

void RangeControl::OnDrag(const PointerEvent& event) {
    // A handle as long as the track has nowhere to go, and the division would be by zero.
    if (CanInteract() && _handleLength < 1)
        SetNormalizedValue((FractionAt(event.position) - _grip) / (1 - _handleLength));
}

void RangeControl::OnKey(Key key, bool) {
    const float step = _wholeNumbers ? 1 : (_maxValue - _minValue) / 10;
    if (key == Key::RightArrow || key == Key::UpArrow) SetValue(_value + step);
    if (key == Key::LeftArrow || key == Key::DownArrow) SetValue(_value - step);
}

void Slider::Describe(Type<Slider>& type) {
    type.Base<RangeControl>()
        .Field("minValue", &Slider::_minValue)
        .Field("maxValue", &Slider::_maxValue)
        .Field("wholeNumbers", &Slider::_wholeNumbers)
        .Field("fill", &Slider::_fill)
        .Operation("SetMinValue", &Slider::SetMinValue)
        .Operation("SetMaxValue", &Slider::SetMaxValue);
}

void Slider::SetMinValue(float value) {
    _minValue = value;
    // Even a value that stays the same must be shown again, since its fraction of the range has
    // changed.
    SetValue(Value());
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    SetValue(Value());
}

void Slider::ShowValue() {
    RangeControl::ShowValue();
    if (_fill) _fill->SetRegion(Stretch(0, NormalizedValue()));
}

void Scrollbar::Describe(Type<Scrollbar>& type) {
    type.Base<RangeControl>().Field("size", &Scrollbar::_handleLength).Operation("SetSize", &Scrollbar::SetSize);
}

void Scrollbar::SetSize(float size) {
    _handleLength = Clamp01(size);
    // The handle's start depends on its length, so it is placed anew. The value stays and no event
    // is raised.
    ShowValue();
}

} // namespace Zelvo::Engine
