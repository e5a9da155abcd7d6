/*
 * Draws a row of three buttons with the current time scale below, and carries out a click during
 * the drawing itself. _isActive governs the panel alone; the operations named in Describe work
 * without it.
 */
#include "training/debugging/TimeScaleControl.h"

#include "engine/ui/Gui.h"

namespace Zelvo::Utils::Debugging {

void TimeScaleControl::Describe(Type<TimeScaleControl>& type) {
    type.Field("_isActive", &TimeScaleControl::_isActive)
        .Operation("SpeedUp", &TimeScaleControl::SpeedUp)
        .Operation("SlowDown", &TimeScaleControl::SlowDown)
        .Operation("NormalTime", &TimeScaleControl::NormalTime);
}

void TimeScaleControl::OnGui() {
    if (!_isActive.Value()) return;
    Gui& gui = Gui::Current();
    gui.buttonStyle.fontSize = 18;
    gui.labelStyle.bold = true;
    gui.labelStyle.fontSize = 30;

    const Vector2 buttonSize(150, 70);
    gui.Space(300);
    gui.BeginRow();
    if (gui.Button("Slow Down", buttonSize)) SlowDown();
    if (gui.Button("Normal Time", buttonSize)) NormalTime();
    if (gui.Button("Speed Up", buttonSize)) SpeedUp();
    gui.EndRow();
    // Read after the buttons, so a click shows at once: Speed Up at 1 displays 2.
    gui.Label("TimeScale = " + ToText(App().GetClock().TimeScale()));
}

} // namespace Zelvo::Utils::Debugging
