/*
 * Moves simulated hands over small scenes and checks how interactables filter, count and report
 * what the hands do. Load turns each `~word` of a scene into a handler that adds the word to a
 * shared list, and Heard joins that list and empties it. An expected string therefore shows the
 * events, in order, since Heard was last called. Where a result needs another frame, the code
 * steps app itself.
 */
#include "engine/audio/AudioSource.h"
#include "engine/ui/controls/Selectable.h"
#include "interaction/InteractionTest.h"
#include "interaction/debug/TestObjects.h"
#include "interaction/debug/XRRuntimeDebugger.h"
#include "interaction/handlers/InteractionStateBehaviour.h"
#include "interaction/haptics/ClickVibration.h"
#include "interaction/interactables/FilteredGrabInteractable.h"
#include "interaction/interactables/LayerInteractionMaskChanger.h"
#include "support/Sounds.h"

namespace Zelvo::Testing {
namespace {

using InteractableTest = InteractionTest;

TEST_F(InteractableTest, StateEventsCountAcceptedInteractorsAndSelectionWins) {
    Load(R"(
        - name: Tool
          template: Tool
          components: [InteractionStateBehaviour: { onIdle: ~idle, onHovered: ~hovered, onSelected: ~selected }]
        - { name: Lone, components: [InteractionStateBehaviour] }
    )");
    // The right hand leaving a Tool that the left holds reports nothing. The left hand is still at
    // Tool when it lets go, hence the second hovered; idle comes when that last hand leaves.
    rig.right.MoveTo("Tool");
    rig.left.Grab("Tool");
    rig.right.MoveTo(Away);
    rig.left.Release();
    rig.left.MoveTo(Away);
    EXPECT_EQ(Heard(), "hovered selected hovered idle");

    const auto state = app.Get<Interactors::InteractionStateBehaviour>("Tool");
    // The behaviour is off while the left hand arrives, so that entry goes uncounted and the
    // following exit has no partner. Were the count to fall to -1 there, the next entry would only
    // bring it back to 0 and no hovered would be heard.
    state->SetEnabled(false);
    rig.left.MoveTo("Tool");
    state->SetEnabled(true);
    rig.left.MoveTo(Away);
    rig.left.MoveTo("Tool");
    EXPECT_EQ(Heard(), "hovered") << "the unmatched exit took nothing off the count";
    EXPECT_FALSE(app.Get<Interactors::InteractionStateBehaviour>("Lone")->IsEnabled());
}

TEST_F(InteractableTest, FiltersTellHandsSocketsAndGadgetsApart) {
    AddSound(app, "Click", 1);
    Load(R"(
        - { name: Socket, template: Socket, position: [1, 0, 0] }
        - name: Tool
          template: Tool
          components:
            - AudioSource
            - SoundSetterOnSelectionBehaviour: { _targetInteractor: Socket, audioSource: ., selectEnterSound: asset:Click }
            - InteractableVibrationBehaviour
            - InteractableEventFilter:
                _targetInteractor: Gadget
                _targetGadgets: [asset:RightTag]
                selectEvents: { OnSelectEntered: ~right }
                activateEvents: { OnActivated: ~on, OnDeactivated: ~off }
            - InteractableEventFilter: { _targetInteractor: Pointer, hoverEvents: { OnHoverEntered: ~ray } }
            - InteractionStateBehaviour: { acceptedInteractorTypes: [Pointer, Socket], onHovered: ~socket }
    )");
    // The left hand carries LeftTag, so the RightTag filter drops its grab and click, while the
    // right hand's give right, on and off. The word ray stays unheard because these hands are
    // direct interactors, not pointers.
    rig.left.Grab("Tool");
    rig.left.Click();
    rig.right.Grab("Tool");
    rig.right.Click();
    rig.right.MoveTo("Socket");
    EXPECT_FALSE(app.Get<AudioSource>("Tool")->IsPlaying());
    rig.right.Release();
    app.Step();
    EXPECT_TRUE(app.Get<AudioSource>("Tool")->IsPlaying());
    EXPECT_EQ(Heard(), "right on off socket");
    EXPECT_EQ(app.Logged(" vibrate"), 2);
}

TEST_F(InteractableTest, AFilteredGrabThatSkipsItsHoverEventLeavesTheListsRight) {
    Load(R"(
        - name: Valve
          components:
            - BoxCollider: { size: [0.1, 0.1, 0.1] }
            - FilteredGrabInteractable: { _acceptedGadgets: [asset:LeftTag], HoverEntered: ~in, HoverExited: ~out }
    )");
    const auto valve = app.Get<Interactables::FilteredGrabInteractable>("Valve");
    rig.right.Grab("Valve");
    EXPECT_FALSE(valve->IsHovered() || valve->IsSelected());
    rig.right.MoveTo(Away);

    // The interactor raises its HoverEntered before the interactable does, so this handler
    // withdraws acceptance in between. Valve then skips its in, yet the hand already lists it as
    // hovered; the next frame ends that hover and sends an out on its own.
    Spy turnAway(rig.left.Interactor()->HoverEntered,
                 [&](auto) { valve->ClearAndAddGadgetToAcceptedList(Tag("Torch")); });
    rig.left.MoveTo("Valve");
    EXPECT_TRUE(rig.left.Interactor()->IsHovering(valve));
    app.Step();
    EXPECT_FALSE(valve->IsHovered());
    EXPECT_EQ(Heard(), "out");

    // An empty list lets in the right hand, which LeftTag had kept out. The spy still listens, so
    // a new hover by the left hand would put Torch back; hence the left hand leaves first and the
    // list is cleared again.
    valve->ClearAcceptedList();
    rig.right.Release();
    rig.left.MoveTo(-Away);
    valve->ClearAcceptedList();
    rig.right.Grab("Valve");
    EXPECT_EQ(HolderOf("Valve"), "Right");
}

TEST_F(InteractableTest, AnActivateOnlySelectionIsCancelledAtOnce) {
    Load(R"(
        - { name: Bell, components: [BoxCollider, ActivateOnlyInteractable: { SelectEntered: ~in, SelectExited: ~out }] }
    )");
    Spy exits(app.Get<BaseInteractable>("Bell")->SelectExited);
    rig.left.Grab("Bell");
    EXPECT_EQ(Heard(), "in out");
    EXPECT_TRUE(exits.Values().at(0).isCanceled);
}

TEST_F(InteractableTest, AHandButtonFiresOncePerPushWithOrWithoutAParent) {
    app.AddTemplate("Knob", "components: [BoxCollider: { size: [0.1, 0.1, 0.1] }]");
    Load(R"(
        - { name: Panel, children: [{ name: Mounted, template: Knob, components: [HandButtonInteractable: { _onPress: ~press }] }] }
        - { name: Alone, template: Knob, position: [1, 0, 0], components: [HandButtonInteractable: { _onPress: ~press }] }
    )");
    for (const char* name : {"Mounted", "Alone"}) {
        const Vector3 top = At(name).Position();
        const auto handAt = [&](float height) { rig.left.MoveTo(top + WorldUp * height); };
        // The button follows the hand from 0.09, so 0.07 pushes it 0.02 down, too little to press.
        // At 0.03 the hand has gone 0.06, but travel stops at 0.05, and going on to 0 must not
        // press again. The expected y is absolute, which works because both buttons stand at
        // height 0.
        handAt(0.09f);
        handAt(0.07f);
        EXPECT_NEAR(At(name).Position().y, -0.02f, 1e-4f);
        EXPECT_EQ(Heard(), "");
        handAt(0.03f);
        handAt(0);
        EXPECT_NEAR(At(name).Position().y, -0.05f, 1e-4f);
        EXPECT_EQ(Heard(), "press");
        rig.left.MoveTo(Away);
        EXPECT_EQ(At(name).Position(), top);
    }
}

TEST_F(InteractableTest, OneObjectAtATimeShowsFeedbackForEachHand) {
    // The events come in as parameters because Load alone expands `~word`; text given to
    // AddTemplate is not rewritten.
    app.AddTemplate("Lit", R"(
        parameters: { start: null, stop: null }
        components:
          - BoxCollider: { size: [0.1, 0.1, 0.1] }
          - SingleFeedbackBehaviour:
              { leftHandInteractor: asset:LeftHand, rightHandInteractor: asset:RightHand, OnStartFeedback: $start, OnStopFeedback: $stop }
          - SimpleInteractable:
              HoverEntered: [call: SingleFeedbackBehaviour.StartFeedback]
              HoverExited: [call: SingleFeedbackBehaviour.StopFeedback]
              SelectEntered: [call: SingleFeedbackBehaviour.StopFeedback]
    )");
    Load(R"(
        - { name: A, template: Lit, with: { start: ~A, stop: ~notA } }
        - { name: B, template: Lit, position: [0.15, 0, 0], with: { start: ~B, stop: ~notB } }
    )");
    // The boxes are 0.1 wide and centred on 0 and 0.15, so at 0.07 the hand is 0.02 from A's edge
    // and 0.03 from B's and hovers both. A came first and keeps the feedback; B comes and goes
    // unheard.
    for (const float x : {0.0f, 0.07f, 0.0f, 1.0f}) rig.left.MoveTo({x, 0, 0});
    EXPECT_EQ(Heard(), "A notA");
    // At 0.15 A is out of reach, so the feedback passes to B. Back at 0.08 both are hovered again,
    // and now B keeps it.
    for (const float x : {0.0f, 0.07f, 0.15f, 0.08f}) rig.left.MoveTo({x, 0, 0});
    EXPECT_EQ(Heard(), "A notA B");
    // Feedback is tracked per hand, so the right hand starts it on A while the left shows B. The
    // press selects B, which stops B's feedback, and the left hand's moves on to A, the other box
    // it hovers.
    rig.right.MoveTo("A");
    rig.left.Press();
    EXPECT_EQ(Heard(), "A notB A");
}

TEST_F(InteractableTest, HoldersAreCountedAndLayersRestored) {
    Load(R"(
        - name: Beam
          template: Tool
          components:
            - GrabInteractable: { selectMode: Multiple, interactionLayers: 3 }
            - MultiGrabSelectionChecker:
                { onMultipleSelectExited: ~free, onSelectionCountChanged: ~count }
            - LayerInteractionMaskChanger: { newLayer: 4, OnLayerChanged: ~changed, OnLayerRestored: ~restored }
    )");
    rig.left.Grab("Beam");
    rig.right.Grab("Beam");
    rig.left.Release();
    rig.right.Release();
    EXPECT_EQ(Heard(), "count count count count free");

    const auto changer = app.Get<XRInteractionKit::LayerInteractionMaskChanger>("Beam");
    // Restoring before a change does nothing. The second change in a row must not save the mask
    // again, or 4 would replace the 3 that is to be restored.
    changer->ChangeToPreviousLayer();
    changer->ChangeToNewLayer();
    changer->ChangeToNewLayer();
    changer->ChangeToPreviousLayer();
    EXPECT_EQ(Heard(), "changed restored");
    EXPECT_EQ(app.Get<BaseInteractable>("Beam")->interactionLayers.bits, 3);
}

TEST_F(InteractableTest, PointingAtTheUiShowsAReticleAndClickingVibrates) {
    app.AddTemplate("Dot", "components: []");
    Load(R"(
        - name: Panel
          position: [0, 1, 3]
          scale: [0.001, 0.001, 0.001]
          components:
            - Canvas: { space: World }
            - ButtonClickVibrationSetter
            - ReticleNearFarHandler: { nearFarInteractor: /Rig/Left, reticleTemplate: template:Dot }
          children:
            - name: Start
              components: [Rectangle, Image, Button, UIButtonVibrationTransmitter: { _vibrationAmplitude: 1 }]
    )",
         "NearFarInteractor");
    // Calling this twice must not make a click vibrate twice: the left hand is expected to get the
    // 0.3 impulse once.
    app.Get<Input::ButtonClickVibrationSetter>("Panel")->SetVibration();
    app.Get<Input::ButtonClickVibrationSetter>("Panel")->SetVibration();
    rig.right.Object()->SetActive(false);
    rig.left.MoveTo({0, 1, 0});
    rig.left.Click();
    EXPECT_THAT(At("Dot(Clone)").Position(), IsNear(Vector3(0, 1, 3)));
    app.Get<Button>("Start")->SetInteractable(false);
    rig.left.Click();
    EXPECT_THAT(rig.left.Interactor()->RecentImpulses(), ElementsAre(HapticImpulse{1, 0}, HapticImpulse{0.3f, 0.1f}));
    EXPECT_THAT(rig.right.Interactor()->RecentImpulses(), ElementsAre(HapticImpulse{1, 0}));

