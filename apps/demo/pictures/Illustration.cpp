/*
 * Composes a simulation's pictures from back to front: wall, light, skyline, floor and then the
 * props. Cover and CloseUp start from a fresh Stage and differ in where the light falls and which
 * props stand where.
 */
#include "demo/pictures/Illustration.h"

namespace Zelvo::Demo {
namespace {

constexpr int Width = 960, Height = 540, Floor = 452;
constexpr std::uint32_t Light = 0xffffff, Night = 0x0b0f1a;

/// A wall with a pool of light around `focus`, a skyline and a floor.
Drawing Stage(Ink backdrop, double focus) {
    Drawing stage(Width, Height);
    stage.Box(0, 0, Width, Height, backdrop);
    stage.Wash({Night, 0.5}, {Night, 0});
    // The discs overlap, so the light grows in three steps towards the focus, up to about 16
    // percent white.
    for (const double radius : {350, 270, 190}) stage.Disc(focus, 280, radius, {Light, 0.055});
    stage.Shape("M0 460 L0 250 L70 250 L70 310 L120 310 L120 190 L150 190 L150 340 L230 300 L230 340 L310 300 "
                "L310 390 L640 390 L640 330 L720 330 L720 270 L800 270 L800 320 L850 320 L850 170 L880 170 "
                "L880 280 L960 280 L960 460 Z",
                {Night, 0.16});
    // The opaque box hides the skyline's lower edge, which reaches to 460, below the floor's start
    // at 440. The second box darkens it.
    stage.Box(0, Floor - 12, Width, Height, backdrop);
    stage.Box(0, Floor - 12, Width, Height, {Night, 0.55});
    return stage;
}

void Stand(Drawing& stage, Prop prop, double x, double scale) {
    // A larger prop stands lower, and so seems nearer: its foot is at 466 for scale 1 and near 460
    // for 0.54.
    stage.Place(x, Floor + 14 * scale, scale, [&](Drawing& drawing) {
        drawing.Box(-150, -10, 300, 22, {Night, 0.35}, 11);
        prop(drawing);
    });
}

} // namespace

std::string Illustration::Cover() const {
    Drawing stage = Stage(backdrop, Width / 2.0);
    Stand(stage, props[1], 170, 0.54);
    Stand(stage, props[2], 796, 0.54);
    // Drawn last, so that it stands in front of its neighbours.
    Stand(stage, props[0], Width / 2.0, 0.94);
    return stage.ToPng();
}

// Takes 1 or 2: prop 1 stands at 390 with the main one small at 760, prop 2 at 570 with the main
// one at 200. Beyond the array, at() throws.
std::string Illustration::CloseUp(int prop) const {
    const bool isOnTheLeft = prop % 2 == 1;
    const double focus = isOnTheLeft ? 390 : 570;
    Drawing stage = Stage(backdrop, focus);
    Stand(stage, props[0], isOnTheLeft ? 760 : 200, 0.46);
    Stand(stage, props.at(prop), focus, 1);
    return stage.ToPng();
}

} // namespace Zelvo::Demo
