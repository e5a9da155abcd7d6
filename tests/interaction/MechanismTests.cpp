/*
 * Checks sliders, levers and switches that turn a hand's movement into their own. Grip builds one
 * mechanism whose interactable calls OnGripped and OnReleased on it, and takes hold of it with the
 * left hand; the tests then move or turn the hands and compare the handle's pose and the events
 * heard.
 */
#include "interaction/InteractionTest.h"

namespace Zelvo::Testing {
namespace {

/// A mechanism of the given class and fields at the origin, gripped by the left hand.
struct MechanismTest : InteractionTest {
    void Grip(std::string_view kind, std::string_view fields) {
        app.AddAssets("{ LeftPose: TransformVariable, RightPose: TransformVariable }");
        Load(fmt::format(R"(
        - {{ name: Low, rotation: [-30, 0, 0] }}
        - {{ name: High, rotation: [30, 0, 0] }}
        - name: Handle
          components:
            - SphereCollider
            - SimpleInteractable:
                {{ selectMode: Multiple, SelectEntered: [call: {0}.OnGripped], SelectExited: [call: {0}.OnReleased] }}
            - {0}: {{ leftHandTransform: asset:LeftPose, rightHandTransform: asset:RightPose, {1} }}
        )",
                         kind, fields),
             "NearFarInteractor");
        // The hands exist only once the scene is loaded, and the grab below already calls
        // OnGripped, so the poses are filled in between the two.
        app.GetAsset<TransformVariable>("LeftPose")->SetValue(At("Left"));
        app.GetAsset<TransformVariable>("RightPose")->SetValue(At("Right"));
        rig.left.Grab("Handle");
    }

    // Grip hands this on to Load, which expands the words.
    static inline const std::string Events =
        "limitEvents: { minLimitEvent: ~min, maxLimitEvent: ~max, regularValueEvent: ~regular }";
};

TEST_F(MechanismTest, ASliderWaitsAtItsLimitWithoutRunningAwayOnAnotherAxis) {
    Grip("ControllerPositionTransmitter",
         "movementAxis: [X, Y], useLimits: true, limitAxis: 6, maxLimit: [0, 0.5, 0], " + Events);
    // The hand's z of 1 is ignored and its y of 0.7 is cut to 0.5. The ten extra frames would show
    // x creeping on while y is held at the limit.
    rig.left.MoveTo({0.1f, 0.7f, 1});
    app.Step(10);
    EXPECT_THAT(At("Handle").Position(), IsNear(Vector3(0.1f, 0.5f, 0)));
    EXPECT_EQ(Heard(), "regular max");
    rig.left.MoveTo({0.1f, -0.1f, 0});
    EXPECT_THAT(At("Handle").Position(), IsNear(Vector3(0.1f, 0.4f, 0)));
    EXPECT_EQ(Heard(), "regular");
}

TEST_F(MechanismTest, ASecondHandTakesOverAndHandsBackWithoutAJump) {
    Grip("ControllerPositionTransmitter", "movementAxis: 7");
    rig.right.Grab("Handle");
    // The right hand has taken over, so this move does nothing. After the right hand moves the
    // handle to x 1 and lets go, the left counts from where it is now: going from (0, 3, 0) to (0,
    // 3, 1) adds only z 1, not the 3 in height.
    rig.left.MoveTo({0, 3, 0});
    rig.right.MoveTo({1, 0, 0});
    rig.right.Release();
    rig.left.MoveTo({0, 3, 1});
    rig.left.Release();
    rig.left.MoveTo(Away);
    EXPECT_THAT(At("Handle").Position(), IsNear(Vector3(1, 0, 1)));
}

TEST_F(MechanismTest, PullingDownLiftsThePlayerJustOnce) {
    Grip("ControllerPositionTransmitter",
         "movementAxis: [Y], setPlayerAsMovingObject: true, needInvertedMovement: true, "
         "applyDisplacementInGlobalCoordinates: true");
    // The hand is a child of the rig and rises with it. Counting that rise as hand movement would
    // move the player again in each further frame.
    rig.left.MoveTo({0, -0.25f, 0});
    app.Step(5);
    EXPECT_THAT(At("Rig").Position(), IsNear(Vector3(0, 0.25f, 0)));
}

TEST_F(MechanismTest, ALeverHoldsItsLimitWhileTheHandGoesRound) {
    Grip("ControllerRotationTransmitter", "useLimits: true, minLimitT: /Low, maxLimitT: /High, " + Events);
    // From 170 on to -60 the hand passes behind the lever, and -60 taken alone would mean the
    // lower limit. The lever must stay at 30 until the hand is back within the limits at -10.
    const std::pair<float, float> pitches[] = {{10, 10}, {60, 30}, {170, 30}, {-60, 30}, {-10, -10}, {-50, -30}};
    for (const auto& [hand, lever] : pitches) {
        rig.left.MoveTo(FromEuler({hand, 0, 0}) * WorldForward + WorldRight);
        EXPECT_LT(Angle(At("Handle").Rotation(), FromEuler({lever, 0, 0})), 0.2f) << hand;
    }
    EXPECT_EQ(Heard(), "regular max regular min");
}

TEST_F(MechanismTest, WithoutLimitTransformsAnAimIsFree) {
    Load(R"(
        - { name: Sun, position: [3, 1, 0] }
        - { name: Panel, components: [RotateToTargetInOneAxis: { movingObject: ., targetDestination: /Sun, useLimits: true }] }
        - { name: Empty, components: [ControllerRotationToMultiStateSwitch] }
    )");
    // Sun is 3 to the side and 1 up, but turning about one axis ignores the sideways part, so
    // Panel looks straight up.
    EXPECT_THAT(At("Panel").Forward(), IsNear(WorldUp));
    EXPECT_THAT(At("Panel").Right(), IsNear(WorldRight));
}

TEST_F(MechanismTest, ASwitchStepsEveryTenDegreesOnceTheSlackIsTakenUp) {
    Grip("ControllerRotationToMultiStateSwitch",
         "states: [/Low, ., /High], currentState: 1, stateEvents: "
         "{ onEnterState: [~in0, ~in1, ~in2], onExitState: [~out0, ~out1], onAnyStateChanged: ~any }");
    // The slack ends at about 3 degrees: 12 is 8.9 past 3.1 and does nothing, 13.2 is 10.1 past
    // and steps. At 40 there is no further state, and the way back to 3 gives one step, not
    // several.
    const std::pair<float, const char*> turns[] = {
        {2, "in1"}, {3.1f, ""}, {12, ""}, {13.2f, "out1 in2 any"}, {40, ""}, {3, "in1 any"}, {-8, "out1 in0 any"}};
    for (const auto& [yaw, heard] : turns) {
        rig.left.TurnTo(FromEuler({0, yaw, 0}));
        EXPECT_EQ(Heard(), heard) << yaw;
    }
    // The state changes at once, but the handle turns to its new pose over time.
    EXPECT_GT(Angle(At("Handle").Rotation(), At("Low").Rotation()), 10);
    app.RunFor(2);
    EXPECT_LT(Angle(At("Handle").Rotation(), At("Low").Rotation()), 0.2f);
}

} // namespace
} // namespace Zelvo::Testing