    rig.left.PointAt(-Away);
    EXPECT_FALSE(SceneObject::Find("Dot(Clone)"));
}

TEST_F(InteractableTest, TheDebuggerListsBothSidesOfAGrabUntilItIsDisabled) {
    app.AddAssets("Fixtures: { TestObjects: { _templatesToTest: [template:Tool, template:Receiver, template:Tool] } }");
    Load(R"(
        - { name: Tool, template: Tool }
        - { name: Debugger, components: [XRRuntimeDebugger: { logger: asset:Heard }] }
    )");
    using namespace XRInteractionKit::Testing;
    const auto debugger = app.Get<XRInteractionKit::XRRuntimeDebugger>("Debugger");
    InteractionTestUtils::PutInteractableInInteractor(app.Get<GrabInteractable>("Tool"), rig.left.Interactor());
    // Both entries end in a line break and Heard joins entries with a space, which is why the
    // second line begins with one.
    EXPECT_EQ(Heard(), "[10:00:00:015] <color=green><b>Interactor</b></color> <color=yellow>Left</color> "
                       "<color=green>selected</color> <color=yellow>Tool</color>\n "
                       "[10:00:00:015] <color=green><b>Interactable</b></color> <color=yellow>Tool</color> "
                       "<color=green>selected by</color> <color=yellow>Left</color>\n");
    debugger->CurrentStateAllInteractors();
    EXPECT_THAT(Heard(), AllOf(HasSubstr("Left</color> has SELECTED"), HasSubstr("has NO INTERACTABLE SELECTED")));

    app.Find("Tool")->SetActive(false);
    debugger->SetEnabled(false);
    app.Step();
    EXPECT_EQ(Heard(), "");

    // The asset names Tool twice and the duplicate is kept, so three templates give two tools and
    // one receiver.
    const auto fixtures = app.GetAsset<TestObjects>("Fixtures");
    fixtures->LoadTestObjects();
    EXPECT_EQ(fixtures->ContactTools.size(), 2);
    EXPECT_EQ(fixtures->ContactToolReceivers.size(), 1);
}

} // namespace
} // namespace Zelvo::Testing
