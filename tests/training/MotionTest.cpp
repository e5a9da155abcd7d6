/*
 * Drives the components that shuffle, spin, ease and watch objects, one frame at a time, and
 * compares the resulting poses and events. A frame lasts a quarter of a second, which the expected
 * angles and positions rely on. Scenes are loaded from text, and spies count or spell out the
 * events raised.
 */
#include "engine/ui/layout/Rectangle.h"
#include "training/TrainingTest.h"
#include "training/motion/Movers.h"
#include "training/motion/PositionShuffler.h"
#include "training/motion/ShakeSensor.h"
#include "training/motion/Transformer.h"

namespace Zelvo::Testing {
namespace {

using namespace Utils::Movement;
using MotionTest = TrainingTest;

TEST_F(MotionTest, ShufflingReachesEveryOrderAndKeepsEachPoseWhole) {
    app.Load(R"(
        - { name: A, position: [0, 0, 0], rotation: [0, 0, 0] }
        - { name: B, position: [1, 0, 0], rotation: [0, 10, 0] }
        - { name: C, position: [2, 0, 0], rotation: [0, 20, 0] }
    )");
    // The places of A and B settle that of C, so the pair names one of the 3! = 6 orders.
    std::map<std::pair<float, float>, int> orders;
    for (int round = 0; round < 600; ++round) {
        PositionShuffler::Shuffle({At("A"), At("B"), At("C")});
        ++orders[{At("A").Position().x, At("B").Position().x}];
        // At the start yaw is ten times x for each object, so a position swapped without its
        // rotation breaks this.
        ASSERT_THAT(At("C"), IsTurned(0, 10 * At("C").Position().x, 0));
    }
    EXPECT_EQ(orders.size(), 6U);
    // 600 rounds over 6 orders average 100 each with a deviation of about 9, so 35 leaves nearly
    // four deviations for chance.
    for (const auto& [order, times] : orders) EXPECT_NEAR(times, 100, 35);
}

TEST_F(MotionTest, AnObjectSpinsAndReturnsToItsPoseAndParent) {
    app.Load(R"(
        - name: Bench
          position: [0, 1, 0]
          children: [{ name: Drill, components: [BackToOriginalPosition, PositionChanger, Rotator] }]
        - { name: Hand, position: [4, 0, 0] }
    )");
    app.Get<Rotator>("Drill")->StartRotation({0, 40, 0});
    app.Step(2);
    app.Get<Rotator>("Drill")->StopRotation();
    app.Get<PositionChanger>("Drill")->MoveTo(At("Hand"));
    At("Drill").SetParent(At("Hand"));
    app.Step();
    // Two frames at 40 degrees a second give 20, and the frame after StopRotation adds nothing.
    EXPECT_THAT(At("Drill"), testing::AllOf(IsAt(4, 0, 0), IsTurned(0, 20, 0)));

    app.Get<BackToOriginalPosition>("Drill")->ReturnToOriginalPosition();
    EXPECT_THAT(At("Bench/Drill"), testing::AllOf(IsAt(0, 1, 0), IsTurned(0, 0, 0)));
}

TEST_F(MotionTest, ATransformerEasesFromWhereItIsAndEndsExactly) {
    app.Load(R"(
        - name: Lid
          components: [Rectangle, Transformer: { options: [[0, 2, 0], [0, 90, 0], [5, 6, 7]], lerpTime: 1 }]
    )");
    const auto lid = app.Get<Transformer>("Lid");
    const Spy finished(lid->OnFinished);
    // Options are numbered 0 to 2, so 3 starts no move.
    lid->SetPosition(3);
    EXPECT_TRUE(lid->Finished());

    lid->SetPosition(1);
    app.Step();
    // Halfway from option 0, where the lid rests at y = 2, to option 1 at y = 90.
    EXPECT_THAT(At("Lid"), IsAt(0, 46, 0));
    lid->SetLocalRotation(1);
    app.Step();
    EXPECT_THAT(At("Lid"), IsTurned(0, 45, 0));
    lid->SetAnchoredPosition(2);
    app.Step(6);
    EXPECT_EQ(app.Get<Rectangle>("Lid")->AnchoredPosition(), Vector2(5, 6));
    EXPECT_EQ(At("Lid").LocalPosition().z, 7);
    // The first two moves were replaced before they ended, so just the last one reports.
    EXPECT_EQ(finished.Count(), 1);
}

TEST_F(MotionTest, ATransformerWithoutItsDefaultOptionRestsWhereItStands) {
    app.Load("- { name: Lid, position: [1, 2, 3], components: [Transformer: { defaultOption: 4 }] }");
    app.Step(3);
    EXPECT_TRUE(app.Get<Transformer>("Lid")->Finished());
    EXPECT_THAT(At("Lid"), IsAt(1, 2, 3));
}

TEST_F(MotionTest, OnlyWideQuickReversalsAreShaking) {
    const std::pair<std::vector<float>, std::string> paths[] = {
        {{1, 2, 3, 4, 5, 6, 7, 8}, ""},
        {{0.01f, 0.02f, 0, 0.01f, 0.02f, 0}, ""},
        {{1, 2, 0, 2, 3, 4, 5, 6}, "start turn shake turn stop "},
    };
    for (const auto& [path, expected] : paths) {
        app.Load("- { name: Can, components: [ShakeSensor: { strokeTime: 1 }] }");
        ShakeSensorEvents& events = app.Get<ShakeSensor>("Can")->shakeSensorEvents;
        std::string heard;
        const Spy started(events.OnStarted, [&](auto) { heard += "start "; });
        const Spy shaking(events.OnShaking, [&](auto) { heard += "shake "; });
        const Spy turned(events.OnChangedDirection, [&](auto) { heard += "turn "; });
        const Spy stopped(events.OnStopped, [&](auto) { heard += "stop "; });
        for (const float x : path) {
            At("Can").SetPosition({x, 0, 0});
            app.Step();
        }
        EXPECT_EQ(heard, expected);

        app.Find("Can")->SetActive(false);
        // Deactivation drops even the listeners of spies that are still alive.
        EXPECT_EQ(events.OnStarted.ListenerCount(), 0);
    }
}

} // namespace
} // namespace Zelvo::Testing
