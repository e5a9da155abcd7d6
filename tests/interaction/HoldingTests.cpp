/*
 * Checks who holds an object after hands, sockets, gestures and managers have competed for it. The
 * simulated hands press, grab and release; managers refuse, force or pass on the change; HolderOf
 * then names the holder. A tool may stay in the hand after its button is released, and components
 * such as DropAnywhereBehaviour or DropCooldownBehaviour alter that, so the scene text decides
 * what a release does. Shared variables carry the hands, the last grabbed object and the flags
 * from one part to another.
 */
#include "interaction/InteractionTest.h"
#include "interaction/hands/PicoGrabDetector.h"
#include "interaction/holding/ObjectInteractorSwapper.h"
#include "interaction/holding/RestrictedDropInteractionManager.h"

namespace Zelvo::Testing {
namespace {

using HoldingTest = InteractionTest;
using Managers::InteractableSelector;

TEST_F(HoldingTest, AHandLetsGoOnlyForAnotherThatCanTakeTheTool) {
    Load(R"(
        - { name: Manager, template: Manager, components: [HandRelease: { Hand: asset:LeftHand }] }
        - { name: Tool, template: Tool, position: [0, 1, 1] }
        - { name: Loose, template: Tool, position: [1, 1, 1], components: [DropAnywhereBehaviour] }
    )");
    // Releases whatever hand the LeftHand variable names, but reports on Tool, so it tells whether
    // the left hand could let go.
    const auto holderAfterRelease = [&] {
        app.Get<Managers::Utils::HandRelease>("Manager")->ReleaseHand();
        return HolderOf("Tool");
    };
    rig.left.Grab("Loose");
    rig.left.Release();
    EXPECT_EQ(HolderOf("Loose"), "");

    rig.left.Grab("Tool");
    // The right hand presses but is not at the tool, so it does not count as a hand that could
    // take it.
    rig.right.Press();
    EXPECT_EQ(holderAfterRelease(), "Left") << "pressing from afar";
    // The right hand now touches the tool and is still pressing, which allows the left one to let
    // go. The tool is then free: the other hand makes the release possible without taking over by
    // itself.
    rig.right.MoveTo("Tool");
    rig.left.Release();
    EXPECT_EQ(HolderOf("Tool"), "");

    // The reverse case: the right hand still touches the tool but no longer presses.
    rig.right.Release();
    rig.left.Press();
    EXPECT_EQ(holderAfterRelease(), "Left") << "touching without pressing";
    // With tracked hands the touch alone is enough, and the same release now succeeds.
    Bool("Tracked").SetValue(true);
    EXPECT_EQ(holderAfterRelease(), "");
}

TEST_F(HoldingTest, ADropCooldownYieldsOnlyToForce) {
    Load(R"(
        - { name: Manager, template: Manager }
        - { name: Socket, template: Socket, position: [0, 1, 1] }
        - { name: Tool, template: Tool, position: [0, 1, 1], components: [DropCooldownBehaviour, DropAnywhereBehaviour] }
    )");
    const auto manager = app.Get<RestrictedDropInteractionManager>("Manager");
    const auto tool = app.Get<BaseInteractable>("Tool");
    rig.left.Grab("Tool");
    rig.left.MoveTo(Away);
    // DropAnywhereBehaviour would permit this release, so it is the cooldown that refuses it. The
    // tool also stays with the left hand when the right one grabs.
    rig.left.Release();
    rig.right.Grab("Tool");
    EXPECT_EQ(HolderOf("Tool"), "Left");

    app.RunFor(0.5f);
    // The forced calls go through half a second into the cooldown, where the ordinary ones were
    // refused.
    manager->ForceExit(rig.left.Interactor(), tool);
    manager->ForceEnter(rig.right.Interactor(), tool);
    // This is 0.5 + 0.9 = 1.4 s after the first grab but 0.9 s after the second, so the exit is
    // refused only if the second grab restarted the cooldown.
    app.RunFor(0.9f);
    manager->SelectExit(rig.right.Interactor(), tool);
    EXPECT_EQ(HolderOf("Tool"), "Right") << "the second grab began a full second";
    // Completes the second after the forced grab, and an ordinary release works again.
    app.RunFor(0.1f);
    rig.right.Release();
    EXPECT_EQ(HolderOf("Tool"), "");
}

TEST_F(HoldingTest, DropOnButtonReleaseLeavesTheHandToggling) {
    Load(R"(
        - { name: Manager, template: Manager }
        - { name: Tool, template: Tool, components: [DropOnButtonReleaseBehaviour, DropAnywhereBehaviour] }
    )");
    // A second round shows that the hand can grab as before, not merely that its trigger setting
    // reads Toggle.
    for (int round = 0; round < 2; ++round) {
        rig.left.Grab("Tool");
        EXPECT_EQ(HolderOf("Tool"), "Left");
        rig.left.Release();
        EXPECT_EQ(HolderOf("Tool"), "");
        EXPECT_EQ(rig.left.Interactor()->selectTrigger, SelectTrigger::Toggle);
    }
    // The hand's button is not down, so there is no release to wait for and the tool does not stay
    // in the hand.
    app.Get<RestrictedDropInteractionManager>("Manager")->ForceEnter(rig.left.Interactor(),
                                                                     app.Get<BaseInteractable>("Tool"));
    EXPECT_EQ(HolderOf("Tool"), "");
}

TEST_F(HoldingTest, TheSwapperMovesTheLastGrabToTheInteractorInUse) {
    // Last is linked to Other as the variable of the other hand, which lets a swap through Last
    // clear Other too.
    app.AddAssets(R"(
        Current: BaseInteractorVariable
        Other: BaseInteractableVariable
        Last: { BaseInteractableVariable: { otherHandVariable: asset:Other } }
    )");
    Load(R"(
        - { name: Manager, template: Manager }
        - { name: Tool, template: Tool }
        - name: Hand
          components: [NearFarInteractor: { SelectEntered: [{ target: asset:Last, call: SetInteractable }] }]
        - name: Swapper
          components:
            - InteractableSelector
            - ObjectInteractorSwapper:
                handInteractor: /Hand
                controllerInteractor: /Rig/Left
                lastGrabbedInteractable: asset:Last
                currentInteractor: asset:Current
                autoPickupVariable: asset:Flag
    )");
    const auto last = app.GetAsset<BaseInteractableVariable>("Last"),
               other = app.GetAsset<BaseInteractableVariable>("Other");
    // The current interactor has to be set before Swap, which moves the object towards it.
    const auto holderAfterSwapTo = [&](std::string_view path) {
        app.GetAsset<BaseInteractorVariable>("Current")->SetValue(app.Get<BaseInteractor>(path));
        app.Get<Managers::ObjectInteractorSwapper>("Swapper")->Swap();
        return HolderOf("Tool");
    };
    rig.left.Grab("Tool");
    // Left's grab is not written to Last, as the scene does that for Hand alone. With Last empty
    // there is nothing to move.
    EXPECT_EQ(holderAfterSwapTo("Hand"), "Left");
    last->SetValue(app.Get<BaseInteractable>("Tool"));
    // Both hands now claim the same tool. After the swap Other has to be empty, or it would go on
    // naming an object that has moved.
    other->SetValue(last->Value());
    EXPECT_EQ(holderAfterSwapTo("Hand"), "Hand");
    EXPECT_TRUE(Bool("Flag").Value());
    EXPECT_FALSE(other->Value());
    EXPECT_EQ(holderAfterSwapTo("Left"), "Left");
    EXPECT_FALSE(Bool("Flag").Value());

    rig.right.Grab("Tool");
    // Right is neither of the two interactors given to the swapper, so the tool is not taken from
    // it.
    EXPECT_EQ(holderAfterSwapTo("Hand"), "Right");
    // An inactive object cannot be handed over, and the swap clears Last instead of keeping it.
    app.Find("Tool")->SetActive(false);
    holderAfterSwapTo("Hand");
    EXPECT_FALSE(last->Value());
}

TEST_F(HoldingTest, TheSelectorFillsAndEmptiesWhateverItsVariableNames) {
    app.AddAssets("Place: BaseInteractorVariable");
    Load(R"(
        - { name: Manager, template: Manager }
        - { name: A, template: Tool }
        - { name: B, template: Tool, position: [1, 0, 0] }
        - { name: Socket, template: Socket, position: [2, 0, 0] }
        - name: Selector
          components:
            - InteractableSelector
            - InteractableSelectorDependencyResolver: { baseInteractorVariable: asset:LeftHand, autoResolve: true }
    )");
    const auto selector = app.Get<InteractableSelector>("Selector");
    const auto a = app.Get<BaseInteractable>("A"), b = app.Get<BaseInteractable>("B");
    // Nothing has been chosen yet, so a null argument has nothing to fall back on and the call
    // must pass without effect.
    selector->SelectEnter(nullptr);
    selector->SelectEnter(a);
    selector->SelectExitAny(false);
    EXPECT_EQ(HolderOf("A"), "Left") << "its select is not active";
    // The exit works only while the hand's select is active; the same kind of call without the
    // press left A in place.
    rig.left.Press();
    selector->SelectExit(false);
    EXPECT_EQ(HolderOf("A"), "");

    const auto place = app.GetAsset<BaseInteractorVariable>("Place");
    // Place names no interactor yet, so the choice of A has to be kept. The later SelectEnter with
    // null picks it up once Place holds the socket.
    place->SelectInteractable(a);
    // The variable is handed over while empty, so the selector learns of the socket from the
    // change on the next line.
    app.Get<Managers::InteractableSelectorDependencyResolver>("Selector")->SetInteractorVariable(place);
    place->SetValue(app.Get<BaseInteractor>("Socket"));
    selector->SelectEnter(nullptr);
    EXPECT_EQ(HolderOf("A"), "Socket");
    // B displaces A, and A is switched off rather than left lying in the scene.
    selector->SelectEnter(b);
    EXPECT_FALSE(a->Owner().IsActiveSelf());
    // With true the object itself is switched off, and HolderOf still names the socket.
    selector->SelectExit(true);
    EXPECT_FALSE(b->Owner().IsActiveSelf());
    EXPECT_EQ(HolderOf("B"), "Socket");
}

TEST_F(HoldingTest, AGestureGrabsTaggedThingsAndPressesSimpleOnes) {
    app.AddAssets("{ LeftFist: BoolVariable, RightFist: BoolVariable }");
    Load(R"(
        - name: Manager
          template: Manager
          components:
            - HandGestureGrabManager:
                isLeftHandGrabGesturePerformed: asset:LeftFist
                isRightHandGrabGesturePerformed: asset:RightFist
                nearFarInteractorLeft: asset:LeftHand
                nearFarInteractorRight: asset:RightHand
                interactableTag: Grabbable
        - { name: Untagged, template: Tool, position: [0, 0, 0] }
        - { name: Loose, template: Tool, position: [1, 0, 0], tag: Grabbable, components: [DropAnywhereBehaviour] }
        - { name: Tool, template: Tool, position: [2, 0, 0], tag: Grabbable }
        - name: Bell
          position: [4, 0, 0]
          tag: Grabbable
          components: [BoxCollider, SimpleInteractable: { SelectEntered: ~rung }]
    )",
         "NearFarInteractor");
    // Each row gives the holder while the fist is closed and after it opens. Loose is dropped on
    // opening, Tool stays, and Bell is pressed without being held. Tool comes last because it
    // remains in the hand and would get in the way of later rows.
    const std::array<const char*, 3> cases[] = {
        {"Untagged", "", ""}, {"Bell", "", ""}, {"Loose", "Left", ""}, {"Tool", "Left", "Left"}};
    for (const auto& [name, whileClosed, onceOpen] : cases) {
        rig.left.MoveTo(name);
        Bool("LeftFist").SetValue(true);
        app.Step();
        EXPECT_EQ(HolderOf(name), whileClosed) << name;
        Bool("LeftFist").SetValue(false);
        EXPECT_EQ(HolderOf(name), onceOpen) << name;
    }
    // A single marker: closing the fist rings the bell once and opening it does not ring again.
    EXPECT_EQ(Heard(), "rung");

