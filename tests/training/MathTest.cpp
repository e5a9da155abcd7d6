/*
 * Tests the geometry helpers, flag values and percentage checks with numbers that can be worked
 * out by hand. The geometry needs no app, while the rest runs in the training fixture and reads
 * its results from the Count variable or the log.
 */
#include "training/TrainingTest.h"
#include "training/math/AccuracyPercentageCheck.h"
#include "training/math/FlagDefinition.h"
#include "training/math/MathUtils.h"
#include "training/math/PercentageCheckBehaviour.h"

namespace Zelvo::Testing {
namespace {

using namespace Utils::Math;
using MathTest = TrainingTest;

TEST(MathUtilsTest, MeasuresAPointAgainstALine) {
    const Vector3 a(1, 0, 0), b(3, 0, 0), behind(-3, 3, 0);
    EXPECT_EQ(MathUtils::ShortestDistanceFromPointToLine(a, b, behind), 3);
    EXPECT_EQ(MathUtils::IntersectionPoint(a, b, behind), Vector3(5, 0, 0));
    // The point lies 4 before a, and the line is 2 long: -4 * 2 = -8. With true it is measured
    // from b, 6 away: -6 * 2 = -12.
    EXPECT_EQ(MathUtils::RelativePositionValueBetweenPoints(a, b, behind, false), -8);
    EXPECT_EQ(MathUtils::RelativePositionValueBetweenPoints(a, b, behind, true), -12);
    EXPECT_EQ(MathUtils::IntersectionPoint(a, a, behind), a);
    for (const auto& [x, closest] : {std::pair(-1.0f, 1.0f), {2, 2}, {9, 3}}) {
        EXPECT_EQ(MathUtils::ClosestPointOnSegment(a, b, {x, 1, 1}), Vector3(closest, 0, 0));
    }
    // Counterclockwise around the first point, from the second to the third: from -45 to 225
    // degrees.
    EXPECT_NEAR(MathUtils::GetAngle({1, 1}, {2, 0}, {0, 0}), 270, 0.01f);
}

TEST(MathUtilsTest, APointLevelWithTheStartIsNoDistanceAlongWhateverTheRounding) {
    for (int i = 1; i < 100; ++i) {
        const float t = 0.037f * static_cast<float>(i);
        // The point is at right angles to the line for every t, as -0.7 * 0.3 + 0.3 * 0.7 = 0.
        // Only the rounding changes with t.
        ASSERT_NEAR(MathUtils::DistanceOfPointOverLine({0, 0, 0}, {0.3f, 0.7f, 0}, {-0.7f * t, 0.3f * t, t}), 0, 0.01f);
    }
}

TEST_F(MathTest, FlagValuesWrapAfterTheSignBit) {
    const auto flags = CreateAsset<Utils::Flags::FlagDefinition>();
    flags->flagNames.resize(33);
    const std::vector<int> values = flags->GetValues();
    // Flag 3 is 1 << 3 = 8, flag 31 is the sign bit, and flag 32 starts again at 1.
    EXPECT_EQ(std::tuple(values[3], values[31], values[32]), std::tuple(8, std::numeric_limits<int>::min(), 1));
}

TEST_F(MathTest, ACheckPassesAsOftenAsItsPercentageSays) {
    app.Load(R"(
        - name: Dice
          components:
            - PercentageCheckBehaviour: { _onCheckPassed: [{ target: asset:Count, call: ModifyValueBy, with: 1 }] }
    )");
    for (int round = 0; round < 400; ++round) app.Get<PercentageCheckBehaviour>("Dice")->CheckPercentage(25);
    // The standard deviation is sqrt(400 * 0.25 * 0.75), about 8.7, so 30 leaves room for some 3.5
    // of them.
    EXPECT_NEAR(Count(), 100, 30);
    EXPECT_EQ(app.Logged("Percentage check failed"), 400 - Count());
}

TEST_F(MathTest, AccuracyMustBeStrictlyAbove) {
    app.AddAssets("OnTarget: FloatVariable\nTotal: FloatVariable");
    app.Load(R"(
        - name: Aim
          components:
            - AccuracyPercentageCheck:
                _timeOnTarget: asset:OnTarget
                _totalTime: asset:Total
                _percentageAccuracy: 50
                _isAboveEvent: [{ target: asset:Count, call: SetValue, with: 1 }]
                _isUnderEvent: [{ target: asset:Count, call: SetValue, with: -1 }]
    )");
    // 2 of 4 is exactly 50 and not above. With a total of zero, 0 counts as under and 1 as above.
    // The verdicts alternate, so a check that raises no event leaves the previous value and fails.
    for (const auto& [onTarget, total, verdict] : {std::tuple(2.0f, 4.0f, -1), {3, 4, 1}, {0, 0, -1}, {1, 0, 1}}) {
        app.GetAsset<FloatVariable>("OnTarget")->SetValue(onTarget);
        app.GetAsset<FloatVariable>("Total")->SetValue(total);
        app.Get<AccuracyPercentageCheck>("Aim")->IsAboveAccuracyPercentage();
        EXPECT_EQ(Count(), verdict) << onTarget << " of " << total;
    }
}

} // namespace
} // namespace Zelvo::Testing
