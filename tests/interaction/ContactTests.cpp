/*
 * Moves tools into contact with receivers and checks which events follow, how often and in what
 * order. Scenes are built from YAML text, and events in them leave markers such as ~activated,
 * which Heard returns. A read covers only what happened since the previous read, so the order of
 * the Heard calls is part of what a test asserts. Hands of the simulated rig, Put and frame
 * stepping drive the scene, while assets such as BoolVariable are shared between its components
 * and the C++ code. Log messages stand in for outcomes that raise no event.
 */
#include "interaction/InteractionTest.h"
#include "interaction/contact/XRContactToolReceiverDelayed.h"
#include "interaction/contact/XRContactToolReceiverDirection.h"
#include "interaction/equipment/ModelChangerCoordinator.h"

namespace Zelvo::Testing {
namespace {

struct ContactTest : InteractionTest {
    // Dereferences the lookup directly, so a scene with an object named Receiver that carries this
    // component must be loaded before the first call.
    XRContactToolReceiver& Receiver() { return *app.Get<XRContactToolReceiver>("Receiver"); }
};

TEST_F(ContactTest, ADelayedContactSatisfiesItsConditionOnce) {
    app.AddAssets("Target: ContactToolReceiverVariable");
    Load(R"(
        - { name: Tool, template: Tool, position: [0, 1, 1] }
        - name: Receiver
          template: Receiver
          components:
            - XRContactToolReceiver: { _onActivation: ~activated }
            - XRContactToolReceiverDelayed
            - XRContactToolReceiverDelayedFeedback: { feedbackTemplate: template:Progress }
            - ContactToolReceiverVibrationBehaviour
    )");
    ContactToolCondition condition;
    condition.contactToolReceiverVariable = app.GetAsset<ContactToolReceiverVariable>("Target");
    condition.gadgetAccepted = Tag("Wrench");
    condition._dispatchOnChange = true;
    // Initialised twice, before and after the variable names the receiver. The final count of one
    // also shows that the second call leaves no doubled subscription behind.
    condition.InitCondition(Receiver());
    condition.contactToolReceiverVariable->SetValue(Receiver());
    condition.InitCondition(Receiver());
    Spy satisfied(condition._events.OnConditionSatistied);

    // Put moves the tool without a hand, so there is nothing to vibrate and the message is logged
    // instead.
    Put("Tool", "Receiver");
    EXPECT_EQ(app.Logged("No hand found. Vibration not sent."), 1);
    app.RunFor(1.9f);
    // The wait lasts two seconds, so 1.9 s fill 1.9 / 2 = 0.95 of the image. The tolerance leaves
    // room for the length of a frame.
    EXPECT_NEAR(Receiver().GetComponentInChildren<Image>()->FillAmount(), 0.95f, 0.02f);
    Put("Tool", Away);
    rig.left.Grab("Tool");
    rig.left.MoveTo("Receiver");
    // If the 1.9 s of the first contact still counted, the activation would have come by now.
    // Leaving the receiver has to start the wait from zero.
    app.RunFor(1.95f);
    EXPECT_EQ(Heard(), "");
    // The second contact lasts 1.95 + 3 = 4.95 s, enough for two waits, yet a single activation is
    // expected: one contact activates once.
    app.RunFor(3);
    EXPECT_EQ(Heard(), "activated");
    EXPECT_EQ(satisfied.Count(), 1);
    EXPECT_EQ(rig.left.Interactor()->RecentImpulses().size(), 1);

    // Emptying the variable first means that FinishCondition can no longer reach the receiver
    // through it. The activation that follows must still go uncounted.
    condition.contactToolReceiverVariable->ResetValue();
    condition.FinishCondition();
    Receiver().Activate();
    EXPECT_EQ(satisfied.Count(), 1);
}

TEST_F(ContactTest, AButtonReceiverHearsOnlyTheLastAcceptedToolWhileItTouches) {
    Load(R"(
        - { name: A, template: Tool, position: [0, 1, 1] }
        - { name: B, template: Tool, position: [1, 1, 1] }
        - { name: Torch, template: Tool, position: [2, 1, 1], with: { tag: asset:Torch } }
        - name: Receiver
          template: Receiver
          components:
            - XRContactToolReceiver: { _onHoverEnter: ~in, _onHoverExit: ~out, _onActivation: ~activated }
            - XRContactToolReceiverButton
    )");
    // A passes from one hand to the other before the click. That first click happens away from the
    // receiver and must leave no marker.
    rig.right.Grab("A");
    rig.left.Grab("A");
    rig.left.Click();
    rig.left.MoveTo("Receiver");
    app.Step(2);
    // Torch has a tag that the receiver does not accept. Its touch gives no second "in", and A
    // stays the tool whose click is heard.
    Put("Torch", "Receiver");
    rig.left.Click();
    EXPECT_EQ(Heard(), "in activated");

    // B takes over from A while both touch. A's click no longer activates, and the two departures
    // together give one "out".
    Put("B", "Receiver");
    rig.left.MoveTo(Away);
    rig.left.Click();
    // A already sits at Away, so B leaves to the opposite side.
    Put("B", -Away);
    EXPECT_EQ(Heard(), "in out");

    rig.left.Release();
    app.Get<XRContactTool>("A")->Interact({});
    EXPECT_EQ(app.Logged("[XRContactTool] Interactor A is INACTIVE"), 1);
}

TEST_F(ContactTest, AToolThatLeavesAfterTheReceiverWasSwitchedEndsTheRelayAndTheDelay) {
    Load(R"(
        - { name: Tool, template: Tool, position: [0, 1, 1], components: [XRContactTool: { _onHoverExit: ~toolOut }] }
        - name: Receiver
          template: Receiver
          components:
            - XRContactToolReceiver: { _onHoverExit: ~out, _onActivation: ~activated }
            - XRContactToolReceiverButton
            - XRContactToolReceiverDelayed
    )");
    rig.left.Grab("Tool");
    rig.left.MoveTo("Receiver");
    app.Step(2);
    // The tool's own exit event fires here but the receiver's does not, and the click that follows
    // still activates. The button relay therefore depends on the contact, not on the receiver
    // being active.
    Receiver().SetIsActive(false);
    rig.left.Click();
    EXPECT_EQ(Heard(), "toolOut activated");

    // Once the tool has really left, neither 3 s of waiting nor a click has an effect, and coming
    // back to the inactive receiver starts no new delay.
    rig.left.MoveTo(Away);
    app.RunFor(3);
    rig.left.Click();
    rig.left.MoveTo("Receiver");
    app.RunFor(3);
    EXPECT_EQ(Heard(), "");
}

TEST_F(ContactTest, AWaitOfNoLengthShowsNoProgress) {
    // A plain division would give 0 / 0, which is NaN and compares unequal to 0, so a wait of zero
    // length needs an answer of its own.
    EXPECT_EQ(StoreOnContactProgressInfo::Of(true, 0, 0).NormalizedProgress(), 0);
}

TEST_F(ContactTest, ImpactsAreJudgedBySpeedAndDirection) {
    Load(R"(
        - { name: Tool, template: Tool, position: [5, 5, 5], components: [XRContactToolVelocityTracker] }
        - name: Fast
          template: Receiver
          components: [XRContactToolReceiver: { _onActivation: ~fast }, XRContactToolReceiverVelocity]
        - name: Down
          template: Receiver
          components: [XRContactToolReceiver: { _onActivation: ~down }, XRContactToolReceiverDirection]
        - { name: Lone, components: [XRContactToolReceiverButton] }
    )");
    // The rows bracket the limits. Straight down, 0.6 is enough for the direction receiver and 0.4
    // is not; a speed of exactly 1 counts as fast, while 0.99 does not. The last row satisfies
    // both receivers.
    const std::pair<Vector3, const char*> strikes[] = {{{0, -0.6f, 0}, "down"},
                                                       {{0, -0.4f, 0}, ""},
                                                       {{0, 1, 0}, "fast"},
                                                       {{0.99f, 0, 0}, ""},
                                                       {{0, -2, 0}, "fast down"}};
    for (const auto& [velocity, heard] : strikes) {
        Put("Tool", Away);
        for (int frame = -32; frame < 0; ++frame) {
            // Frames -32 to -1 give a straight path at constant velocity that ends one frame's
            // travel short of the origin. A tool moving down has a negative y velocity, so it
            // starts above.
            At("Tool").SetPosition(velocity * (static_cast<float>(frame) * app.frameSeconds));
            app.Step();
        }
        EXPECT_EQ(Heard(), heard) << ToText(velocity);
    }
    // The sideways strike is the one row whose direction has a dot product of 0 with straight
    // down; the others give 1 or -1.
    EXPECT_EQ(app.Logged("Dot product (0.000) below threshold (0.700). Impact rejected."), 1);
    EXPECT_EQ(
        app.Logged("[XRContactToolReceiverVelocity] Contact velocity (0.99 m/s) below minimum threshold (1.00 m/s)"),
        1);
    // Lone has the button component without the receiver it needs, which is reported once and does
    // not disturb the others.
    EXPECT_EQ(app.Logged("[XRContactToolReceiverButton] XRContactToolReceiver component not found"), 1);
    EXPECT_EQ(Gizmos::Record(app.Find("Down")).back().color, Color::Green);
}

TEST_F(ContactTest, GlovesArePutOnAtAReceiverAndTakenOffAgain) {
    app.AddAssets(R"(
        { LeftOn: BoolVariable, RightOn: { BoolVariable: { _value: true } }, LeftEquip: BoolVariable, RightEquip: BoolVariable,
          LeftUnequip: BoolVariable, RightUnequip: BoolVariable, Worn: GadgetVariable, Model: TransformVariable }
    )");
    Load(R"(
        - { name: Manager, template: Manager }
        - name: Glove
          template: Tool
          position: [0, 1, 1]
          components:
            - XRContactTool: { _manageVisibility: true, _graphics: Look }
            - GloveBehaviour:
                { _isLeftControllerEnabled: asset:LeftOn, _isRightControllerEnabled: asset:RightOn,
                  _isLeftEquipSwitchEnabled: asset:LeftEquip, _isRightEquipSwitchEnabled: asset:RightEquip,
                  _isLeftUnequipSwitchEnabled: asset:LeftUnequip, _isRightUnequipSwitchEnabled: asset:RightUnequip,
                  _leftHandGadget: asset:LeftTag, _activeGloves: asset:Worn }
          children: [name: Look]
        - name: Avatar
          components:
            - ModelChanger: { _baseModel: Bare, _models: [{ GadgetTag: asset:Wrench, Model: Gloved }] }
            - GloveModelUpdater: { _handTransformReference: asset:Model, _handController: /Rig/Right }
            - ModelChangerCoordinator:
                { _modelChangers: [.], _glovesEquipReceivers: [asset:LeftEquip, asset:RightEquip],
                  _activeModelGadgetVariable: asset:Worn, _isModelDeactivationAllowed: asset:Flag }
          children: [name: Bare, { name: Gloved, active: false }]
        - name: Receiver
          template: Receiver
          components:
            - XRContactToolReceiverButton
            - XRContactToolReceiver: { _onActivation: [{ target: /Avatar, call: ModelChangerCoordinator.ActivateModel }] }
    )");
    // The names come out in the order of this list, not in the order in which the switches were
    // turned on.
    const auto switchedOn = [&] {
        std::vector<std::string> names{"LeftOn", "RightOn", "LeftEquip", "RightEquip", "LeftUnequip", "RightUnequip"};
        std::erase_if(names, [&](const std::string& name) { return !Bool(name).Value(); });
        return Join(names, " ");
    };
    // Passes the right hand on purpose of the later check: the glove was put on with the left one.
    const auto takeOff = [&] {
        app.Get<Interactables::PPE::ModelChangerCoordinator>("Avatar")->DeactivateModel({{rig.right.Interactor()}});
    };
    Receiver().Activate();
    rig.left.Grab("Glove");
    // With the glove in the left hand, it is the right hand's equip switch that is on. RightOn
    // started as true and is off by now.
    EXPECT_EQ(switchedOn(), "RightEquip");
    rig.left.MoveTo("Receiver");
    app.Step(2);
    rig.left.Click();
    // Flag does not allow deactivation yet, so this call must leave the gloves on.
    takeOff();
    EXPECT_EQ(switchedOn(), "LeftOn RightOn LeftUnequip RightUnequip");
    EXPECT_EQ(HolderOf("Glove"), "");
    EXPECT_THAT(At("Glove").Position(), IsNear(Vector3(0, -10, 0)));
    EXPECT_TRUE(app.Find("Gloved")->IsActiveSelf() && !app.Find("Bare")->IsActiveSelf() &&
                !app.Find("Look")->IsActiveSelf());
    EXPECT_EQ(NameOf(rig.right.Interactor()->Controller()->model), "Gloved");

    Bool("Flag").SetValue(true);
    // With scaled time stopped, the equip switches can come back only if their wait runs on
    // unscaled time.
    App().GetClock().SetTimeScale(0);
    takeOff();
    // The glove returns to the hand named in the DeactivateModel call, not to the one that held it
    // before.
    EXPECT_EQ(HolderOf("Glove"), "Right");
    EXPECT_EQ(NameOf(app.GetAsset<TransformVariable>("Model")->Value()), "Bare");
    EXPECT_FALSE(app.GetAsset<GadgetVariable>("Worn")->Value());
    // The wait for the equip switches must outlive the avatar that started it.
    DestroyNow(app.Find("Avatar"));
    app.Step(63);
    // The match is case-sensitive, so LeftUnequip does not contain "Equip". After 63 frames both
    // equip switches are still off; the 64th turns them on.
    EXPECT_THAT(switchedOn(), Not(HasSubstr("Equip")));
    app.Step();
    EXPECT_THAT(switchedOn(), HasSubstr("LeftEquip RightEquip"));
}

} // namespace
} // namespace Zelvo::Testing
