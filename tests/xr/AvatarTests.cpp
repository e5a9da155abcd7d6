/*
 * Follows a player's body as it is spawned, swapped and carried by a vehicle. The fixture builds a
 * tagged player under Home with a BodyManager, a head camera and a platform that holds the bodies,
 * and beside it a truck with a seat and a kerb to get out at. Bodies come from templates chosen by
 * index and gender, and the truck switches to its own index while the player is inside. Some
 * effects are immediate and others come with later frames, so the places of the calls to Step
 * matter.
 */
#include "XrKitTest.h"
#include "xr/avatar/TeleportToVehicle.h"

namespace Zelvo::Testing {
namespace {

using namespace BodyAvatar;

struct AvatarTest : XrKitTest {
    AvatarTest() {
        app.AddAssets("{ LeftHand: TransformVariable, RightHand: TransformVariable }");
        // The templates stand at 9, 9, 9, so a body found at the origin must have been moved there
        // when it was spawned.
        for (const std::string name : {"Walker", "Woman", "Driver"}) {
            app.AddTemplate(name, "{ name: " + name + ", position: [9, 9, 9], components: [BodySolver] }");
        }
        // Index 0 has a male and a female body, index 1 just a male one, the Driver that the truck
        // asks for. The left hand has the Room itself as its scene reference, and the global
        // references start without a value.
        app.Load(R"(
            - name: Home
              children:
                - name: Room
                  tag: Player
                  components:
                    - BodyManager:
                        headReference: //Neck
                        headOffset: [0, -0.1, 0]
                        _leftHandGlobalReference: asset:LeftHand
                        _rightHandGlobalReference: asset:RightHand
                        leftHandSceneReference: .
                        bodyIKPlatform: Platform
                        bodies: [{ maleBody: template:Walker, femaleBody: template:Woman }, { maleBody: template:Driver }]
                  children:
                    - { name: Head, position: [0.5, 1.7, 0], components: [Camera], children: [name: Neck] }
                    - { name: Platform, components: [BodyIKPlatform] }
            - name: Truck
              components:
                - TeleportToVehicle: { placeToBeAttachedTo: ., playerHeadPlace: Seat, exitPlace: /Kerb, insideVehicleAvatarIndex: 1 }
              children: [{ name: Seat, position: [20, 1.2, 3], rotation: [0, 90, 0] }]
            - { name: Kerb, position: [22, 0, 3], rotation: [0, 180, 0] })");
        manager = app.Get<BodyManager>("Room");
        truck = app.Get<TeleportToVehicle>("Truck");
    }

    Ref<BodyManager> manager;
    Ref<TeleportToVehicle> truck;
};

TEST_F(AvatarTest, OneBodyAtATimeFollowsThePlayer) {
    EXPECT_THAT(At("Walker(Clone)").Position(), IsNear(Vector3(0, 0, 0)));
    // The neck sits at the head's height of 1.7, and headOffset lowers the target by 0.1 to 1.6.
    EXPECT_THAT(manager->BodyIK()->headTarget->Position(), IsNear(Vector3(0.5f, 1.6f, 0)));
    app.GetAsset<TransformVariable>("LeftHand")->SetValue(At("Kerb"));
    EXPECT_EQ(manager->BodyIK()->leftArmTarget, &At("Kerb"));

    EXPECT_TRUE(manager->TryChangeGender(true));
    // The new body starts from the scene reference, Room, although LeftHand still holds Kerb.
    EXPECT_EQ(manager->BodyIK()->leftArmTarget, &At("Room"));
    // Three refusals follow, each with its own message: the gender already shown, an index below
    // zero, and index 1, which has no female body.
    EXPECT_FALSE(manager->TryChangeGender(true));
    EXPECT_FALSE(manager->SpawnAvatar(-1, false));
    EXPECT_FALSE(manager->SpawnAvatar(1, true));
    // The replaced body is gone after the step, so exactly one child must remain.
    app.Step();
    EXPECT_EQ(At("Platform").ChildCount(), 1);
    EXPECT_EQ(At("Platform").Child(0).Name(), "Woman(Clone)");
    EXPECT_THAT(app.Messages(), ElementsAre(HasSubstr("ya se encuentra instanciado"),
                                            "BodyAvatar: No existe avatar instanciable en la posición -1",
                                            "BodyAvatar: No existe avatar femenino instanciable en la posición 1"));
}

TEST_F(AvatarTest, ThePlayerIsSeatedDrivenAndLetOut) {
    // The check runs inside the event, so it shows that the Driver is already in place when
    // listeners are told.
    Spy entered(truck->OnEnteredVehicle, [&] { EXPECT_EQ(manager->BodyIK()->Name(), "Driver(Clone)"); });
    Spy exited(truck->OnExitedVehicle);
    // Leaving without having entered, and entering twice, must change nothing: both events end
    // with a count of 1.
    truck->ExitVehicle();
    truck->EnterVehicle();
    truck->EnterVehicle();
    EXPECT_THAT(At("Head").Position(), IsNear(Vector3(20, 1.2f, 3)));
    EXPECT_THAT(At("Head").Rotation(), IsTurned(Vector3(0, 90, 0)));
    EXPECT_EQ(At("Room").Parent(), &At("Truck"));
    // The player is moved at once, but the event waits for later frames.
    EXPECT_EQ(entered.Count(), 0);
    app.Step(2);
    EXPECT_EQ(entered.Count(), 1);

    At("Truck").SetPosition({0, 0, 1});
    app.Step();
    // Held by reference, so the second check below reads the motion of the later step through the
    // same name.
    const PlatformMotion& motion = manager->BodyIK()->LastPlatformMotion();
    EXPECT_THAT(motion.deltaPosition, IsNear(Vector3(0, 0, 1)));
    At("Truck").SetEulerAngles({0, 10, 0});
    app.Step();
    EXPECT_THAT(motion.deltaRotation, IsTurned(Vector3(0, 10, 0)));

    truck->ExitVehicle();
    app.Step();
    // The head keeps its height of 1.7 above the kerb: x and z come from Kerb, and y is 0 + 1.7.
    EXPECT_THAT(At("Head").Position(), IsNear(Vector3(22, 1.7f, 3)));
    EXPECT_THAT(At("Head").Rotation(), IsTurned(Vector3(0, 180, 0)));
    EXPECT_EQ(At("Room").Parent(), &At("Home"));
    EXPECT_EQ(manager->BodyIK()->Name(), "Walker(Clone)");
    EXPECT_EQ(exited.Count(), 1);
}

TEST_F(AvatarTest, WhatIsMissingOfThePlayerIsSkipped) {
    Spy entered(truck->OnEnteredVehicle);
    Spy exited(truck->OnExitedVehicle);
    // The counts run on from ride to ride, so the second pair includes the first.
    const auto ride = [&] {
        truck->EnterVehicle();
        app.Step();
        truck->ExitVehicle();
        app.Step();
        return std::pair(entered.Count(), exited.Count());
    };
    DestroyNow(app.Find("Room"));
    EXPECT_EQ(ride(), std::pair(0, 0));
    // Home has the tag but no BodyManager and no head, and the ride still raises both events.
    app.Find("Home")->SetTag("Player");
    EXPECT_EQ(ride(), std::pair(1, 1));
}

} // namespace
} // namespace Zelvo::Testing
