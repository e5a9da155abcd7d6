/*
 * Checks parts that react to gadgets and colliders: tag comparisons, model switching, conditions,
 * trigger and collision relays, the proximity set and the resizing of colliders. Components come
 * from the scene text and report through markers or log lines, while conditions are local C++
 * objects that are queried directly or watched with a Spy. Both kinds are bound to variable
 * assets, so setting a variable is the usual way to provoke a reaction.
 */
#include "interaction/InteractionTest.h"
#include "interaction/collisions/ColliderSizeSetter.h"
#include "interaction/collisions/ProximityChecker.h"
#include "interaction/collisions/Relays.h"
#include "interaction/gadgets/ModelChanger.h"

namespace Zelvo::Testing {
namespace {

using namespace XRInteractionSystem::Collisions;
using GadgetTest = InteractionTest;

TEST_F(GadgetTest, TagsAreComparedAtEachChangeOnlyWhileEnabled) {
    app.AddAssets("{ Chosen: GadgetTagVariable, Held: GadgetVariable }");
    Load(R"(
        - name: Tool
          template: Tool
          components:
            - GadgetChecker: { _gadgetVariable: asset:Held, _gadget: asset:Wrench, _onCorrectGadget: ~right, _onWrongGadget: ~wrong }
            - GadgetTagActions:
                _gadgetTagReferenceA: asset:Chosen
                _gadgetTagReferenceB: asset:Wrench
                _dispatchOnChange: true
                _onVariableEqualActions: [~same]
                _onVariableNotEqualActions: [~other]
                _onVariableNullOrEmptyActions: [~none]
    )");
    const auto chosen = app.GetAsset<GadgetTagVariable>("Chosen");
    const auto actions = app.Get<GadgetTagActions>("Tool");
    // Torch differs from Wrench and gives "other". Setting A through the component accounts for
    // both "same" markers, and the reset gives "none".
    chosen->SetValue(Tag("Torch"));
    actions->SetGadgetTagToA(Tag("Wrench"));
    chosen->ResetValue();
    actions->SetDispatchOnChange(false);
    actions->SetEnabled(false);
    // Would give another "other" if the component still listened, so the absence of a fifth marker
    // is the point of this line.
    chosen->SetValue(Tag("Torch"));
    EXPECT_EQ(Heard(), "other same same none");

    // Held is still empty, and an empty variable counts as a wrong gadget rather than as no
    // answer.
    app.Get<GadgetChecker>("Tool")->CheckGadget();
    app.GetAsset<GadgetVariable>("Held")->SetValue(app.Get<Gadget>("Tool"));
    app.Get<GadgetChecker>("Tool")->CheckGadget();
    EXPECT_EQ(Heard(), "wrong right");
}

TEST_F(GadgetTest, OneModelIsShownAtATime) {
    Load(R"(
        - { name: Tool, template: Tool }
        - name: Avatar
          components: [ModelChanger: { _baseModel: Bare, _models: [{ GadgetTag: asset:Wrench, Model: Armed }] }]
          children: [name: Bare, name: Armed]
    )");
    const auto changer = app.Get<ModelChanger>("Avatar");
    Spy changes(changer->ModelChangeAction);
    // The base model is already shown, so this call logs a line and must not count as a change.
    changer->RestoreBaseModel();
    // The first Left has no entry in _models and is not found. Tool then shows its model, and the
    // second Left is turned away because Tool is active, before any search. That is why "Gadget
    // not found" is expected once, not twice.
    for (const char* gadget : {"Left", "Tool", "Left"}) changer->ChangeModel(app.Get<Gadget>(gadget));
    EXPECT_EQ(changes.Count(), 1);
    for (const char* line : {"Base model is already active", "Gadget not found", "Tool is already active"}) {
        EXPECT_EQ(app.Logged(line), 1) << line;
    }
}

TEST_F(GadgetTest, AnInteractorConditionFollowsItsVariable) {
    Load(R"(
        - { name: Tool, template: Tool }
    )");
    const auto hand = app.GetAsset<BaseInteractorVariable>("LeftHand");
    InteractorCondition holds;
    holds.interactorVariable = hand;
    holds.interactableTag = Tag("Wrench");
    holds._dispatchOnChange = true;
    holds.InitCondition(hand);
    rig.left.Grab("Tool");
    EXPECT_EQ(holds.Status(), ConditionStatus::SATISFIED);
    using enum InteractorCondition::InteractorConditionOperandEnum;
    for (const auto& [operand, answer] :
         {std::pair(NOT_SELECTED, false), {ON_HOVER, true}, {INTERACTOR_EMPTY, false}, {SELECTED, true}}) {
        // The hand keeps holding the tool while the operand changes, so IsSatisfied has to judge
        // anew at each call. SELECTED comes last because the checks below need it: under
        // NOT_SELECTED the empty right hand would be judged the other way round.
        holds.operand = operand;
        EXPECT_EQ(holds.IsSatisfied(), answer) << EnumName(operand);
    }

    // Removes the left hand from the variable without telling the condition. When the right hand
    // is set, the condition has to drop the left one from its own memory, or the release below
    // would trigger a check.
    hand->ForceValueWithoutNotify(nullptr);
    hand->SetValue(rig.right.Interactor());
    EXPECT_EQ(holds.Status(), ConditionStatus::UNSATISFIED);
    Spy checks(holds._events.OnConditionChecked);
    rig.left.Release();
    holds.FinishCondition();
    // After FinishCondition the new hand must not trigger a check either, so the count stays at
    // zero.
    rig.right.Grab("Tool");
    EXPECT_EQ(checks.Count(), 0);
}

TEST_F(GadgetTest, AnInteractableConditionComparesTwoVariables) {
    app.AddAssets("{ A: BaseInteractableVariable, B: BaseInteractableVariable }");
    Load(R"(
        - { name: Tool, template: Tool }
    )");
    BaseInteractableCondition same;
    same.variable = app.GetAsset<BaseInteractableVariable>("A");
    same._reference = app.GetAsset<BaseInteractableVariable>("B");
    same.Subscribe();
    // Two empty variables count as equal.
    EXPECT_TRUE(same.Check());
    // Changes one side without a call to Check, so the new status can come only from the
    // subscription.
    same.variable->SetValue(app.Get<BaseInteractable>("Tool"));
    EXPECT_EQ(same.Status(), ConditionStatus::UNSATISFIED);
}

TEST_F(GadgetTest, ZoneRelaysTellAMissingTagListFromAnEmptyOne) {
    Load(R"(
        - { name: Tool, template: Tool, position: [5, 5, 5] }
        - name: Zone
          components:
            - SphereCollider: { isTrigger: true }
            - SceneEventOnZoneEnter: { onZoneSuccessEvent: ~any }
            - SceneEventOnZoneEnter: { targetTags: [], onZoneSuccessEvent: ~never }
            - SceneEventOnZoneStay: { triggerOnce: true, onZoneSuccessEvent: ~once }
            - SceneEventOnZoneExit: { targetTags: [asset:Wrench], onZoneSuccessEvent: ~left }
    )");
    // The tool stays in the zone for several frames, which gives the stay relay more than one
    // chance to fire; triggerOnce limits it to one.
    const auto passThrough = [&] {
        Put("Tool", "Zone");
        app.Step(4);
        Put("Tool", Away);
        return Heard();
    };
    // The relay without targetTags accepts the tool, while the one with an empty list accepts
    // nothing and "never" stays unheard.
    EXPECT_EQ(passThrough(), "any once left");
    // Restricts the relay that had no list to Torch, so "any" disappears. "once" is missing as
    // well, since that relay has already fired in the first pass.
    app.Get<SceneEventOnZoneEnter>("Zone")->SetUniqueTag(Tag("Torch"));
    EXPECT_EQ(passThrough(), "left");
}

TEST_F(GadgetTest, AContactAtExactlyTheThresholdIsNotFast) {
    Load(R"(
        - { name: Tool, template: Tool, position: [0, 0, 9], components: [Rigidbody: { isKinematic: false, useGravity: false }] }
        - name: Wall
          components:
            - BoxCollider
            - SceneEventOnContactEnter: { minVelocityMagnitude: 2, onContactEvent: ~hit, onContactAboveVelocityEvent: ~hard }
            - SceneEventOnContactExit: { targetTags: [asset:Wrench], onContactExitEvent: ~parted }
    )");
    // A speed of 2 equals the minimum and gives no "hard", so the comparison is strict.
    for (const auto& [speed, heard] : {std::pair(2.0f, "hit parted"), {3.0f, "hit hard parted"}}) {
        // The collision can shift and turn the tool, so each round starts again from the same
        // pose.
        At("Tool").SetPositionAndRotation({0, 0, 1}, {1, 0, 0, 0});
        app.Get<Rigidbody>("Tool")->velocity = {0, 0, -speed};
        // At speed 2 the tool can cover 2 * 0.5 = 1 unit, the distance from its start to the
        // origin, so half a second is enough to reach the wall.
        app.RunFor(0.5f);
        Put("Tool", Away);
        EXPECT_EQ(Heard(), heard);
    }
}

TEST_F(GadgetTest, TheProximitySetFollowsAtRealIntervalsUpToItsCapacity) {
    app.AddAssets("Near: SceneObjectRuntimeSet");
    Load(R"(
        - name: Checker
          components:
            - ProximityChecker: { nearObjects: asset:Near, radius: 1, _checkInterval: 1, interactiveLayer: [5], maxInteractColliders: 3 }
        - { name: Ignored, components: [SphereCollider] }
        - { name: Twice, layer: 5, components: [SphereCollider, BoxCollider] }
        - { name: Second, layer: 5, position: [1.2, 0, 0], components: [SphereCollider] }
        - { name: Third, layer: 5, position: [1.4, 0, 0], components: [SphereCollider] }
    )");
    const auto near = app.GetAsset<SceneObjectRuntimeSet>("Near");
    // Scaled time stands still from here on, so the checks must follow real time to run at all.
    App().GetClock().SetTimeScale(0);
    app.Step(64);
    // Twice uses two of the three collider places but is listed once. Second takes the last place,
    // and Third, though near enough, is left out. Ignored is not on layer 5.
    EXPECT_THAT(near->ItemNames(), ElementsAre("Twice", "Second"));
    DestroyNow(app.Find("Twice"));
    Put("Second", Away);
    // The set is refreshed at the interval, so the destroyed object and the one that moved away
    // still count until then.
    EXPECT_EQ(near->ItemCount(), 2);
    app.Step(64);
    EXPECT_THAT(near->ItemNames(), ElementsAre("Third"));
}

TEST_F(GadgetTest, OnlyBoxesAndSpheresAreResized) {
    Load(R"(
        - { name: Ball, components: [SphereCollider, ColliderSizeSetter: { sizes: [[0.4, 1, 1]] }] }
        - { name: Pill, components: [CapsuleCollider, ColliderSizeSetter] }
    )");
    // There is one entry in sizes, so index 0 applies and index 1 logs an error without touching
    // the collider.
    for (const int index : {0, 1}) app.Get<ColliderSizeSetter>("Ball")->SetColliderSize(index);
    app.Get<ColliderSizeSetter>("Pill")->SetColliderSize(Vector3(1));
    // The radius is half of the x size: 0.4 / 2 = 0.2. Taking the largest component would give
    // 0.5.
    EXPECT_FLOAT_EQ(app.Get<SphereCollider>("Ball")->Radius(), 0.2f);
    EXPECT_THAT(app.Messages(LogLevel::Error), ElementsAre("Index out of range", "Unsupported collider type"));
}

} // namespace
} // namespace Zelvo::Testing
