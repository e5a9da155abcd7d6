/*
 * The tests cover who holds what. Hands driven by simulated input, a socket and direct calls to
 * the manager compete for two tools, and a journal writes down the order of the select events.
 * StrictManager can be told to refuse an enter or an exit, which separates changes that ask
 * permission from those that do not. Many checks step several frames after an action to show that
 * nothing more happens by itself.
 */
#include "engine/xr/XrTest.h"

namespace Zelvo::Testing {
namespace {

/// Writes down the select events of those it watches, as "Tool: +Left" or "Left: -Left cancelled".
class Journal : public Tracked {
public:
    void Watch(InteractionMember& member) {
        const std::string name = member.Name();
        // The listener outlives this call, so it keeps its own copy of the name.
        _enters.emplace_back(member.SelectEntered, [=, this](const auto& args) { Write(name + ": +", args); });
        _exits.emplace_back(member.SelectExited, [=, this](const auto& args) { Write(name + ": -", args); });
    }
    // Taking the lines empties the journal, so the next check sees just what happened since.
    std::vector<std::string> Take() { return std::exchange(_lines, {}); }

private:
    void Write(const std::string& start, const InteractionArgs& args) {
        _lines.push_back(start + args.interactor->Name() + (args.isCanceled ? " cancelled" : ""));
    }

    // A deque does not move its elements as it grows, so a Spy stays where it was built.
    std::deque<Spy<SelectEnterArgs>> _enters;
    std::deque<Spy<SelectExitArgs>> _exits;
    std::vector<std::string> _lines;
};

struct SelectionTest : XrTest {
    SelectionTest() {
        app.Load(R"(
            - { name: Rig, template: Rig }
            - { name: Tool, template: Tool, position: [0, 1, 1] }
            - { name: Spare, template: Tool, position: [1, 1, 1] }
            - { name: Socket, template: Socket, position: [0, 1, 2] }
            - { name: Manager, components: [StrictManager] }
        )");
        manager = app.Get<StrictManager>("Manager");
        tool = app.Get<GrabInteractable>("Tool");
        spare = app.Get<GrabInteractable>("Spare");
        socket = app.Get<SocketInteractor>("Socket");
        left = rig.left.Interactor();
        right = rig.right.Interactor();
        // The tool alone is watched from the start; a test that needs the other side's events adds
        // it.
        journal.Watch(*tool);
    }

