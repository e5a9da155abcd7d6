/*
 * SimulatedHand supplies joints for the shape and pose checks, so no device is needed. The other
 * tests go through the scene: rig input moves the joints of a hand model, and a BodySolver follows
 * a target with a fixed time step, so its distances can be worked out exactly.
 */
#include "XrTest.h"
#include "engine/xr/hands/HandShape.h"
#include "engine/xr/rig/BodySolver.h"
#include "engine/xr/simulator/SimulatedHand.h"

namespace Zelvo::Testing {
namespace {

using TrackedHands = XrTest;

TEST_F(TrackedHands, ShapesAndPosesAreTestedAgainstTheJoints) {
    app.AddAssets(R"(
        Point:
          HandShape: { conditions: [{ finger: Index, max: 0.2 }, { finger: Middle, min: 0.8 }] }
        Pinch:
          HandShape: { conditions: [{ finger: Index, measure: Pinch, min: 0.9 }] }
        PointAt:
          HandPose: { handShape: asset:Point, relativeOrientation: { handAxis: [0, 0, 1], facesTarget: true } })");
    app.Load("[{ name: Rig, template: Rig, rotation: [0, 90, 0] }, { name: Lamp, position: [5, 0, 0] }]");
    const auto point = app.GetAsset<HandShape>("Point"), pinch = app.GetAsset<HandShape>("Pinch");
    // The second curl is the index finger: 0 is within its maximum of 0.2, and the middle finger's
    // 1 passes the minimum of 0.8.
    const SimulatedHand open, pointing{.curls = {1, 0, 1, 1, 1}}, pinching{.isPinching = true};
    // With the wrist turned on all three axes, a shape passes only if it is measured between the
    // joints and not against the room.
    const RoomPose turned{{0, 0, 0}, FromEuler({20, 120, 70})};

    for (const Handedness side : {Handedness::Left, Handedness::Right}) {
        EXPECT_TRUE(point->CheckConditions(pointing.Joints(side, turned)));
        EXPECT_FALSE(point->CheckConditions(open.Joints(side, turned)));
        EXPECT_TRUE(pinch->CheckConditions(pinching.Joints(side, turned)));
        EXPECT_FALSE(pinch->CheckConditions(open.Joints(side, turned)));
    }
    EXPECT_FALSE(pinch->CheckConditions(HandJoints())) << "the joints of a lost hand all touch";

    const auto pointAt = app.GetAsset<HandPose>("PointAt");
    // A pose that must face a target fails while it has none, even though the hand shape fits.
    EXPECT_FALSE(pointAt->CheckConditions(pointing.Joints(Handedness::Left, {})));
    pointAt->relativeOrientation->targetTransform = app.Find("Lamp")->GetTransform();
    // The joints are relative to the rig, whose quarter turn points the hand's forward axis along
    // +X, towards the Lamp.
    EXPECT_TRUE(pointAt->CheckConditions(pointing.Joints(Handedness::Left, {})));
    EXPECT_FALSE(pointAt->CheckConditions(pointing.Joints(Handedness::Left, turned)));
}

TEST_F(TrackedHands, APinchBringsTheFingertipsOfAModelTogether) {
    app.Load(R"(
        - { name: Rig, template: Rig }
        - name: Model
          components: [HandTrackingEvents: { handedness: Left }, HandSkeletonDriver]
          children: [name: L_ThumbTip, name: L_IndexTip])");
    const auto gap = [&] { return glm::distance(PositionOf("L_ThumbTip"), PositionOf("L_IndexTip")); };
    rig.UseTrackedHands();
    rig.right.Press();
    // Both tips are loaded at the same point, so a gap also shows that the driver has placed them.
    // The right hand's press must not close the left model.
    EXPECT_GT(gap(), 0.08f);
    rig.left.Press();
    EXPECT_LT(gap(), 0.001f);
}

TEST_F(TrackedHands, ABodyWalksAfterItsHeadUnlessItsPlatformCarriesIt) {
    app.Load(R"(
        - { name: Eyes, position: [0, 1.7, 0] }
        - name: Body
          components: [BodySolver: { headTarget: /Eyes, walkSpeed: 1 }]
          children: [{ name: Hips, position: [0, 1, 0], children: [{ name: Head, position: [0, 0.7, 0] }] }])");
    const auto solver = app.Get<BodySolver>("Body");
    Transform& eyes = app.Find("Eyes")->GetTransform();
    solver->AutoDetectReferences();
    BodySolver::TimeStep() = 0.25f;
    app.Step();

    eyes.SetPosition({0, 1.7f, 0.5f});
    app.Step();
    EXPECT_THAT(PositionOf("Head"), IsNear(eyes.Position()));
    // The head reaches its target at once, but the hips walk 1 × 0.25 = 0.25 in a step.
    EXPECT_THAT(PositionOf("Hips"), IsNear(Vector3(0, 1, 0.25f)));

    eyes.SetPosition({0, 1.7f, 1.1f});
    solver->AddPlatformMotion({.deltaPosition = {0, 0, 0.6f}});
    app.Step();
    // The platform carries the hips by 0.6 from 0.25 to 0.85, and one step of walking adds the
    // last 0.25.
    EXPECT_THAT(PositionOf("Hips"), IsNear(Vector3(0, 1, 1.1f)));
}

} // namespace
} // namespace Zelvo::Testing
