/*
 * Checks components that move and turn objects by comparing resulting poses with figures worked
 * out from one small scene. Build loads that scene and then points the head variable at the head
 * just loaded, which has to happen again after each load. The tests call a component directly or
 * step quarter-second frames, then read the pose back through At.
 */
#include "training/TrainingTest.h"
#include "training/transforms/DependencyResolvers.h"
#include "training/transforms/LookAt.h"
#include "training/transforms/PositionAndOrientationSetter.h"
#include "training/transforms/PositionAndOrientationSetterActions.h"
#include "training/transforms/PositionCopyFromTransformVariable.h"
#include "training/transforms/TransformSetters.h"
#include "training/watchers/PositionWatcher.h"

namespace Zelvo::Testing {
namespace {

using namespace Utils;
class TransformsTest : public TrainingTest {
protected:
    TransformsTest() { app.AddAssets("Head: TransformVariable\nSpot: { Vector3Variable: { _value: [1, 2, 3] } }"); }

    /// The head, which is also in `asset:Head`, is at (11, 1.7, 5.5) with a yaw of 30. The components sit on "Thing".
    void Build(std::string_view components) {
        app.Load(fmt::format(R"(
            - name: Rig
              position: [10, 0, 5]
              children: [{{ name: Head, position: [1, 1.7, 0.5], rotation: [0, 30, 0] }}]
            - {{ name: Place, position: [0, 2, 0], rotation: [0, 90, 0] }}
            - {{ name: Thing, components: [{}] }}
        )",
                             components));
        app.GetAsset<TransformVariable>("Head")->SetValue(At("Head"));
    }
};

TEST_F(TransformsTest, ATeleportPutsTheHeadOverThePlaceFacingItsWay) {
    Build("PositionAndOrientationSetterActions: { _targetObjectParent: /Rig, _targetPlace: /Place }, "
          "PositionAndOrientationSetterActionsDependencyResolver: { targetObject: asset:Head }");
    const auto teleport = app.Get<PositionAndOrientationSetterActions>("Thing");
    teleport->SetPositionAndOrientation(true);
    EXPECT_THAT(app.Messages(), ElementsAre(HasSubstr("TargetObject is null.")));

    app.Get<PositionAndOrientationSetterActionsDependencyResolver>("Thing")->Resolve();
    teleport->SetPositionAndOrientation(true);
    EXPECT_THAT(At("Head"), testing::AllOf(IsAt(0, 3.7, 0), IsTurned(0, 90, 0)));
    // The rig turns by 90 - 30 = 60, which swings the head's local offset (1, 0.5) in x and z to
    // (0.933, -0.616). The rig stands at the opposite of that, so the head comes out exactly over
    // the place.
    EXPECT_THAT(At("Rig"), testing::AllOf(IsAt(-0.933, 2, 0.616), IsTurned(0, 60, 0)));

    // With false the head itself takes the place's height of 2, instead of staying 1.7 above it.
    teleport->SetPosition(false);
    EXPECT_THAT(At("Head"), IsAt(0, 2, 0));
}

TEST_F(TransformsTest, TurningTowardsAPointIgnoresOneStraightAbove) {
    Build("");
    // This point shares the head's x and z, so no horizontal direction is left and the yaw of 30
    // has to stay.
    PositionAndOrientationSetter::SetOrientationTowards(At("Rig"), At("Head"), {11, 9, 5.5f});
    EXPECT_THAT(At("Head"), IsTurned(0, 30, 0));
    // From the head this point lies along negative x, hence 270. Its height adds no pitch, and the
    // head must not shift while the rig turns.
    PositionAndOrientationSetter::SetOrientationTowards(At("Rig"), At("Head"), {0, 9, 5.5f});
    EXPECT_THAT(At("Head"), testing::AllOf(IsAt(11, 1.7, 5.5), IsTurned(0, 270, 0)));
}

TEST_F(TransformsTest, ACopyScalesLimitsAndOffsets) {
    // In turn: 1.7 - 1 = 0.7 is capped at 0.5; 11 * -2 = -22 stays above its minimum of -99; a
    // local offset of 2 ahead turns with the yaw of 30 into (1, 1.732) in x and z; and one
    // smoothed frame of 0.25 seconds covers a quarter of the way, 4 to 1 and 30 to 7.5.
    const std::tuple<std::string, Vector3, float> cases[] = {
        {"copyAxis: [0, 1, 0], referencePosition: [0, 1, 0], maxValues: [0, 0.5, 0]", {0, 0.5f, 0}, 30},
        {"copyAxis: [-2, 0, 0], minValues: [-99, 0, 0], offset: [0, 0, 1]", {-22, 0, 1}, 30},
        {"offset: [0, 1, 2], isOffsetGlobal: false", {1, 1, 1.732f}, 30},
        {"offset: [0, 4, 0], smoothChange: true", {0, 1, 0}, 7.5f},
    };
    for (const auto& [fields, position, yaw] : cases) {
        Build("PositionCopyFromTransformVariable: { originVariable: asset:Head, target: ., copyRotationAxis: [1, 0, "
              "1], " +
              fields + " }");
        app.Get<PositionCopyFromTransformVariable>("Thing")->SetNewRotation();
        app.Step();
        EXPECT_THAT(At("Thing"), testing::AllOf(IsAt(position.x, position.y, position.z), IsTurned(0, yaw, 0)))
            << fields;
    }
}

TEST_F(TransformsTest, ASetterAndAParenterMoveTheirTargets) {
    Build("TransformParenter, TransformSetterFromOtherObject: { targetTransform: ., positionOrigin: /Place, "
          "rotationOrigin: //Head, offsetPosition: [1, 0, 0] }");
    app.Step();
    EXPECT_THAT(At("Thing"), testing::AllOf(IsAt(1, 2, 0), IsTurned(0, 30, 0)));

    const auto parenter = app.Get<TransformParenter>("Thing");
    // The local position (1, 2, 0) is kept, so the rig's (10, 0, 5) is added to it. Unparenting
    // then keeps the world position instead.
    parenter->ParentNotKeepingWorldPosition(At("Rig"));
    parenter->Unparent();
    EXPECT_THAT(At("Thing"), IsAt(11, 2, 5));
    EXPECT_FALSE(At("Thing").Parent());
}

TEST_F(TransformsTest, APanelFollowsOnlyAWideTurnThatLasts) {
    Build("TransformSmoothFollower: { userHeadTransform: asset:Head, smoothSpeed: 1 }");
    app.Step();
    EXPECT_THAT(At("Thing"), IsAt(11.5, 1.7, 6.366));
    app.Step(3);

    // A turn of 30 is too small to follow, however long it lasts. A turn of 60 must last into a
    // second frame, and looking back to 30 in between restarts the wait, so only the last of these
    // rows moves the panel.
    for (const auto& [yaw, frames, panelYaw] :
         {std::tuple(60.0f, 9, 30), {90, 1, 30}, {30, 1, 30}, {90, 1, 30}, {90, 1, 90}}) {
        At("Head").SetEulerAngles({0, yaw, 0});
        app.Step(frames);
        EXPECT_THAT(At("Thing"), IsTurned(0, panelYaw, 0));
    }
    DestroyNow(app.Find("Head"));
    app.Step();
    EXPECT_EQ(app.Logged("[UIFollower] User head transform is not set."), 1);
}

TEST_F(TransformsTest, TheNeckDrawsBackOnlyAsTheUserLooksDown) {
    Build("SimpleNeck: { vrCamera: //Head, headReference: ., initialOffset: [0, 1, 0] }");
    At("Thing").SetParent(At("Place"));
    // The head and the parent both have a yaw of 90, so drawing back shows as negative local z. A
    // pitch of 85 gives only twice the 0.05 of 40, because the amount stops growing at 0.1.
    for (const auto& [pitch, back] : {std::pair(-40.0f, 0.0f), {40, 0.05f}, {85, 0.1f}}) {
        At("Head").SetEulerAngles({pitch, 90, 0});
        app.Step();
        EXPECT_THAT(At("Thing").LocalPosition(), IsNear(Vector3(0, 1, -back)));
    }
}

TEST_F(TransformsTest, ALookAtFollowsItsVariableAndTurnsOnceForEachEnabling) {
    Build("LookAt: { origin: ., objectToRotate: ., lookAtOnce: true, enabledVectorAxis: [1, 0, 0] }, "
          "LookAtDependencyResolver: { destination: asset:Head, autoResolveOnChange: true }");
    const Spy done(app.Get<Transforms::LookAt>("Thing")->OnLookAtDone);
    app.Step();
    // Only x counts for the direction, so this would mean a yaw of 270, but the one turn is spent
    // until the object is enabled again.
    At("Head").SetPosition({-4, 4, 4});
    app.Step();
    EXPECT_THAT(At("Thing"), IsTurned(0, 90, 0));

    app.Find("Thing")->SetActive(false);
    app.Find("Thing")->SetActive(true);
    app.Step();
    EXPECT_THAT(At("Thing"), IsTurned(0, 270, 0));
    EXPECT_EQ(done.Count(), 2);
}

TEST_F(TransformsTest, AResolverFillsOnlyWhatItHasVariablesFor) {
    Build("PositionWatcher: { _secondTarget: /Place, usePositionAsSecondTarget: true }, "
          "PositionWatcherDependencyResolver: { firstTarget: asset:Head, alternativeSecondTarget: asset:Spot }");
    app.Get<PositionWatcherDependencyResolver>("Thing")->Resolve();
    const auto watcher = app.Get<PositionWatcher>("Thing");
    // The resolver has no variable for the second target, so the one set in the scene must
    // survive.
    EXPECT_EQ(std::tuple(NameOf(watcher->FirstTarget()), NameOf(watcher->SecondTarget()),
                         watcher->_alternativeSecondPosition),
              std::tuple("Head", "Place", Vector3(1, 2, 3)));
}

} // namespace
} // namespace Zelvo::Testing
