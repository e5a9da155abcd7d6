/*
 * Loads small scenes written as YAML, moves a rig, camera or target in them, and compares the
 * resulting world positions and angles. The first test calls a helper that acts at once. The
 * others rely on app.Step to let the scene's components run, so the steps before a change matter
 * as much as those after it.
 */
#include "training/TrainingTest.h"
#include "training/rig/PlayerUtils.h"

namespace Zelvo::Testing {
namespace {

using namespace Utils;
using RigTest = TrainingTest;

TEST_F(RigTest, MovingThePlayerPutsTheHeadOverTheTargetAndTurnsTheRoomAboutIt) {
    app.Load(R"(
        - { name: Room, position: [10, 0, 5], children: [{ name: Head, position: [1, 1.7, 0.5] }] }
        - { name: Target, position: [0, 2, 0], rotation: [0, 90, 0] }
    )");
    PlayerUtils::MovePlayerTo(At("Room"), At("Head"), At("Target"), false);
    // Head stands 1 and 0.5 away from Room in x and z, so Room lands at -1 and -0.5. Its height is
    // the target's own 2, with nothing taken off for the head's 1.7.
    EXPECT_THAT(At("Room"), IsAt(-1, 2, -0.5));

    PlayerUtils::MovePlayerTo(At("Room"), At("Head"), At("Target"), true);
    // The height is the target's 2 plus the head's 1.7. Turning Room swings Head about it, so x
    // and z come out at 0 only if the turn is allowed for.
    EXPECT_THAT(At("Head"), IsAt(0, 3.7, 0));
    EXPECT_THAT(At("Room"), IsTurned(0, 90, 0));
}

TEST_F(RigTest, ABlockedHeadStaysOnItsPointAndIsAlignedOnlyOnce) {
    app.Load(R"(
        - name: Room
          components: [BlockPlayerHeadPosition: { referencia: /Seat, cameraT: Head }]
          children: [{ name: Head, position: [0, 1.7, 0] }]
        - { name: Seat, position: [3, 1, 0], rotation: [0, 90, 0] }
    )");
    app.Step();
    EXPECT_THAT(At("Room"), IsTurned(0, 0, 0));

    // The first pass turns Room by the seat's 90 less the head's 30, which is 60. Aligning again
    // on the second pass would give 90 - 50 = 40.
    for (const float yaw : {30.0f, 50.0f}) {
        At("Head").SetLocalEulerAngles({10, yaw, 0});
        // The tracked head jumps sideways, and Room has to move the other way to keep Head on the
        // seat.
        At("Head").SetLocalPosition({yaw, 1, 0});
        app.Step();
        EXPECT_THAT(At("Head"), IsAt(3, 1, 0));
        EXPECT_THAT(At("Room"), IsTurned(0, 60, 0));
    }
    // Switching Room off puts it back where it started, with no frame in between.
    app.Find("Room")->SetActive(false);
    EXPECT_THAT(At("Room"), IsAt(0, 0, 0));
}

TEST_F(RigTest, ASignWarnsUntilThereIsACameraThenFacesItOnItsFreeAxes) {
    app.Load(R"(
        - { name: Sign, rotation: [0, 180, 0], components: [LookAtMainCamera: { freezeXEuler: true }] }
        - { name: Eye, active: false, tag: MainCamera, position: [2, 2, 0], components: [Camera] }
    )");
    app.Step();
    app.Find("Eye")->SetActive(true);
    app.Step();
    EXPECT_EQ(app.Logged("Camera main not found"), 1);
    // The camera is 2 units higher than the sign, which would tilt it if the x angle were not
    // frozen.
    EXPECT_THAT(At("Sign"), IsTurned(0, 270, 0));
}

TEST_F(RigTest, FollowersKeepTheirOffsets) {
    app.Load(R"(
        - { name: Cart }
        - name: Plain
          position: [1, 0, 0]
          rotation: [0, 10, 0]
          components: [TargetFollower: { target: /Cart, freezeYPosition: true, freezeXRotation: true }]
        - { name: Swapped, position: [1, 0, 0], components: [TargetFollower: { target: /Cart, invertXZPosition: true }] }
    )");
    // This frame lets the followers take their offsets while Cart is still at the origin.
    app.Step();
    At("Cart").SetPositionAndRotation({2, 5, 7}, FromEuler({20, 30, 0}));
    app.Step();
    EXPECT_THAT(At("Plain"), IsAt(3, 0, 7));
    EXPECT_THAT(At("Plain"), IsTurned(0, 40, 0));
    // The offset is added first, giving 3, 5, 7, and x and z are then exchanged.
    EXPECT_THAT(At("Swapped"), IsAt(7, 5, 3));
}

TEST_F(RigTest, ASwingAndALateChangeOfParentFollowTheClock) {
    app.Load(R"(
        - { name: Shelf, position: [0, 4, 0] }
        - name: Fan
          position: [1, 0, 0]
          components: [SinusoidalYRotation, ChangeParentOnStart: { newParent: /Shelf }]
    )");
    app.Step();
    EXPECT_THAT(At("Fan"), IsTurned(0, 45 * std::sin(1.25f), 0));
    EXPECT_FALSE(At("Fan").Parent());
    app.RunFor(1);
    // Fan keeps its world position under the new parent, or it would be lifted by the shelf's 4.
    EXPECT_THAT(At("Shelf/Fan"), IsAt(1, 0, 0));
}

} // namespace
} // namespace Zelvo::Testing