    Ref<StrictManager> manager;
    Ref<GrabInteractable> tool, spare;
    Ref<SocketInteractor> socket;
    Ref<InputInteractor> left, right;
    Journal journal;
};

TEST_F(SelectionTest, AHandCarriesAToolIntoASocketWhichTakesItOnRelease) {
    const Spy leaves(tool->HoverExited);
    rig.left.Grab("Tool");
    rig.left.MoveTo({0, 1.05f, 2});
    app.Step(3);
    EXPECT_THAT(PositionOf("Tool"), IsNear(Vector3(0, 1.05f, 2)));
    EXPECT_TRUE(socket->IsHovering(tool) && left->IsHovering(tool));
    EXPECT_EQ(leaves.Count(), 0);
    // A socket may hover what a hand holds but cannot take it, so the tool stays 0.05 above the
    // socket until the release.
    EXPECT_FALSE(socket->CanSelect(tool));

    rig.left.Release();
    app.Step();
    EXPECT_THAT(journal.Take(), ElementsAre("Tool: +Left", "Tool: -Left", "Tool: +Socket"));
    EXPECT_THAT(PositionOf("Tool"), IsNear(Vector3(0, 1, 2)));

    rig.right.Grab("Spare");
    rig.right.MoveTo("Socket");
    rig.right.Release();
    app.Step(3);
    // The socket is full, so the Spare let go at the same place is not taken in exchange.
    EXPECT_THAT(socket->Selected(), ElementsAre(tool));
}

TEST_F(SelectionTest, InATakeOverTheNewHolderIsListedFirstButHeardLast) {
    manager->SelectEnter(socket, tool);
    app.Step();
    journal.Watch(*socket);
    journal.Watch(*left);
    // This drops the line from the set-up, where the socket took the tool.
    journal.Take();
    // When the old holder hears its exit, the tool already lists the new one alone.
    const Spy exit(socket->SelectExited, [&](const auto&) { EXPECT_THAT(tool->Selecting(), ElementsAre(left)); });

    manager->refusesExit = true;
    rig.left.Grab("Tool");
    EXPECT_THAT(journal.Take(), ElementsAre("Socket: -Socket", "Tool: -Socket", "Left: +Left", "Tool: +Left"));
    // A take-over does not ask whether the old holder may let go, so the refusal set above has no
    // effect on it.
    EXPECT_EQ(manager->exitsAsked, 0);

    manager->refusesExit = false;
    rig.left.Release();
    // After losing the tool the socket waits before taking it again: not yet at 0.4 seconds, but
    // by 0.6.
    app.RunFor(0.4f);
    EXPECT_FALSE(socket->HasSelection());
    app.RunFor(0.2f);
    EXPECT_TRUE(socket->IsSelecting(tool));
}

TEST_F(SelectionTest, HandsMayShareAnObjectButASocketSharesNothing) {
    tool->selectMode = SelectMode::Multiple;
    rig.left.Grab("Tool");
    rig.right.Grab("Tool");
    EXPECT_THAT(tool->Selecting(), ElementsAre(left, right));

    manager->SelectEnter(socket, spare);
    manager->SelectEnter(socket, tool);
    // Taking the tool makes the socket drop the Spare and both hands lose their hold, although the
    // tool itself allows several.
    EXPECT_THAT(tool->Selecting(), ElementsAre(socket));
    EXPECT_FALSE(spare->IsSelected());
    manager->SelectEnter(left, tool);
    EXPECT_THAT(tool->Selecting(), ElementsAre(left));
}

TEST_F(SelectionTest, InputAsksTheManagerOnceForEachChange) {
    manager->refusesEnter = true;
    rig.left.Grab("Tool");
    manager->refusesEnter = false;
    // The grip is still down and the refusal is gone, yet a press that was refused is not tried
    // again.
    app.Step(3);
    EXPECT_FALSE(tool->IsSelected());

    rig.left.Release();
    rig.left.Press();
    manager->refusesExit = true;
    rig.left.Release();
    manager->refusesExit = false;
    // The same holds for letting go: the release was refused once and is not repeated.
    app.Step(3);
    EXPECT_TRUE(left->IsSelecting(tool));

    rig.left.MoveTo("Socket");
    rig.left.Press();
    manager->SelectEnter(socket, tool);
    // The grip is held down over the tool, but a hand that lost it does not take it back without a
    // new press.
    app.Step(3);
    EXPECT_THAT(tool->Selecting(), ElementsAre(socket));
}

TEST_F(SelectionTest, ToggleModeReleasesOnTheNextPressButNotOnTheOneThatSelected) {
    left->selectTrigger = SelectTrigger::Toggle;
    // The manager made this selection, so the first press switches the toggle on and keeps the
    // tool. The second switches it off and lets go, and the third selects again.
    manager->SelectEnter(left, tool);
    rig.left.Press();
    rig.left.Release();
    EXPECT_TRUE(left->IsSelecting(tool) && left->IsSelectActive() && !left->IsSelectInputActive());
    rig.left.Press();
    EXPECT_FALSE(left->HasSelection());
    rig.left.Release();
    rig.left.Press();
    EXPECT_TRUE(left->IsSelecting(tool));
}

TEST_F(SelectionTest, NeitherAManualInteractionNorAWithheldActionIsEndedByInput) {
    left->StartManualInteraction(tool);
    rig.left.Press();
    rig.left.Release();
    EXPECT_TRUE(left->IsSelecting(tool));
    left->EndManualInteraction();
    EXPECT_FALSE(left->HasSelection());

    rig.right.Grab("Spare");
    // With its action taken away, the hand cannot see the release. When the action returns the
    // grip is already up, and that must not count as a release either.
    const ActionProperty select = std::exchange(right->Controller()->selectAction, {});
    rig.right.Release();
    right->Controller()->selectAction = select;
    app.Step();
    EXPECT_TRUE(right->IsSelecting(spare));
}

TEST_F(SelectionTest, ACancelInsideAnEnterIsNotRefusedAndIsHeardAfterIt) {
    manager->refusesExit = true;
    // This listener is on the hand, which hears an enter before the tool does. The cancel must
    // therefore wait until the tool has heard its own enter.
    const Spy cancel(left->SelectEntered, [&](const auto& args) { args.manager->SelectCancel(left, tool); });
    rig.left.Grab("Tool");
    app.Step(3);
    EXPECT_THAT(journal.Take(), ElementsAre("Tool: +Left", "Tool: -Left cancelled"));
}

TEST_F(SelectionTest, WhatNoLongerPassesEndsWithTheNextFrame) {
    // Switching off the object or the hand cancels the selection, while a layer or permission that
    // no longer fits ends it as an ordinary exit.
    const std::tuple<std::function<void(bool)>, const char*> cases[] = {
        {[&](bool on) { tool->Owner().SetActive(on); }, "Tool: -Left cancelled"},
        {[&](bool on) { left->SetEnabled(on); }, "Tool: -Left cancelled"},
        {[&](bool on) { tool->interactionLayers = {on ? 1 : 0}; }, "Tool: -Left"},
        {[&](bool on) { left->SetAllowSelect(on), left->SetAllowHover(on); }, "Tool: -Left"},
    };
    rig.left.MoveTo("Tool");
    for (const auto& [allow, exit] : cases) {
        manager->SelectEnter(left, tool);
        allow(false);
        // Nothing ends inside the call that withdrew the permission; the next frame does it.
        EXPECT_TRUE(left->IsSelecting(tool) && left->IsHovering(tool));
        app.Step();
        EXPECT_THAT(journal.Take(), ElementsAre("Tool: +Left", exit));
        EXPECT_FALSE(tool->IsHovered());
        allow(true);
        app.Step();
        EXPECT_TRUE(left->IsHovering(tool));
    }
}

TEST_F(SelectionTest, DestructionOrAFailingListenerLeavesTheListsRight) {
    const Spy fail(left->SelectEntered, [](const auto&) { throw std::runtime_error("listener"); });
    const Spy destroy(tool->SelectEntered, [&](const auto&) { DestroyNow(tool->Owner()); });
    rig.left.Grab("Tool");
    EXPECT_THAT(journal.Take(), ElementsAre("Tool: +Left", "Tool: -Left cancelled"));
    // The exception is caught and kept for the test, and the listeners after it still run,
    // including the one that destroys the tool in the middle of its own enter.
    EXPECT_EQ(app.TakeExceptions().size(), 1);
    EXPECT_FALSE(left->HasSelection() || left->FirstHovered());

    rig.right.Grab("Spare");
    DestroyNow(right);
    EXPECT_FALSE(spare->IsSelected() || spare->IsHovered());

    const Ref<SceneObject> dormant = SceneObject::Create("Dormant");
    dormant->SetActive(false);
    // This interactable is selected while its object is inactive, and its destruction must still
    // clear the socket.
    manager->SelectEnter(socket, dormant->AddComponent<SimpleInteractable>());
    DestroyNow(dormant);
    app.Step();
    EXPECT_FALSE(socket->HasSelection());
}

TEST_F(SelectionTest, TheNearestTargetIsGrabbedAndActivatedUntilTheTriggerIsLetGo) {
    spare->GetTransform().SetPosition({0.12f, 1, 1});
    rig.left.MoveTo({0.065f, 1, 1});
    // The hand is 0.055 from the Spare and 0.065 from the Tool, and the nearer one is listed
    // first.
    EXPECT_THAT(left->ValidTargets(), ElementsAre(spare, tool));

    const Spy on(spare->Activated);
    const Spy off(spare->Deactivated);
    rig.left.Click();
    rig.left.Press();
    rig.left.SetButton(SimulatedButton::Trigger, true);
    rig.left.Release();
    // The click came before anything was held and activates nothing. Letting go of the grip does
    // not deactivate either, as the trigger is still down.
    EXPECT_EQ(std::pair(on.Count(), off.Count()), std::pair(1, 0));
    rig.left.SetButton(SimulatedButton::Trigger, false);
    EXPECT_EQ(off.Count(), 1);
}

TEST_F(SelectionTest, AHeldObjectIsAlignedByTheAttachPointsOrKeptAsItWasFound) {
    tool->GetTransform().SetLocalScale(Vector3(2));
    tool->attachTransform = SceneObject::Create("Handle", tool->GetTransform())->GetTransform();
    tool->attachTransform->SetLocalPosition({0, 0, -0.1f});
    left->AttachTransform().SetLocalPosition({0, 0.01f, 0});
    left->AttachTransform().SetLocalEulerAngles({0, 90, 0});
    rig.left.Grab("Tool");
    // At scale 2 the handle lies 0.2 behind the tool's origin. Turned by 90 degrees that is 0.2 to
    // the left, so with the handle on the hand's attach point the origin ends up at x = 0.2.
    EXPECT_THAT(PositionOf("Tool"), IsNear(Vector3(0.2f, 1.01f, 1)));
    EXPECT_THAT(tool->GetTransform().Forward(), IsNear(WorldRight));

    spare->SetDynamicAttach(true);
    rig.right.MoveTo({1, 1, 0.95f});
    rig.right.Press();
    EXPECT_THAT(PositionOf("Spare"), IsNear(Vector3(1, 1, 1)));
    rig.right.TurnTo(FromEuler({0, 90, 0}));
    // Dynamic attach keeps the offset found at the grab, 0.05 ahead of the hand, and the turn
    // swings it from z to x.
    EXPECT_THAT(PositionOf("Spare"), IsNear(Vector3(1.05f, 1, 0.95f)));
}

TEST_F(SelectionTest, ABodyHangsStillThroughAHandOverAndFallsWhenTheControllerIsPutDown) {
    tool->Owner().AddComponent<Rigidbody>();
    rig.left.Grab("Tool");
    rig.right.Grab("Tool");
    rig.left.Release();
    app.RunFor(0.5f);
    // Half a second of free fall is about 1.2 m, so a body dropped during the hand-over would be
    // far below this height.
    EXPECT_NEAR(PositionOf("Tool").y, 1, 0.05f);

    rig.UseTrackedHands();
    app.RunFor(0.5f);
    EXPECT_LT(PositionOf("Tool").y, 0);
    rig.right.Grab("Spare");
    EXPECT_TRUE(right->IsSelecting(spare));
}

TEST_F(SelectionTest, EachInteractableTakesItsTurnsAndWhatIsGrabbedInOneFollowsInThatFrame) {
    const Ref<TurnTaker> taker = SceneObject::Create("Taker")->AddComponent<TurnTaker>();
    app.Step();
    EXPECT_THAT(taker->turns, testing::IsSupersetOf({UpdatePhase::Frame, UpdatePhase::AfterFrame}));

    // The selection is made during another object's turn in the frame, and the tool must still
    // reach the hand before that step ends.
    taker->inFrame = [&] { manager->SelectEnter(left, tool); };
    app.Step();
    EXPECT_TRUE(left->IsSelecting(tool));
    EXPECT_THAT(PositionOf("Tool"), IsNear(left->AttachTransform().Position()));
}

TEST_F(SelectionTest, ARigThatOutlivesItsSceneWorksWithTheNextManager) {
    rig.left.Grab("Tool");
    // The rig survives the load while holding a tool that does not, so its old selection must be
    // gone before it can hold Next alone.
    app.Find("Rig")->KeepAcrossLoads();
    app.Load("- { name: Next, template: Tool, position: [0, 2, 0] }");
    rig.left.Release();
    rig.left.Grab("Next");
    EXPECT_THAT(left->Selected(), ElementsAre(app.Get<BaseInteractable>("Next")));
}

} // namespace
} // namespace Zelvo::Testing
