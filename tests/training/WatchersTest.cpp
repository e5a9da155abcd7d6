/*
 * Checks the components that observe distance, rotation and movement, and those that turn
 * positions into a number. Build puts a tool at the origin and a slot 2 above it, turned by 175,
 * and the tests move one of them and step frames. Results are read from the watcher, from spies on
 * its events or from the variable behind Out.
 */
#include "training/TrainingTest.h"
#include "training/watchers/ImmobilityDetectorForPositionWatcher.h"
#include "training/watchers/MeasureTransformDistances.h"
#include "training/watchers/MovementWatcher.h"
#include "training/watchers/PositionNormalizer.h"
#include "training/watchers/RotationWatcher.h"

namespace Zelvo::Testing {
namespace {

using namespace Utils;
class WatchersTest : public TrainingTest {
protected:
    WatchersTest() { app.AddAssets("Out: FloatVariable\nTravel: { FloatVariable: { _value: 3 } }"); }

    /// The components sit on "Tool", at the origin.
    void Build(std::string_view components) {
        app.Load(fmt::format(R"(
            - {{ name: Tool, components: [{}] }}
            - {{ name: Slot, position: [0, 2, 0], rotation: [0, 175, 0] }}
        )",
                             components));
    }
    float Out() const { return app.GetAsset<FloatVariable>("Out")->Value(); }