    // With no interactor in the variable, the gesture must end in a log line instead of a grab.
    app.GetAsset<BaseInteractorVariable>("RightHand")->ResetValue();
    Bool("RightFist").SetValue(true);
    EXPECT_EQ(app.Logged("[HandGestureGrabManager] Base interactor variable is not a near far interactor"), 1);
}

TEST_F(HoldingTest, APinchOnAPicoPressesSelectAndHoldsTheFirstTarget) {
    app.AddAssets("Headset: { StringVariable: { _value: Quest } }");
    Load(R"(
        - { name: Tool, template: Tool }
        - name: Thumb
          components:
            - PicoGrabDetector: { indexPoint: Index, thumbPoint: ., currentHeadsetName: asset:Headset }
            - PicoGrabInteractorController: { nearFarInteractor: /Rig/Left, picoGrabDetector: . }
          children: [{ name: Index, position: [0.024, 0, 0] }]
    )",
         "NearFarInteractor");
    const auto detector = app.Get<XRHands::PicoGrabDetector>("Thumb");
    const Ref<InputAction> select = rig.left.Interactor()->Controller()->selectAction.Action();
    Spy changes(detector->OnGrabChanged);
    rig.UseTrackedHands();
    rig.left.MoveTo("Tool");
    // The fingers are already 0.024 apart, but the headset name is not a Pico one, so no pinch is
    // reported.
    EXPECT_EQ(changes.Count(), 0);

