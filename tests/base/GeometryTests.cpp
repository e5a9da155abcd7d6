/*
 * Fixes the conventions of rotations, rounding, random ranges and curves by worked values,
 * including input with no direction or length. Vectors are mostly compared as text, which hides
 * float noise beyond two decimals.
 */
#include "base/Random.h"
#include "base/geometry/Curve.h"
#include "base/geometry/Math.h"
#include "base/text/Format.h"

#include <gtest/gtest.h>

#include <climits>

namespace Zelvo {
namespace {

TEST(Geometry, RotationsFollowTheConventions) {
    EXPECT_EQ(ToText(FromEuler({0, 90, 0}) * WorldForward), "(1.00, 0.00, 0.00)");
    // Pitch comes first: forward tips down to (0, -0.5, 0.87), then the yaw carries z over to x.
    EXPECT_EQ(ToText(FromEuler({30, 90, 0}) * WorldForward), "(0.87, -0.50, 0.00)");
    // Angles come back from 0 up to 360, so -20 reads 340.
    EXPECT_EQ(ToText(ToEuler(FromEuler({-20, 200, -5}))), "(340.00, 200.00, 355.00)");
    EXPECT_EQ(ToText(ToEuler(FromEuler({90, 40, 0}))), "(90.00, 40.00, 0.00)");
    EXPECT_EQ(ToText(ToEuler(LookRotation({-1, 0, 0}))), "(0.00, 270.00, 0.00)");
    EXPECT_FLOAT_EQ(SignedAngle(WorldForward, WorldRight, WorldUp), 90);
}

TEST(Geometry, DegenerateInputGivesNoNaN) {
    const Quaternion zero(0, 0, 0, 0);
    EXPECT_EQ(LookRotation({}), Quaternion());
    EXPECT_EQ(Normalized(zero), Quaternion());
    EXPECT_FLOAT_EQ(Angle(zero, Quaternion()), 180);
    EXPECT_EQ(ToText(LookRotation(WorldUp) * WorldForward), "(0.00, 1.00, 0.00)");
    EXPECT_EQ(ToText(FromToRotation(WorldUp, -WorldUp) * WorldUp), "(0.00, -1.00, 0.00)");
    EXPECT_EQ(Normalized(Vector3(1e-6f, 0, 0)), Vector3());
}

TEST(Geometry, NumbersStayDefinedAtTheirEdges) {
    // Halves go to the even number: 2 * 10 + 4.
    EXPECT_EQ(RoundToInt(2.5f) * 10 + RoundToInt(3.5f), 24);
    EXPECT_EQ(RoundToInt(NAN), 0);
    EXPECT_EQ(FloorToInt(Infinity), INT_MAX);
    EXPECT_EQ(Random(1).Range(3, 3), 3);
    EXPECT_GE(Random(1).RangeInclusive(INT_MAX - 1, INT_MAX), INT_MAX - 1);
    // 3t² - 2t³ at 0.25 is 0.1875 - 0.03125.
    EXPECT_EQ(Curve::EaseInOut().Evaluate(0.25f), 0.15625f);
    EXPECT_EQ(Curve::Linear().Evaluate(7), 1);
}

} // namespace
} // namespace Zelvo
