/*
 * Runs a timed blend towards an end colour, which subclasses apply through SetColor. ChangeToColor
 * either shows the colour at once or starts a countdown; OnFrame then shows the blend until the
 * time is used up, sets the exact end colour and raises onFinished.
 */
#include "training/graphics/ColorChanger.h"

#include "base/ItemAt.h"

namespace Zelvo::Utils::ColorChange {

void ColorChanger::Describe(Type<ColorChanger>& type) {
    type.Field("defaultIndex", &ColorChanger::defaultIndex)
        .Field("colors", &ColorChanger::colors)
        .Field("lerpTime", &ColorChanger::lerpTime)
        .Field("smoothValue", &ColorChanger::smoothValue)
        .Field("onFinished", &ColorChanger::onFinished)
        .Property("Finished", &ColorChanger::Finished)
        .Property("CurrentIndex", &ColorChanger::CurrentIndex)
        .Operation("ChangeToColor", Overload<int, float>(&ColorChanger::ChangeToColor))
        .Operation("ChangeToColor", Overload<Color, float>(&ColorChanger::ChangeToColor))
        .Operation("ChangeStartColor", &ColorChanger::ChangeStartColor)
        .Operation("ChangeSmoothValue", &ColorChanger::ChangeSmoothValue)
        .Operation("ResetStartColor", &ColorChanger::ResetStartColor);
}

void ColorChanger::OnCreate() {
    _finished = true;
    // The negative duration shows the default colour without a blend, and raises onFinished too.
    // SetColor is called from here, so a subclass must have its target before it calls this
    // method.
    ChangeToColor(defaultIndex, -1);
    ResetStartColor();
}

void ColorChanger::OnFrame() {
    if (_finished) return;
    currentLerpTime -= DeltaTime();
    if (currentLerpTime > 0) return ChangeColor();
    // Set before onFinished is raised, so that a handler can start the next blend without having
    // it marked as finished.
    _finished = true;
    SetColor(endColor);
    currentLerpTime = lerpTime;
    onFinished.Invoke();
}

void ColorChanger::ChangeToColor(int index, float duration) {
    const Color* color = ItemAt(colors, index);
    if (!color) return;
    // Changes with palette entries alone; a colour passed directly leaves the last index in place.
    currentIndex = index;
    ChangeToColor(*color, duration);
}

void ColorChanger::ChangeToColor(Color color, float duration) {
    _finished = !(duration > 0);
    if (!_finished) return SetLerp(color, duration);
    SetColor(color);
    onFinished.Invoke();
}

void ColorChanger::ResetStartColor() {
    if (const Color* color = ItemAt(colors, defaultIndex)) startColor = *color;
}

void ColorChanger::SetLerp(Color color, float duration) {
    currentLerpTime = totalLerpTime = duration < 0 ? lerpTime : duration;
    endColor = color;
}

void ColorChanger::ChangeColor() {
    // OnFrame gets here only with time left, so the progress stays below 1. With 0.75 of 1 second
    // left it is 0.25, and a smoothValue of 0.5 raises that to 0.5: halfway after a quarter of the
    // time.
    const float percent = (totalLerpTime - currentLerpTime) / totalLerpTime;
    SetColor(Lerp(startColor, endColor, std::pow(percent, smoothValue)));
}

} // namespace Zelvo::Utils::ColorChange