    app.GetAsset<StringVariable>("Headset")->SetValue("PICO 4");
    app.Step();
    // The pinch goes through the hand's own select action, so other readers of that action see an
    // ordinary press.
    EXPECT_TRUE(select->WasPerformedThisFrame());
    EXPECT_EQ(HolderOf("Tool"), "Left");
    app.Step(5);
    // A distance of 0.024 is a pinch and 0.025 is not, so this small step opens the hand and drops
    // the tool.
    Put("Index", {0.025f, 0, 0});
    EXPECT_EQ(HolderOf("Tool"), "");

    Put("Index", {0, 0, 0});
    // Disabling the detector in mid-pinch lets go of the select action, so it cannot stay pressed.
    // The tool remains held, and no further change is reported: the values end with true.
    detector->SetEnabled(false);
    app.Step();
    EXPECT_FALSE(select->IsPressed());
    EXPECT_EQ(HolderOf("Tool"), "Left");
    EXPECT_THAT(changes.Values(), ElementsAre(true, false, true));
}

TEST_F(HoldingTest, DynamicAttachFollowsWhatThePlayerUses) {
    app.AddAssets("{ Hands: BoolVariable, Controllers: BoolVariable }");
    Load(R"(
        - name: Tool
          template: Tool
          components:
            - DynamicAttachController:
                { handsEnabledCommand: asset:Hands, controllersEnabledCommand: asset:Controllers, areHandsBeingTracked: asset:Tracked }
    )");
    // A second switch of Hands leaves dynamic attach on, so the change counts as the command, not
    // the value. The first switch of Tracked does not turn it on, and the last one turns it off
    // after Hands had enabled it.
    const std::pair<const char*, bool> switches[] = {{"Hands", true},    {"Hands", true}, {"Controllers", false},
                                                     {"Tracked", false}, {"Hands", true}, {"Tracked", false}};
    for (const auto& [name, isDynamic] : switches) {
        Bool(name).Switch();
        EXPECT_EQ(app.Get<GrabInteractable>("Tool")->UsesDynamicAttach(), isDynamic) << name;
    }
}

} // namespace
} // namespace Zelvo::Testing