    const std::string pair = "_firstTarget: ., _secondTarget: /Slot, ";
};

TEST_F(WatchersTest, TheBandIsOpenAtItsTopUnlessItHasABottom) {
    // The distance is exactly 2. Against a maximum of 2 alone that is outside, but once a minimum
    // is given the maximum itself belongs to the band. Leaving out y brings the distance to 0, and
    // so does measuring to the watcher's own second position, which here takes precedence over the
    // slot.
    const std::pair<std::string, bool> cases[] = {
        {"maxDistance: 2", false},
        {"maxDistance: 2, minDistance: 1", true},
        {"maxDistance: 4, minDistance: 3", false},
        {"comparisonAxis: [1, 0, 1]", true},
        {"usePositionAsSecondTarget: true", true},
    };
    for (const auto& [fields, isInside] : cases) {
        Build("PositionWatcher: { " + pair + fields + " }");
        app.Step();
        EXPECT_EQ(app.Get<PositionWatcher>("Tool")->CurrentlyBelow(), isInside) << fields;
    }
}

TEST_F(WatchersTest, AWatcherReportsChangesAndItsFirstCheckAfterEachEnabling) {
    Build("PositionWatcher: { " + pair + "distanceChangedPrecision: 0.5 }");
    const auto watcher = app.Get<PositionWatcher>("Tool");
    const Spy above(watcher->OnAboveDistance);
    const Spy changed(watcher->OnDistanceChanged), requested(watcher->OnDistanceRequested);
    for (const float y : {0.0f, 0.25f, 0.5f, 0.75f, 1.5f}) {
        At("Tool").SetPosition({0, y, 0});
        watcher->GetDistance();
        app.Step();
    }
    // The distances are 2, 1.75, 1.5, 1.25 and 0.5. Each is compared with the one of the frame
    // before, not with the last one reported, so 1.25 stays silent although it is 0.75 below the
    // reported 2.
    EXPECT_THAT(changed.Values(), ElementsAre(2, 0.5f));
    EXPECT_EQ(requested.Count(), 5);
    EXPECT_EQ(above.Count(), 1);

    watcher->SetEnabled(false);
    watcher->SetEnabled(true);
    app.Step(2);
    EXPECT_EQ(above.Count(), 2);
}

TEST_F(WatchersTest, FacingEachOtherIsAlignedOnlyWhenOppositeIsAskedFor) {
    // The forward directions have a dot product of cos 175 = -0.996, which is 0.004 away from
    // exactly opposite. That is within the default margin but not within 0.001.
    for (const auto& [fields, times] : {std::pair("", 0),
                                        {"oppositeAlignment: true", 1},
                                        {"oppositeAlignment: true, dispatchEventsEachFrame: true", 3},
                                        {"oppositeAlignment: true, errorMargin: 0.001", 0}}) {
        Build("RotationWatcher: { _dotProductVariable: asset:Out, " + pair + fields + " }");
        const Spy aligned(app.Get<RotationWatcher>("Tool")->OnEqualRotationEvent);
        app.Step(3);
        EXPECT_EQ(aligned.Count(), times) << fields;
    }
    EXPECT_NEAR(Out(), -0.996f, 0.001f);
}

TEST_F(WatchersTest, RestingTimesOutOnceAndMovingRestartsTheCount) {
    Build("PositionWatcher: { _firstTarget: /Slot, usePositionAsSecondTarget: true }, "
          "ImmobilityDetectorForPositionWatcher");
    const Spy timedOut(app.Get<ImmobilityDetectorForPositionWatcher>("Tool")->OnBelowDistanceTimeout);
    app.RunFor(50);
    At("Slot").SetPosition({5, 0, 0});
    app.RunFor(20);
    EXPECT_EQ(timedOut.Count(), 1);
    // Twenty seconds after the move the count is still just short, and this one frame completes
    // it. The first 50 seconds of rest gave a single timeout.
    app.Step();
    EXPECT_EQ(timedOut.Count(), 2);
}

TEST_F(WatchersTest, MovementIsReportedOnlyAsItStartsAndStops) {
    Build("SceneObjectMovementWatcher: { targetSceneObject: /Slot }");
    const Spy moving(app.Get<SceneObjectMovementWatcher>("Tool")->OnSceneObjectIsMoving);
    // The steps of 0.01 are too small to count as movement. Each position is held for nine frames,
    // so a comparison from frame to frame would report a stop after 1 and another start at 2.
    for (const float x : {0.01f, 1.0f, 2.0f, 2.01f, 2.01f}) {
        At("Slot").SetPosition({x, 2, 0});
        app.RunFor(2.25f);
    }
    EXPECT_THAT(moving.Values(), ElementsAre(true, false));
}

TEST_F(WatchersTest, Measures) {
    const std::string distance = "MeasureTransformDistances: { distance: asset:Out, pointA: ., ";
    const std::string tracker = "DisplacementInterpolationTracker: { currentInterpolation: asset:Out, "
                                "currentCorrectedDistanceVariable: asset:Travel, ";
    const std::string normalizer = "PositionNormalizer: { currentInterpolation: asset:Out, currentTransform: ., "
                                   "startTransform: ., endTransform: /Slot, ";
    // The tool ends at (4, 1.5, 0) and the slot is at (0, 2, 0), so the squared distance is 16 +
    // 0.25. A missing point gives -1. The tracker divides the travel of 3 by the range of 2
    // without capping it at 1, and gives 0 for an empty range.
    const std::pair<std::string, float> cases[] = {
        {distance + "pointB: /Slot, calculateWithSquareDistance: true", 16.25f},
        {distance + "pointB: /Slot, axis: Y", 0.5f},
        {distance + "pointB: /Slot, axis: Y, useAbsoluteDifference: false", -0.5f},
        {distance, -1},
        {tracker + "startFloat: 1, endFloat: -1", 1.5f},
        {tracker, 0},
        {normalizer + "axisMask: Y", 0.75f},
        {normalizer + "axisMask: X", 0},
        {normalizer, 0},
    };
    for (const auto& [component, expected] : cases) {
        Build(component + " }");
        // The move has to follow the load: the normalizer keeps the start it found at y = 0, which
        // makes 1.5 / 2 = 0.75 although start and current are the same object.
        At("Tool").SetPosition({4, 1.5f, 0});
        app.Step();
        EXPECT_EQ(Out(), expected) << component;
    }
}

TEST_F(WatchersTest, ANormalizerThatIsNotSetUpDisablesItself) {
    Build("PositionNormalizer: { startTransform: ., endTransform: /Slot }");
    EXPECT_FALSE(app.Get<Transforms::PositionNormalizer>("Tool")->IsEnabled());
    EXPECT_EQ(app.Logged("Se requieren transforms de inicio, fin y actual"), 1);
}

} // namespace
} // namespace Zelvo::Testing
