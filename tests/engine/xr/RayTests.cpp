/*
 * A scene is laid out around the left hand, and simulated aiming and buttons drive the rays. The
 * left ray shows what it ends on, how its line is drawn and when it hovers, clicks or teleports.
 * The right one serves as the teleport ray of the ControllerInputActionManager, which takes its
 * modes from the stick. Results are read from the interactor, the line and the position of the rig
 * or head.
 */
#include "engine/ui/controls/Selectable.h"
#include "engine/xr/XrTest.h"
#include "engine/xr/interactables/TeleportAnchor.h"
#include "engine/xr/interactors/InteractorLineVisual.h"

namespace Zelvo::Testing {
namespace {

struct RayTest : XrTest {
    RayTest() {
        app.Load(R"(
            - name: Rig
              template: Rig
              with:
                left: [NearFarInteractor, InteractorLineVisual]
                right:
                  - PointerInteractor
                  - ControllerInputActionManager:
                      m_TeleportMode: asset:RigActions#Right/Teleport Mode
                      m_TeleportModeCancel: asset:RigActions#Right/Teleport Mode Cancel
                      m_SnapTurn: asset:RigActions#Right/Snap Turn
                      m_TeleportInteractor: /Rig/Right
            - { name: Zone, template: Socket, position: [0, 1, 1] }
            - { name: Tool, template: Tool, position: [0, 1, 2] }
            - { name: Wall, position: [5, 1, 0], components: [BoxCollider] }
            - name: Anchor
              position: [-4, 0, 0]
              rotation: [0, 90, 0]
              components: [BoxCollider, TeleportAnchor: { matchesDirection: true }]
            - name: Panel
              position: [0, 1, 3]
              scale: [0.001, 0.001, 0.001]
              components: [Canvas: { space: World }]
              children: [{ name: Start, components: [Rectangle, Image, Button] }]
        )");
        hand = rig.left.Interactor<AimingInteractor>();
        // From here Zone, Tool and Panel stand one behind the other along +Z, while Wall and
        // Anchor are off to the sides.
        rig.left.MoveTo({0, 1, 0});
    }

