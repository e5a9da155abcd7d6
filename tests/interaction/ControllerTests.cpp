/*
 * Checks how controller components enable and disable input actions and interactors when sticks
 * and buttons change. The simulated rig supplies the input; the outcome is read from the shared
 * RigActions asset, from the interactors, from event markers or from who holds an object. As the
 * two hands act on one action asset, a component of one hand can block an action of the other, and
 * has to hand it back.
 */
#include "interaction/InteractionTest.h"
#include "interaction/controllers/ControllerInputActionManagerExtended.h"
#include "interaction/controllers/TeleportController.h"

namespace Zelvo::Testing {
namespace {

struct ControllerTest : InteractionTest {
    // Tells whether the action is enabled, not whether it is pressed. The name is a map and action
    // path such as Left/Move and must exist in RigActions, because the result is dereferenced
    // unchecked.
    bool IsOn(std::string_view action) const {
        return app.GetAsset<ActionAsset>("RigActions")->FindAction(action)->IsEnabled();
    }
};

TEST_F(ControllerTest, OneControllerAtATimeIsInTeleportMode) {
    app.AddTemplate("Locomotion", R"(
        parameters: { side: Left }
        components:
          - PointerInteractor: { enabled: false }
          - ControllerInputActionManager:
              m_TeleportMode: "asset:RigActions#${side}/Teleport Mode"
              m_TeleportModeCancel: "asset:RigActions#${side}/Teleport Mode Cancel"
              m_SnapTurn: "asset:RigActions#${side}/Snap Turn"
          - ControllerInputActionManagerExtended: { controllerInputActionManager: ., teleportInteractor: . }
    )");
    Load(R"(
        - { name: L, template: Locomotion }
        - { name: R, template: Locomotion, with: { side: Right } }
        - { name: Unset, components: [ControllerInputActionManagerExtended] }
    )");
    app.Get<Input::ControllerInputActionManagerExtended>("L")->SetTeleportInteractorActive(true);
    rig.left.SetStick({0, 1});
    // A button of the right hand must not end the teleport mode of the left one.
    rig.right.SetButton(SimulatedButton::Secondary, true);
    EXPECT_TRUE(app.Get<PointerInteractor>("L")->IsEnabled());
    // Teleporting with the left hand blocks the right hand's teleport mode but not its snap turn,
    // while the left hand loses its own snap turn.
    EXPECT_FALSE(IsOn("Right/Teleport Mode") || IsOn("Left/Snap Turn"));
    EXPECT_TRUE(IsOn("Right/Snap Turn"));
    rig.left.SetStick({0, 0});
    EXPECT_TRUE(IsOn("Right/Teleport Mode") && IsOn("Left/Snap Turn"));

    rig.right.SetStick({0, 1});
    EXPECT_FALSE(IsOn("Left/Teleport Mode"));
    // R is destroyed while it keeps Left/Teleport Mode disabled. Unless it gives the action back
    // on the way out, the left hand stays unable to teleport.
    DestroyNow(app.Find("R"));
    EXPECT_TRUE(IsOn("Left/Teleport Mode"));
}

TEST_F(ControllerTest, EachModeHasItsOwnInteractorAndActions) {
    Load(R"(
        - { name: Tool, template: Tool }
        - name: Ray
          components:
            - ActionBasedController
            - PointerInteractor: { enabled: false }
            - InteractorLineVisual
            - TeleportController: { _teleportController: . }
            - ActionBasedControllerManager:
                m_BaseControllerSceneObject: /Rig/Left
                m_TeleportControllerSceneObject: .
                m_TeleportModeActivate: asset:RigActions#Left/Teleport Mode
                m_TeleportModeCancel: asset:RigActions#Left/Teleport Mode Cancel
                m_Move: asset:RigActions#Left/Move
                m_RotateAnchor: asset:RigActions#Left/Turn
                m_SelectState: { m_OnEnter: ~select }
                m_TeleportState: { m_OnEnter: ~teleport }
                m_InteractState: { m_OnEnter: ~interact }
    )");
    const auto ray = app.Get<PointerInteractor>("Ray");
    rig.left.SetStick({0, 1});
    EXPECT_TRUE(ray->IsEnabled());
    EXPECT_FALSE(rig.left.Interactor()->IsEnabled() || IsOn("Left/Move"));
    rig.left.SetStick({0, 0});
    EXPECT_FALSE(ray->IsEnabled());
    rig.left.Grab("Tool");
    // Holding a tool turns movement off as well, and the release brings it back. Turn stays off
    // because here it serves as the anchor rotation.
    EXPECT_FALSE(IsOn("Left/Move"));
    rig.left.Release();
    EXPECT_TRUE(IsOn("Left/Move") && !IsOn("Left/Turn"));
    // With the secondary button already held, pushing the stick must not enter teleport mode
    // again: the markers show one "teleport", from the first push.
    rig.Simulator().SetButton(BodyPart::LeftHand, SimulatedButton::Secondary, true);
    rig.left.SetStick({0, 1});
    EXPECT_EQ(Heard(), "select teleport select interact select");
    EXPECT_THAT(app.Messages(LogLevel::Warning), IsEmpty());

    // Deactivation takes effect after a short wait, and the activation right behind it does not
    // call it off. The ray is still on after 6 frames and off after the 7th.
    app.Get<Input::TeleportController>("Ray")->DeactivateTeleport();
    app.Get<Input::TeleportController>("Ray")->ActivateTeleport();
    app.Step(6);
    EXPECT_TRUE(ray->IsEnabled());
    app.Step();
    EXPECT_FALSE(ray->IsEnabled() || ray->Controller()->AreInputActionsEnabled());
}

TEST_F(ControllerTest, ADelayedAnchorDefersItsHookButNotTheLists) {
    Load(R"(
        - name: Anchor
          position: [0, 0, 4]
          components:
            - BoxCollider
            - DelayedTeleportationAnchor:
                { SelectEntered: ~entered, SelectExited: ~exited, _onTeleportRequested: ~requested, _onTeleportFinished: ~finished }
    )",
         "PointerInteractor");
    rig.left.PointAt("Anchor");
    // The second round starts 1.9 s after the first release and lasts 1.9 s itself. A wait left
    // over from round one would finish within it, so a new request has to replace the old one.
    for (int round = 0; round < 2; ++round) {
        rig.left.Press();
        EXPECT_EQ(HolderOf("Anchor"), "Left");
        rig.left.Release();
        // The hand is free at once, although the exited event and the move of the rig are still to
        // come.
        EXPECT_EQ(HolderOf("Anchor"), "");
        app.RunFor(1.9f);
        EXPECT_EQ(Heard(), "requested");
    }
    EXPECT_THAT(At("Rig").Position(), IsNear(Vector3(0, 0, 0)));
    // Completes 1.9 + 0.1 = 2 s since the second release. Two requests end in a single move.
    app.RunFor(0.1f);
    EXPECT_EQ(Heard(), "exited finished");
    EXPECT_THAT(At("Rig").Position(), IsNear(Vector3(0, 0, 4)));
}

struct WithheldSelectTest : InteractionTest {
    // Gives the rig another controller type and binds its select flag to the shared Flag asset,
    // which the test changes through Bool.
    WithheldSelectTest() : InteractionTest("ZelvoActionBasedController", "_isSelectButtonActive: asset:Flag") {}
};

TEST_F(WithheldSelectTest, AFullHandIgnoresItsButtonUntilTheFlagAllowsIt) {
    Load(R"(
        - { name: Tool, template: Tool }
    )");
    // The grab works although the flag is off, because the hand is still empty; the release that
    // follows is ignored.
    rig.left.Grab("Tool");
    rig.left.Release();
    EXPECT_EQ(HolderOf("Tool"), "Left");
    EXPECT_EQ(app.Logged("Select active: False"), 2);
    Bool("Flag").SetValue(true);
    rig.left.Press();
    rig.left.Release();
    EXPECT_EQ(HolderOf("Tool"), "");
}

} // namespace
} // namespace Zelvo::Testing
