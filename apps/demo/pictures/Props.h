#pragma once

#include "demo/pictures/Drawing.h"

namespace Zelvo::Demo {

/// Draws one object that stands on the origin, some 400 units high and wide at most.
using Prop = void (*)(Drawing&);

namespace Props {

void AlarmBell(Drawing& d);
void CraneHook(Drawing& d);
void Crates(Drawing& d);
void Drum(Drawing& d);
void Extinguisher(Drawing& d);
void FirstAidKit(Drawing& d);
void Flame(Drawing& d);
void Flask(Drawing& d);
void Forklift(Drawing& d);
void HardHat(Drawing& d);
void Heartbeat(Drawing& d);
void MedicineBottle(Drawing& d);
void Multimeter(Drawing& d);
void Padlock(Drawing& d);
void Scaffold(Drawing& d);
void Switchboard(Drawing& d);
void TrafficCone(Drawing& d);
void WarningSign(Drawing& d);

} // namespace Props
} // namespace Zelvo::Demo