    Ref<AimingInteractor> hand;
};

TEST_F(RayTest, EndsOnTheFirstThingThatIsNotAZoneAndIsDrawnUpToIt) {
    // The ray to the Tool passes through the Zone at z = 1 and ends on the near face at 1.95. The
    // Panel is aimed at 0.3 to the side, which puts the ray at x = 0.2 beside the Tool, clear of
    // it. With nothing hit, the line is drawn 10 long but the hit position stays zero.
    const std::tuple<Vector3, RayEndKind, Vector3> cases[] = {
        {{0, 1, 2}, RayEndKind::Interactable, {0, 1, 1.95f}},
        {{0.3f, 1, 3}, RayEndKind::Ui, {0.3f, 1, 3}},
        {{5, 1, 0}, RayEndKind::Obstacle, {4.5f, 1, 0}},
        {{0, 1, -1}, RayEndKind::Empty, {0, 1, -10}},
    };
    const Ref<LineRenderer> line = app.Get<LineRenderer>("Rig/Left");
    for (const auto& [aim, kind, point] : cases) {
        rig.left.PointAt(aim);
        EXPECT_EQ(hand->End().kind, kind);
        EXPECT_THAT(line->Positions(), ElementsAre(IsNear(Vector3(0, 1, 0)), IsNear(point)));
        EXPECT_THAT(hand->CurrentHit().position, IsNear(kind == RayEndKind::Empty ? Vector3() : point));
        EXPECT_EQ(static_cast<bool>(hand->FirstHovered()), kind == RayEndKind::Interactable);
    }

    // Within reach of the hand the Tool is still hovered, but no line is drawn to it.
    rig.left.MoveTo("Tool");
    EXPECT_TRUE(hand->FirstHovered());
    EXPECT_FALSE(line->IsEnabled());
}

TEST_F(RayTest, HoversAndClicksTheUiUnlessSomethingIsInTheWay) {
    const Spy clicks(app.Get<Button>("Start")->OnClick);
    const Spy entered(hand->UiHoverEntered), exited(hand->UiHoverExited);
    // The hand has not been aimed yet, so the Tool stands between it and the button.
    rig.left.Click();
    EXPECT_EQ(clicks.Count(), 0);

    rig.left.PointAt({0.3f, 1, 3});
    rig.left.Click();
    EXPECT_EQ(clicks.Count(), 1);
    EXPECT_THAT(hand->UiHit()->normal, IsNear(Vector3(0, 0, -1)));
    // This one must stop the test, because the next check reads the first entry.
    ASSERT_EQ(entered.Count(), 1);
    EXPECT_EQ(entered.Values()[0].uiObject, app.Find("Start"));

    rig.left.SetButton(SimulatedButton::Trigger, true);
    // Disabling the hand with the trigger down ends the hover, and the release that follows must
    // not count as a second click.
    hand->SetEnabled(false);
    rig.left.SetButton(SimulatedButton::Trigger, false);
    EXPECT_EQ(std::pair(clicks.Count(), exited.Count()), std::pair(1, 1));
}

TEST_F(RayTest, AnAnchorTeleportsOnItsOwnTriggerOnly) {
    const Ref<TeleportAnchor> anchor = app.Get<TeleportAnchor>("Anchor");
    // The letters stand for the four steps below: grip down, trigger down, trigger up, grip up. T
    // marks the step after which the rig had moved.
    const std::pair<TeleportTrigger, const char*> cases[] = {
        {TeleportTrigger::OnSelectEntered, "T..."},
        {TeleportTrigger::OnActivated, ".T.."},
        {TeleportTrigger::OnDeactivated, "..T."},
        {TeleportTrigger::OnSelectExited, "...T"},
    };
    using enum SimulatedButton;
    for (const auto& [trigger, expected] : cases) {
        anchor->teleportTrigger = trigger;
        rig.left.PointAt("Anchor");
        std::string moves;
        for (const auto& [button, isDown] : {std::pair(Grip, true), {Trigger, true}, {Trigger, false}, {Grip, false}}) {
            rig.left.SetButton(button, isDown);
            moves += PositionOf("Rig") == Vector3() ? '.' : 'T';
            // Putting the rig back after each step counts a teleport once. Otherwise the first
            // case would read TTTT.
            app.Find("Rig")->GetTransform().SetPositionAndRotation({}, {});
        }
        EXPECT_EQ(moves, expected);
    }
}

TEST_F(RayTest, TeleportModeLendsTheRayAndACancelMovesNobody) {
    // The head is off the rig's centre and turned by -30 degrees, so placing the rig and placing
    // the head give different results.
    rig.Simulator().SetPose(BodyPart::Head, {{0.5f, 1.7f, 0}, FromEuler({20, -30, 0})});
    rig.right.PointAt("Anchor");
    rig.right.Press();
    rig.right.Release();

    rig.right.SetStick({0, 1});
    rig.right.Press();
    EXPECT_TRUE(rig.right.Interactor()->HasSelection());
    rig.right.SetButton(SimulatedButton::Secondary, true);
    rig.right.Release();
    rig.right.SetStick({0, 0});
    // This covers both the press made before teleport mode and the selection that was cancelled
    // before its release.
    EXPECT_EQ(PositionOf("Rig"), Vector3());

    rig.right.SetStick({0, 1});
    rig.right.Press();
    // The stick is let go while the Anchor is still selected. Leaving the mode must not lose the
    // teleport that the release asks for.
    rig.Simulator().SetStick(BodyPart::RightHand, {0, 0});
    rig.right.Release();
    const Transform& head = app.Find("Rig/Head")->GetTransform();
    // The head, not the rig's origin, lands over the Anchor. It keeps its height of 1.7 and takes
    // the Anchor's direction of 90 degrees.
    EXPECT_THAT(head.Position(), IsNear(Vector3(-4, 1.7f, 0)));
    EXPECT_NEAR(head.EulerAngles().y, 90, 0.01f);

    rig.right.SetStick({-1, 0});
    // A snap turn goes round the head: 45 degrees to the left, with no change of place.
    EXPECT_THAT(head.Position(), IsNear(Vector3(-4, 1.7f, 0)));
    EXPECT_NEAR(head.EulerAngles().y, 45, 0.01f);
}

} // namespace
} // namespace Zelvo::Testing
