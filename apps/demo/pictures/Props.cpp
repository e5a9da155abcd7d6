/*
 * Draws the props as stacks of flat shapes, where later shapes cover earlier ones. A whole prop
 * stands with its foot at the origin and rises to about -400, since y points down; this is what
 * lets the stage place any of them by its foot. Smaller parts are drawn once and reused through
 * Place at other sizes.
 */
#include "demo/pictures/Props.h"

namespace Zelvo::Demo::Props {
namespace {

constexpr Ink White = 0xf4f6fb, Silver = 0xc3ccdb, Steel = 0x8592a8, Slate = 0x414c63, Coal = 0x1c2233;
constexpr Ink Red = 0xf0504a, DarkRed = 0xc23739, Orange = 0xff8a3c, Yellow = 0xffc83d, Ochre = 0xe0a020;
constexpr Ink Cream = 0xffeeb8, Wood = 0xdba56b, DarkWood = 0xa8743f, Green = 0x5fe0a0, DarkGreen = 0x1fa866,
              Blue = 0x4aa3f0;
// These let the colour beneath show through, so they have to be drawn after the part they light or
// darken.
constexpr Ink Shine(0xffffff, 0.3), Shade(0x000000, 0.14);

// Has its origin in the centre, unlike a whole prop, and spans 100 units, so a scale of 1.4 makes
// it 140 wide.
void Cross(Drawing& d) {
    d.Box(-16, -50, 32, 100, DarkGreen, 7);
    d.Box(-50, -16, 100, 32, DarkGreen, 7);
}

// The origin is the hub and the radius 50, so a wheel touches the ground when placed at -50 times
// its scale.
void Wheel(Drawing& d) {
    d.Disc(0, 0, 50, Coal);
    d.Disc(0, 0, 26, Silver);
    d.Disc(0, 0, 9, Slate);
}

// Stands on its origin and measures 160 each way, which the stacks and the fork rely on.
void Crate(Drawing& d) {
    d.Box(-80, -160, 160, 160, Wood, 8);
    d.Box(-16, -160, 32, 62, Cream);
    d.Box(24, -46, 38, 26, DarkWood, 4);
    d.Box(-80, -10, 160, 10, Shade, 4);
}

void Triangle(Drawing& d) {
    const std::string outline = "M0 -90 L100 80 L-100 80 Z";
    d.Shape(outline, Yellow);
    // The thick line has round joins, which round the corners and add 14 units on each side.
    d.Line(outline, 28, Yellow);
}

} // namespace

void AlarmBell(Drawing& d) {
    d.Box(-14, -200, 28, 200, Steel);
    d.Box(-70, -20, 140, 20, Silver, 8);
    d.Box(-46, -150, 92, 84, DarkRed, 12);
    d.Disc(0, -108, 20, White);
    d.Disc(0, -280, 108, Red);
    d.Disc(0, -280, 72, DarkRed);
    d.Disc(0, -280, 28, White);
    // Each outline holds two mirrored curves, one for each side. The outer pair is half as opaque,
    // so the sound seems to fade.
    d.Line("M-134 -342 C-154 -302 -154 -258 -134 -218 M134 -342 C154 -302 154 -258 134 -218", 12, Yellow);
    d.Line("M-170 -364 C-198 -310 -198 -250 -170 -196 M170 -364 C198 -310 198 -250 170 -196", 12, {Yellow.rgb, 0.5});
}

void CraneHook(Drawing& d) {
    d.Line("M-90 -10 L-90 -380 M-140 -10 L-140 -380 M-180 -380 L170 -380 L150 -340 L-180 -340 Z", 12, Yellow);
    // The zigzags brace the mast and then the jib, between the rails drawn above.
    d.Line("M-140 -20 L-90 -70 L-140 -120 L-90 -170 L-140 -220 L-90 -270 L-140 -320 M-90 -340 L-50 -380 L-10 -340 "
           "L30 -380 L70 -340 L110 -380 L150 -340",
           8, Ochre);
    d.Box(-170, -24, 110, 24, Silver, 6);
    d.Line("M66 -330 L66 -240 M94 -330 L94 -240", 5, Silver);
    d.Line("M80 -200 L80 -168 C126 -156 124 -92 80 -92 C58 -92 44 -108 44 -128", 18, White);
    // Comes after the ropes and the hook, to cover the ends where they meet.
    d.Box(46, -256, 68, 66, Red, 18);
    d.Disc(80, -224, 11, White);
}

void Crates(Drawing& d) {
    for (const double left : {-175, -22, 131}) d.Box(left, -24, 44, 24, DarkWood);
    d.Box(-180, -42, 360, 20, DarkWood, 4);
    d.Place(-85, -42, 1, Crate);
    d.Place(85, -42, 1, Crate);
    // The pallet's top is at -42 and a crate is 160 high, so the upper crate at -204 leaves a gap
    // of 2 that shows as a line.
    d.Place(-10, -204, 1, Crate);
}

void Drum(Drawing& d) {
    d.Box(40, -364, 44, 24, Silver, 6);
    d.Box(-120, -340, 240, 340, Blue, 10);
    d.Box(70, -340, 50, 340, Shade);
    // The hoops stand out by 10 on each side of the body. They follow the shade, which therefore
    // does not darken them.
    for (const double top : {-348, -256, -108, -18}) d.Box(-130, top, 260, 18, 0x2f78c4, 9);
    d.Shape("M0 -232 L58 -174 L0 -116 L-58 -174 Z", White);
    d.Shape("M0 -206 C30 -170 22 -148 0 -148 C-22 -148 -30 -170 0 -206 Z", Red);
}

void Extinguisher(Drawing& d) {
    // The hose comes first, so that the cylinder hides its upper end.
    d.Line("M-20 -338 C-120 -346 -134 -270 -132 -180", 16, Coal);
    d.Shape("M-144 -190 L-120 -190 L-104 -90 L-160 -90 Z", Coal);
    d.Box(-22, -356, 44, 70, Silver, 8);
    d.Line("M-8 -364 L104 -396 M14 -346 L100 -334", 17, White);
    d.Shape("M-82 -20 L-82 -226 C-82 -332 82 -332 82 -226 L82 -20 Z", Red);
    d.Box(-82, -206, 164, 116, White);
    // At 0.22 the flame is about 86 high and fits on the label, which is 116 high.
    d.Place(0, -106, 0.22, Flame);
    d.Box(52, -226, 30, 206, Shade);
    d.Line("M-56 -232 C-54 -256 -44 -270 -28 -278", 11, Shine);
    d.Box(-88, -30, 176, 30, Coal, 9);
    d.Disc(0, -334, 20, White);
    d.Line("M0 -334 L8 -344", 5, Red);
}

void FirstAidKit(Drawing& d) {
    // The handle's ends reach 10 units below the top of the case, which then covers them.
    d.Line("M-64 -260 L-64 -300 C-64 -322 -52 -326 -36 -326 L36 -326 C52 -326 64 -322 64 -300 L64 -260", 22, Silver);
    d.Box(-180, -270, 360, 270, White, 34);
    d.Box(-180, -216, 360, 10, Silver);
    for (const double left : {-136, 100}) d.Box(left, -236, 36, 50, Steel, 8);
    d.Place(0, -106, 1.4, Cross);
}

void Flame(Drawing& d) {
    const std::string tongue =
        "M0 0 C-170 0 -180 -150 -104 -250 C-98 -216 -84 -200 -66 -192 C-78 -290 -30 -350 24 -390 "
        "C14 -290 146 -250 146 -130 C146 -50 90 0 0 0 Z";
    d.Shape(tongue, Red);
    // The same outline shrinks towards the origin at its foot, so the orange flame sits inside the
    // red one on a common base.
    d.Place(0, 0, 0.76, [&](Drawing& inner) { inner.Shape(tongue, Orange); });
    d.Shape("M0 0 C-90 0 -76 -100 4 -180 C10 -120 110 0 0 0 Z", Yellow);
    d.Disc(104, -320, 9, Orange);
    d.Disc(-104, -316, 7, Yellow);
}

void Flask(Drawing& d) {
    const std::string glass = "M-42 -340 L-42 -236 L-146 -50 C-160 -22 -146 -5 -116 -5 L116 -5 C146 -5 160 -22 146 -50 "
                              "L42 -236 L42 -340";
    d.Shape(glass, {White.rgb, 0.18});
    // The surface ends at 88 on either side because the glass is that wide at -154. Change the two
    // outlines together.
    d.Shape("M-88 -154 C-30 -184 20 -124 88 -154 L146 -50 C160 -22 146 -5 116 -5 L-116 -5 C-146 -5 -160 -22 -146 -50 Z",
            Green);
    // The glass outline is left open at the neck, and the added stroke makes the rim. Drawn after
    // the liquid, it covers the liquid's edges.
    d.Line(glass + " M-58 -342 L58 -342", 12, White);
    d.Disc(-44, -64, 18, {White.rgb, 0.6});
    d.Disc(36, -96, 11, {White.rgb, 0.6});
    d.Disc(-8, -206, 13, Green);
    d.Disc(10, -274, 9, Green);
    d.Disc(-6, -386, 15, Green);
}

void Forklift(Drawing& d) {
    d.Line("M-128 -160 L-116 -316 L-6 -316 L44 -160", 14, Silver);
    d.Box(-136, -334, 150, 20, Yellow, 8);
    d.Box(-104, -356, 26, 22, Orange, 8);
    d.Line("M-92 -230 L-86 -168 L-44 -168 M20 -160 L-4 -210 M-20 -204 L12 -220", 16, Coal);
    d.Shape("M-190 -50 L-190 -140 C-190 -170 -170 -180 -146 -180 L-106 -180 L-96 -156 L-34 -156 L-20 -116 L10 -116 "
            "L20 -166 L62 -166 L62 -50 Z",
            Yellow);
    d.Box(-190, -84, 252, 36, Ochre);
    d.Box(62, -380, 22, 350, Steel, 6);
    d.Line("M92 -250 L92 -136 L214 -136", 12, Silver);
    // The fork's line lies at -136 and is 12 thick, so its upper side is at -142, where the crate
    // stands.
    d.Place(158, -142, 0.7, Crate);
    // At 0.88 the radius is 44, so this smaller wheel touches the same ground as the other.
    d.Place(-128, -44, 0.88, Wheel);
    d.Place(14, -50, 1, Wheel);
}

void HardHat(Drawing& d) {
    d.Shape("M-156 -40 C-170 -310 170 -310 156 -40 Z", Yellow);
    d.Box(-32, -260, 64, 170, Cream, 22);
    d.Line("M-84 -180 L-90 -104 M84 -180 L90 -104", 16, Ochre);
    // The brim reaches up to -48 and so covers the lower edge of the shell at -40.
    d.Box(-196, -48, 392, 48, Ochre, 24);
}

void Heartbeat(Drawing& d) {
    d.Shape("M0 -6 C-110 -90 -184 -160 -184 -246 C-184 -360 -40 -380 0 -280 C40 -380 184 -360 184 -246 "
            "C184 -160 110 -90 0 -6 Z",
            Red);
    // Drawn as one stroke across the heart, with its round ends inside the red.
    d.Line("M-136 -190 L-66 -190 L-38 -244 L4 -118 L42 -222 L62 -190 L136 -190", 17, White);
}

void MedicineBottle(Drawing& d) {
    d.Box(-60, -300, 120, 50, Ochre);
    d.Box(-104, -270, 208, 270, Orange, 36);
    d.Box(-82, -354, 164, 64, White, 14);
    for (const double left : {-54, -20, 14, 48}) d.Box(left, -340, 6, 36, Silver, 3);
    d.Box(-104, -206, 208, 140, White);
    d.Place(0, -136, 0.9, Cross);
    // A short thick line with round ends makes a capsule. The red one covers its right end, and
    // both rest on the ground, as 20 is half their width.
    d.Line("M140 -20 L200 -20", 40, White);
    d.Line("M196 -20 L216 -20", 40, Red);
}

void Multimeter(Drawing& d) {
    // The lead starts behind the case, which is drawn later and hides that end.
    d.Line("M40 -40 C190 20 170 -100 168 -200", 9, Red);
    d.Line("M168 -290 L168 -340", 7, Silver);
    d.Box(155, -296, 26, 110, Red, 10);
    d.Box(-112, -370, 224, 370, Yellow, 34);
    d.Box(-92, -350, 184, 330, Coal, 20);
    d.Box(-72, -328, 144, 88, Green, 10);
    d.Line("M-54 -284 C-30 -340 -14 -300 0 -284 C14 -268 30 -228 54 -284", 8, Coal);
    d.Disc(0, -152, 58, Slate);
    d.Line("M-22 -126 L26 -182", 16, White);
    d.Disc(-40, -54, 15, Steel);
    d.Disc(40, -54, 15, Red);
}

void Padlock(Drawing& d) {
    d.Line("M-76 -210 L-76 -280 C-76 -390 76 -390 76 -280 L76 -210", 36, Silver);
    // Covers the lower ends of the shackle, which reach to -210.
    d.Box(-134, -230, 268, 230, Red, 32);
    d.Box(-134, -190, 268, 20, DarkRed);
    d.Disc(0, -112, 28, Coal);
    d.Line("M0 -100 L0 -56", 22, Coal);
}

void Scaffold(Drawing& d) {
    // Goes from back to front: braces, poles, rails, planks and then the ladder.
    d.Line("M-150 -20 L70 -140 M-150 -160 L70 -280 M-150 -280 L70 -160 M-150 -140 L70 -20", 7, Steel);
    d.Line("M-150 -6 L-150 -390 M70 -6 L70 -390", 14, Silver);
    d.Line("M-150 -380 L70 -380 M-150 -338 L70 -338", 11, Red);
    for (const double top : {-296, -160}) d.Box(-176, top, 272, 22, Wood, 6);
    d.Line("M112 -6 L112 -340 M172 -6 L172 -340", 11, Yellow);
    // Seven rungs, 44 apart from -44 to -308, fill the 60 units between the ladder's two rails.
    for (int rung = 1; rung <= 7; ++rung) d.Box(112, -44 * rung, 60, 9, Yellow);
}

void Switchboard(Drawing& d) {
    d.Box(-120, -30, 240, 30, Slate, 4);
    d.Box(-140, -390, 280, 366, Silver, 18);
    d.Box(-120, -370, 240, 326, White, 10);
    d.Disc(-60, -334, 14, Red);
    d.Disc(0, -334, 14, Yellow);
    d.Disc(60, -334, 14, Green);
    d.Place(0, -222, 0.7, Triangle);
    d.Shape("M10 -262 L-24 -208 L-3 -208 L-10 -170 L24 -222 L4 -222 Z", Coal);
    for (const double left : {-90, -42, 6, 54}) {
        d.Box(left, -128, 36, 62, Slate, 7);
        // Only the last switch, at 54, is past 50: its lever is red and sits 26 lower than the
        // others.
        d.Box(left + 6, left > 50 ? -96 : -122, 24, 24, left > 50 ? Red : Silver, 4);
    }
}

void TrafficCone(Drawing& d) {
    d.Shape("M-24 -330 C-20 -350 20 -350 24 -330 L110 -24 L-110 -24 Z", Orange);
    // The corners of both bands lie on the cone's sloping sides, which are 44 from the middle at
    // -260 and 59 at -206. A change to the cone moves them too.
    d.Shape("M-44 -260 L44 -260 L59 -206 L-59 -206 Z M-75 -148 L75 -148 L91 -92 L-91 -92 Z", White);
    d.Box(-146, -30, 292, 30, 0xd96a24, 10);
}

void WarningSign(Drawing& d) {
    d.Box(-11, -160, 22, 160, Silver);
    d.Box(-70, -20, 140, 20, Steel, 8);
    // At 1.3 the triangle reaches down to about -134, and so hides the top of the post at -160.
    d.Place(0, -256, 1.3, Triangle);
    d.Line("M0 -300 L0 -230", 24, Coal);
    d.Disc(0, -184, 15, Coal);
}

} // namespace Zelvo::Demo::Props
