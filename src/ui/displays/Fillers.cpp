#include "ui/displays/Fillers.h"

namespace Zelvo::Interfaces {

void ProgressBar::Describe(Type<ProgressBar>& type) {
    type.Field("movementSpeed", &ProgressBar::movementSpeed)
        .Field("targetPercentage", &ProgressBar::targetPercentage)
        .Operation("UpdatePercentage", Overload<float>(&ProgressBar::UpdatePercentage))
        .Operation("UpdatePercentage", Overload<const std::string&, float>(&ProgressBar::UpdatePercentage));
}

void ProgressBar::UpdatePercentage(float percentage) {
    targetPercentage = Clamp01(percentage);
    moving = true;
}

void ProgressBar::OnFrame() {
    if (!moving) return;
    const float fill = Lerp(progressImage->FillAmount(), targetPercentage, DeltaTime() * movementSpeed);
    moving = std::abs(fill - targetPercentage) > 0.01f;
    progressImage->SetFillAmount(moving ? fill : targetPercentage);
}

void RangeRelation::Describe(Type<RangeRelation>& type) {
    type.Field("minValue", &RangeRelation::minValue)
        .Field("maxValue", &RangeRelation::maxValue)
        .Field("minAmount", &RangeRelation::minAmount)
        .Field("maxAmount", &RangeRelation::maxAmount);
}

void RangeFiller::Describe(Type<RangeFiller>& type) {
    type.Field("valueToDisplay", &RangeFiller::valueToDisplay)
        .Field("animationSpeedValue", &RangeFiller::animationSpeedValue);
}

float RangeFiller::MapValue(float value) const {
    for (const RangeRelation& range : _ranges) {
        if (value < range.minValue || value > range.maxValue) continue;
        return Lerp(range.minAmount, range.maxAmount, InverseLerp(range.minValue, range.maxValue, value));
    }
    if (_ranges.empty()) return 0;
    if (value < _ranges.front().minValue) return _ranges.front().minAmount;
    return value > _ranges.back().maxValue ? _ranges.back().maxAmount : 0;
}

void RangeFiller::OnEnable() {
    if (!_ranges.empty()) SetOutput(_ranges.front().minAmount);
    valueToDisplay->OnValueChanged.Add(this, &RangeFiller::HandleValueChanged);
}

void RangeFiller::HandleValueChanged() {
    if (_ranges.empty()) return;
    const float target = MapValue(valueToDisplay->Value());
    if (_animates) {
        StopAllRoutines();
        StartRoutine(AnimateTo(target));
    } else {
        SetOutput(target);
    }
    _onOutputChanged.Invoke(target);
}

Routine RangeFiller::AnimateTo(float target) {
    const float start = Output();
    for (float elapsed = 0; elapsed < animationSpeedValue;) {
        elapsed += DeltaTime();
        SetOutput(Lerp(start, target, elapsed / animationSpeedValue));
        co_await NextFrame();
    }
    SetOutput(target);
}

void RadialUIFiller::Describe(Type<RadialUIFiller>& type) {
    type.Base<RangeFiller>()
        .Field("radialImage", &RadialUIFiller::radialImage)
        .Field("fillRanges", &RadialUIFiller::_ranges)
        .Field("OnFillAmountChanged", &RadialUIFiller::_onOutputChanged)
        .Field("animateFill", &RadialUIFiller::_animates);
}

void ScrollBarFiller::Describe(Type<ScrollBarFiller>& type) {
    type.Base<RangeFiller>()
        .Field("scrollbar", &ScrollBarFiller::scrollbar)
        .Field("scrollRanges", &ScrollBarFiller::_ranges)
        .Field("OnScrollValueChanged", &ScrollBarFiller::_onOutputChanged)
        .Field("animateScroll", &ScrollBarFiller::_animates);
}

} // namespace Zelvo::Interfaces
