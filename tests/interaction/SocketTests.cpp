/*
 * Checks when sockets take, keep and give back tools, along with the feedback, locks and cooldown
 * around that. Most scenes bring a tool to a socket by hand, let app run for the waiting time and
 * ask HolderOf who has it. A storing socket claims the object it touches, waits, selects it and is
 * then protected for a while, so the length and order of the steps matter.
 */
#include "interaction/InteractionTest.h"
#include "interaction/holding/AutoPickup.h"
#include "interaction/sockets/SocketFeedback.h"
#include "interaction/sockets/SocketLockBehaviour.h"

namespace Zelvo::Testing {
namespace {

struct SocketTest : InteractionTest {
    FilteredSocketInteractor& Socket(std::string_view path = "Socket") {
        return *app.Get<FilteredSocketInteractor>(path);
    }
};

TEST_F(SocketTest, StoresAToolOnContactAndGivesItBackToALaterTouch) {
    Load(R"(
        - { name: Manager, template: Manager }
        - { name: Tool, template: Tool, position: [0, 1, 1], components: [AutoPickupBehaviour] }
        - name: Socket
          template: Socket
          position: [1, 1, 1]
          components:
            - FilteredSocketInteractor: { _storeOnContact: true, defaultStoreOnContactAfterTime: 2 }
            - SocketStoreOnContactFeedbackBehaviour: { feedbackTemplate: template:Progress }
            - SocketCooldownVisualizer
            - SocketVibrationBehaviour: { _vibrationAmplitude: 0.5, _vibrationDuration: 0.25 }
    )");
    const auto circle = app.Get<LineRenderer>("CooldownLine");
    // The display is hidden until a contact starts, so the search has to include inactive objects.
    const auto progress = app.Find("Socket")->GetComponentInChildren<Image>(Include::Inactive);
    rig.left.Grab("Tool");
    rig.left.Release();
    // Letting go away from a socket does not drop the tool in this scene.
    EXPECT_EQ(HolderOf("Tool"), "Left");

    rig.left.MoveTo("Socket");
    EXPECT_THAT(rig.left.Interactor()->RecentImpulses(), ElementsAre(HapticImpulse{0.5f, 0.25f}));
    // One second of the two-second wait fills half the image; the next one completes the store.
    app.RunFor(1);
    EXPECT_FLOAT_EQ(progress->FillAmount(), 0.5f);
    EXPECT_THAT(progress->GetTransform().Position(), IsNear(Vector3(1, 1.3f, 1)));
    EXPECT_FALSE(circle->IsEnabled());
    app.RunFor(1);
    EXPECT_EQ(HolderOf("Tool"), "Socket");

    rig.left.MoveTo(Away);
    EXPECT_FALSE(progress->Owner().IsActiveSelf());
    EXPECT_TRUE(circle->IsEnabled());
    EXPECT_EQ(circle->StartColor(), (Color{1, 0.5f, 0, 0.8f}));
    EXPECT_THAT(circle->Positions().at(8), IsNear(Vector3(1, 1, 1.15f)));
    // The left hand returns 2.75 seconds into the cooldown and is still there when it ends after
    // about 3. Ending the cooldown does not hand over the tool; only the right hand, which arrives
    // afterwards, gets it.
    app.RunFor(2.75f);
    rig.left.MoveTo("Tool");
    app.RunFor(0.25f);
    EXPECT_EQ(HolderOf("Tool"), "Socket");
    EXPECT_FALSE(circle->IsEnabled());

    rig.right.MoveTo("Tool");
    EXPECT_EQ(HolderOf("Tool"), "Right");
    EXPECT_TRUE(circle->IsEnabled());
    EXPECT_EQ(circle->EndColor(), (Color{1, 0, 0, 0.8f}));
    app.RunFor(0.55f);
    EXPECT_FALSE(circle->IsEnabled());
    app.RunFor(3);
    EXPECT_EQ(HolderOf("Tool"), "Right") << "it entered during the cooldown, so it must leave first";
}

TEST_F(SocketTest, TakesOnlyAcceptedGadgets) {
    Load(R"(
        - { name: Tool, template: Tool }
        - { name: Plain, position: [1, 0, 0], components: [BoxCollider: { size: [0.1, 0.1, 0.1] }, GrabInteractable] }
        - { name: Open, template: Socket, position: [1, 0, 0] }
        - { name: Socket, template: Socket, components: [FilteredSocketInteractor: { _emptyListIsAcceptedGadget: false }] }
    )");
    // Plain lies in Open but has no gadget tag, so Open refuses it. Tool has a tag, but Socket is
    // set to refuse everything while its list is empty.
    EXPECT_EQ(HolderOf("Plain"), "");
    EXPECT_EQ(HolderOf("Tool"), "");
    // The second Torch and the removal of the absent Wrench each log a warning and change nothing.
    // A list with Torch alone still refuses Tool, which carries Wrench.
    Socket().AddAcceptedGadgetTag(Tag("Torch"));
    Socket().AddAcceptedGadgetTag(Tag("Torch"));
    Socket().RemoveAcceptedGadgetTag(Tag("Wrench"));
    app.Step();
    EXPECT_EQ(HolderOf("Tool"), "");
    EXPECT_THAT(app.Messages(LogLevel::Warning), ElementsAre(HasSubstr("already exists in accepted gadgets of Socket"),
                                                             HasSubstr("not found in accepted gadgets of Socket")));
    Socket().AddAcceptedGadgetTag(Tag("Wrench"));
    app.Step();
    EXPECT_EQ(HolderOf("Tool"), "Socket");
    // Protection follows storing on contact, not a selection such as this one.
    EXPECT_FALSE(Socket().IsProtectedFromAutoPickUp());
}

TEST_F(SocketTest, AClaimKeepsOtherSocketsAndOtherObjectsOutUntilTheObjectLeaves) {
    Load(R"(
        - { name: Tool, template: Tool, position: [0, 1, 1] }
        - { name: Second, template: Tool, position: [0, 2, 1] }
        - name: Socket
          template: Socket
          position: [1, 1, 1]
          components: [FilteredSocketInteractor: { _storeOnContact: true, storeOnContactCondition: asset:Flag }]
        - { name: Rival, template: Socket, position: [1.2, 1, 1], components: [FilteredSocketInteractor: { _storeOnContact: true }] }
    )");
    rig.left.Grab("Tool");
    rig.right.Grab("Second");
    // Tool is 0.1 wide, so at x 1.1 it reaches from 1.05 to 1.15 and touches both Socket, which
    // ends at 1.1, and Rival, which begins there. Socket claims it first, and Rival logs that it
    // ignores it.
    rig.left.MoveTo({1.1f, 1, 1});
    // Set after Tool's contact began, so Tool stays claimed but is not stored. Second arrives with
    // the condition met, which leaves the claim on Tool as what keeps it out.
    Bool("Flag").SetValue(true);
    rig.right.MoveTo({0.9f, 1, 1});
    app.RunFor(1);
    EXPECT_EQ(HolderOf("Tool"), "Left");
    EXPECT_EQ(HolderOf("Second"), "Right");
    EXPECT_EQ(app.Logged("ya está siendo procesado por socket: Socket. Ignorando."), 1);
    EXPECT_EQ(app.Logged("[Socket] Socket ocupado procesando otro objeto"), 1);
    EXPECT_FALSE(Socket("Rival").CanSelect(app.Get<BaseInteractable>("Tool")));

    rig.left.MoveTo(Away);
    EXPECT_EQ(Socket().GetCurrentProcessingObjectId(), std::nullopt);
    // At 1.3 Tool begins at 1.25, out of reach of Socket, so Rival can take it now that the claim
    // is gone.
    rig.left.MoveTo({1.3f, 1, 1});
    app.Step();
    EXPECT_EQ(HolderOf("Tool"), "Rival");
}

TEST_F(SocketTest, TheFirstTrueConditionSetsTheWaitAndAnyInterruptionEndsIt) {
    Load(R"(
        - { name: Tool, template: Tool, position: [0, 1, 1] }
        - name: Socket
          template: Socket
          position: [1, 1, 1]
          components:
            - FilteredSocketInteractor:
                _storeOnContact: true
                storeOnContactTimesBasedOnConditions:
                  - { condition: asset:Tracked, storeOnContactTime: 2 }
                  - { condition: asset:Flag, storeOnContactTime: 1 }
                  - { condition: asset:Flag, storeOnContactTime: 5 }
    )");
    // Tracked is still false, so its entry is passed over and the first one with Flag sets the
    // wait to 1 second; the later entry of 5 is not reached.
    Bool("Flag").SetValue(true);
    rig.left.Grab("Tool");
    rig.left.MoveTo("Socket");
    EXPECT_EQ(app.Logged("Condición Flag cumplida. Usando tiempo de Store On Contact: 1s"), 1);
    // Leaving before the second is up cancels the wait, as does disabling the socket further down.
    // Running for 2 seconds each time would reveal a wait that went on.
    rig.left.MoveTo(Away);
    app.RunFor(2);
    EXPECT_EQ(HolderOf("Tool"), "Left");

    rig.left.MoveTo("Socket");
    Socket().SetEnabled(false);
    EXPECT_EQ(app.Logged("Limpiadas 1 entradas"), 1);
    app.RunFor(2);
    EXPECT_EQ(HolderOf("Tool"), "Left");

    // The hand has not moved, so the contact must be picked up again without a new entry.
    Socket().SetEnabled(true);
    app.Step();
    EXPECT_TRUE(Socket().GetStoreOnContactProgress().IsInProgress);
    DestroyNow(app.Find("Tool"));
    EXPECT_EQ(Socket().GetCurrentProcessingObjectId(), std::nullopt);
    // The cancelled wait would end within this time and has to cope with Tool being destroyed.
    app.RunFor(2);
}

TEST_F(SocketTest, HidingItDuringACooldownDoesNotLeaveItProtected) {
    Load(R"(
        - { name: Tool, template: Tool, position: [0, 1, 1] }
        - name: Socket
          template: Socket
          position: [1, 1, 1]
          components: [FilteredSocketInteractor: { _storeOnContact: true }, SocketLockBehaviour]
    )");
    rig.left.Grab("Tool");
    rig.left.MoveTo("Socket");
    app.Step();
    ASSERT_TRUE(Socket().IsProtectedFromAutoPickUp());
    // No frame is run after this, so hiding must itself end the protection; an inactive socket
    // could not count its cooldown down.
    app.Get<Interactors::Behaviours::SocketLockBehaviour>("Socket")->LockSocketAndHideInteractable();
    EXPECT_FALSE(app.Find("Socket")->IsActiveSelf());
    EXPECT_FALSE(app.Get<Collider>("Tool")->IsEnabled());
    EXPECT_FALSE(Socket().IsProtectedFromAutoPickUp());
}

TEST_F(SocketTest, LocksKeepThingsOutOrIn) {
    Load(R"(
        - { name: Tool, template: Tool, position: [0, 1, 1] }
        - { name: Socket, template: Socket, position: [1, 1, 1], components: [SocketLockBehaviour] }
    )");
    const auto lock = app.Get<Interactors::Behaviours::SocketLockBehaviour>("Socket");
    lock->LockSocket(true);
    Put("Tool", "Socket");
    EXPECT_EQ(HolderOf("Tool"), "");

    lock->LockSocket(false);
    lock->LockSocketExitOnNextSelect();
    // Socket selects Tool as soon as it is unlocked, and that selection arms the exit lock, so the
    // hand can't pull Tool out.
    rig.left.Grab("Tool");
    EXPECT_EQ(HolderOf("Tool"), "Socket");

    rig.left.Release();
    lock->LockSocket(false);
    rig.left.Grab("Tool");
    EXPECT_EQ(HolderOf("Tool"), "Left");
    rig.left.Release();
    app.RunFor(1);
    EXPECT_EQ(HolderOf("Tool"), "Socket");
    EXPECT_TRUE(app.Get<Collider>("Tool")->IsEnabled()) << "the lock was for one selection";
}

TEST_F(SocketTest, TheControllerSwitchesAllButLockedSockets) {
    Load(R"(
        - { name: Tool, template: Tool, active: false, components: [AutoPickupBehaviour: { enabled: false }] }
        - { name: Socket, template: Socket, active: false }
        - { name: Locked, template: Socket, components: [FilteredSocketInteractor: { lockStoreOnContact: true }, AutoPickupController] }
    )");
    // Tool and Socket are inactive and must be reached all the same; lockStoreOnContact exempts
    // the third object.
    app.Get<Managers::AutoPickupController>("Locked")->SetStateTo(true);
    EXPECT_TRUE(app.Get<Interactables::Behaviours::AutoPickupBehaviour>("Tool")->IsEnabled());
    EXPECT_TRUE(Socket().StoreOnContact());
    EXPECT_FALSE(Socket("Locked").StoreOnContact());
}

TEST_F(SocketTest, FeedbackThatLacksItsPartsSaysSo) {
    app.AddTemplate("Bare", "components: [StoreOnContactProgressDisplay]");
    Load(R"(
        - name: Lone
          components: [SocketCooldownVisualizer, SocketStoreOnContactFeedbackBehaviour: { feedbackTemplate: template:Bare }]
    )");
    // The order is checked too: the display complains before the visualizer, although the
    // visualizer is listed first.
    EXPECT_THAT(app.Messages(LogLevel::Error),
                ElementsAre("[StoreOnContactProgressDisplay] No se encontró Image en Bare(Clone)",
                            "[SocketCooldownVisualizer] No se encontró FilteredSocketInteractor en Lone"));
}

} // namespace
} // namespace Zelvo::Testing
