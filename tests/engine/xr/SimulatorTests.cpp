/*
 * Moves a simulated rig by held keys and by poses set directly, and checks where a carried tool,
 * the head and haptic impulses end up. The constructor gives each test a scene of its own. Keys
 * and poses are set first and frames run after them, so that the rig has followed before places
 * are compared.
 */
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/UiDriver.h"
#include "engine/xr/XrTest.h"
#include "engine/xr/rig/TrackedPoseDriver.h"

namespace Zelvo::Testing {
namespace {

struct SimulatorTest : XrTest {
    SimulatorTest() {
        app.Load(R"(
            - { name: Rig, template: Rig, components: [SimulatorKeys] }
            - { name: Tool, template: Tool, position: [-0.2, 1.2, 0.8] }
            - name: Screen
              components: [Canvas]
              children: [{ name: Field, components: [Rectangle, Image, InputField] }]
        )");
    }

    void Hold(Key key, float seconds) {
        EventSystem::Current().PressKey(key);
        app.RunFor(seconds);
        EventSystem::Current().ReleaseKey(key);
    }
};

TEST_F(SimulatorTest, KeysCarryAToolButNotWhileSomeoneTypes) {
    UiDriver::Press(Key::Digit2);
    Hold(Key::W, 1);
    // G stays down to the end of the test, so the tool is still held in every later check. One
    // second of E lifts it by 0.5, from 1.2 to 1.7.
    EventSystem::Current().PressKey(Key::G);
    app.Step();
    Hold(Key::E, 1);
    Hold(Key::RightArrow, 1.5f);
    EXPECT_THAT(PositionOf("Tool"), IsNear(Vector3(-0.2f, 1.7f, 0.8f)));
    EXPECT_THAT(app.Find("Tool")->GetTransform().Forward(), IsNear(WorldRight));
    EXPECT_THAT(PositionOf("Rig/Right"), IsNear(Vector3(0.2f, 1.2f, 0.3f)));

    // The click gives the field the keyboard, so D does not move the hand and H does not switch to
    // tracked hands.
    UiDriver::Click("Field");
    Hold(Key::D, 1);
    UiDriver::Press(Key::H);
    EXPECT_THAT(PositionOf("Tool"), IsNear(Vector3(-0.2f, 1.7f, 0.8f)));
    EXPECT_FALSE(rig.Simulator().UsesTrackedHands());
}

TEST_F(SimulatorTest, TheHeadKeepsItsPlaceWithRotationOnlyOrWithoutAHeadset) {
    const Transform& head = app.Find("Rig/Head")->GetTransform();
    app.Step();
    app.Get<TrackedPoseDriver>("Rig/Head")->trackingType = TrackingType::RotationOnly;
    // The place (1, 1, 1) has to be ignored and the turn of 90 degrees taken. Disabling the
    // simulator must then keep that pose.
    rig.Simulator().SetPose(BodyPart::Head, {{1, 1, 1}, FromEuler({0, 90, 0})});
    app.Step();
    rig.Simulator().SetEnabled(false);
    app.Step();
    EXPECT_THAT(head.Position(), IsNear(Vector3(0, 1.7f, 0)));
    EXPECT_THAT(head.Forward(), IsNear(WorldRight));
}

TEST_F(SimulatorTest, AnImpulseReachesOnlyThatHandsController) {
    const Spy left(Inputs().FindDevice("XRController", Handedness::Left)->OnHapticImpulse);
    const Spy right(Inputs().FindDevice("XRController", Handedness::Right)->OnHapticImpulse);
    rig.right.Interactor()->SendHapticImpulse(0.3f, 0.1f);
    // From here on the interactor still records an impulse, but the controller receives none: two
    // recorded, one delivered.
    rig.UseTrackedHands();
    rig.right.Interactor()->SendHapticImpulse(1, 2);

    EXPECT_EQ(left.Count(), 0);
    EXPECT_THAT(right.Values(), ElementsAre(HapticImpulse{0.3f, 0.1f}));
    EXPECT_THAT(rig.right.Interactor()->RecentImpulses(), ElementsAre(HapticImpulse{0.3f, 0.1f}, HapticImpulse{1, 2}));
}

} // namespace
} // namespace Zelvo::Testing
