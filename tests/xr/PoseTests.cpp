/*
 * Checks how a hand takes on, holds and gives up a pose, with a simulator standing in for the
 * tracked hand. Simulated position and trigger reach the interactor, and shared asset variables
 * carry the current pose and interactor to the components that pose the hand. The outcome shows in
 * the attach transform, the finger joint, the visible mesh and the parent of the hand model. Load
 * has to run before the helpers are used, and frames have to pass between an input and its result.
 */
#include "XrKitTest.h"
#include "engine/graphics/Renderer.h"
#include "engine/physics/Rigidbody.h"
#include "xr/poses/HandPoseSetter.h"
#include "xr/poses/PoseAuthoring.h"
#include "xr/poses/PoseContainer.h"

namespace Zelvo::Testing {
namespace {

using namespace ExternalPackages::HandsPoser;

// The last three repeat the numbers of leftHandInfo in the Grip asset below, so the two places
// must change together.
const Vector3 Zero{0, 0, 0}, GripPosition{0, 0, 0.1f}, GripAngles{0, 90, 0}, BentAngles{60, 0, 0};

/// Two tracked hands with one finger joint each, a tool, and a handle with a fixed grip.
struct PoseTest : XrKitTest {
    // Only registers assets and templates; the scene itself comes from Load. Relaxed has a finger
    // duration of 0, which lets a test read the joint right after setting that pose. Tool and
    // Handle are both made from the Tool template and differ in the interactable that Load adds.
    PoseTest() {
        app.AddAssets(R"(
            LeftTag: GadgetTag
            RightTag: GadgetTag
            LeftPose: AssetObjectVariable
            RightPose: AssetObjectVariable
            LeftInteractor: BaseInteractorVariable
            RightInteractor: BaseInteractorVariable
            Wrist: TransformVariable
            Relaxed:
              Pose: { fingersRotationDuration: 0, leftHandInfo: { fingerRotations: [[10, 0, 0]] } }
            Grip:
              Pose:
                leftHandInteractor: asset:LeftInteractor
                currentLeftHandPose: asset:LeftPose
                leftWristTransform: asset:Wrist
                leftHandInfo:
                  { attachPosition: [0, 0, 0.1], attachRotation: [0, 90, 0],
                    fingerRotations: [[60, 0, 0]], fingerPositions: [[0, 0, 0.04]] })");
        app.AddTemplate("Hand", R"(
            parameters: { side: Left, isController: false, controller: null }
            components:
              - TrackedPoseDriver: { positionAction: "asset:Input/XRDefault#XR ${side} Zelvo/Position" }
              - ActionBasedController: { selectAction: "asset:Input/XRDefault#XR ${side} Interaction Zelvo/Select" }
              - HandTrackingEvents: { handedness: $side }
              - SphereCollider: { radius: 0.05 }
              - Rigidbody: { isKinematic: true }
              - FingerTrackingController: { handSkeletonDriver: Model }
              - HandPoseSetter:
                  currentHandPose: asset:${side}Pose
                  interactor: asset:${side}Interactor
                  currentInteractor: asset:${side}Interactor
                  controller1Interactor: $controller
                  defaultControllerPose: asset:Relaxed
                  OnHandPoseChanged: [call: FingerTrackingController.ChangeFingerTracking]
            children:
              - name: Interactor
                components:
                  - SphereCollider: { radius: 0.05, isTrigger: true }
                  - NearFarInteractor: { castsFar: false }
                  - Gadget: { _gadgetTag: "asset:${side}Tag" }
                  - BaseInteractorVariableSetter: { _baseInteractor: ., _baseInteractorVariable: "asset:${side}Interactor" }
              - name: Model
                components:
                  - HandSkeletonDriver
                  - HandFixedVisualSwitcher: { handTrackingVisualMesh: TrackedMesh, handFixedVisualMesh: PosedMesh }
                  - GameplayHand:
                      { handType: $side, fingerRoots: [IndexProximal], targetInteractor: ../Interactor, originalParent: ..,
                        handFixedVisualSwitcher: ., defaultPose: asset:Relaxed, isController: $isController }
                children: [name: TrackedMesh, name: PosedMesh, { name: IndexProximal, children: [name: Ring(Clone)] }])");
        app.AddTemplate("Tool", R"(
            components:
              - BoxCollider: { size: [0.3, 0.3, 0.3] }
              - PoseContainer: { pose: asset:Grip, interactor: asset:LeftInteractor }
              - PoseSetterOnSelection:
                  { leftInputTag: asset:LeftTag, rightInputTag: asset:RightTag, poseToSet: asset:Grip,
                    currentLeftHandPose: asset:LeftPose, currentRightHandPose: asset:RightPose })");
    }

    // The first argument lands inside the braces of the left hand's "with", so "isController:
    // true" overrides that one parameter. The second becomes a further entry of the top-level list
    // and must start with "- ". Templates that it names have to be added before this call.
    void Load(std::string_view leftParameters = "", std::string_view more = "") {
        app.Load(fmt::format(R"(
            - {{ name: Hardware, template: Hardware, with: {{ hands: true }} }}
            - {{ name: Left, template: Hand, with: {{ {} }} }}
            - {{ name: Right, template: Hand, with: {{ side: Right }} }}
            - {{ name: Tool, template: Tool, position: [-2, 1, 0], components: [GrabInteractable] }}
            - {{ name: Handle, template: Tool, position: [2, 1, 0], components: [SimpleInteractable, FixedHandGripBehaviour] }}
            {})",
                             leftParameters, more));
        app.Step();
        hand = app.Get<GameplayHand>("Left/Model");
        setter = app.Get<HandPoseSetter>("Left");
        grip = app.GetAsset<Pose>("Grip");
        current = app.GetAsset<AssetObjectVariable>("LeftPose");
    }

    // The scene hand follows the simulator through an input action, so frames must pass before its
    // new position counts.
    void MoveTo(Vector3 position) {
        Simulator().MoveTo(BodyPart::LeftHand, position);
        app.Step(4);
    }
    void Pinch(bool isDown) {
        Simulator().SetButton(BodyPart::LeftHand, SimulatedButton::Trigger, isDown);
        app.Step();
    }
    // Moves before pinching because the interactor does not cast far: the object has to be within
    // reach when the trigger goes down. The trigger stays down until Pinch(false).
    void Grab(std::string_view object) {
        MoveTo(At(object).Position());
        Pinch(true);
    }

    // The transform that a pose shifts to bring a held object into the hand; it rests at local
    // zero.
    Transform& Attach(const std::string& side = "Left") {
        return app.Get<BaseInteractor>(side + "/Interactor")->AttachTransform();
    }
    Quaternion Finger() const { return hand->Joints().at(0)->LocalRotation(); }

    // Compares in the frame of the object, so it holds wherever the object has moved, and whether
    // the object came to the hand or the hand to the object. The position is also divided by the
    // object's scale.
    void ExpectGripOn(const Transform& object) const {
        EXPECT_THAT(object.InverseTransformPoint(hand->GetTransform().Position()), IsNear(GripPosition));
        EXPECT_THAT(Inverse(object.Rotation()) * hand->GetTransform().Rotation(), IsTurned(GripAngles));
    }

    // These four are null until Load fills them.
    Ref<GameplayHand> hand;
    Ref<HandPoseSetter> setter;
    Ref<Pose> grip;
    Ref<AssetObjectVariable> current;
};

TEST_F(PoseTest, AToolComesToLieInTheHandThatGrabsIt) {
    Load();
    Spy changed(setter->OnHandPoseChanged);
    // The check inside the callback pins the order: finger tracking has already stopped when the
    // pose is reported as applied.
    Spy applied(setter->OnPoseApplied, [&] { EXPECT_EQ(app.Logged("[HandPoseSetter] Finger tracking stopped."), 1); });
    Grab("Tool");
    // The event fires at the start of the movement, while the attach transform is still at zero.
    EXPECT_EQ(applied.Count(), 1);
    EXPECT_THAT(Attach().LocalPosition(), IsNear(Zero));
    EXPECT_TRUE(app.Find("Left/Model/PosedMesh")->IsActiveSelf());

    app.RunFor(0.25f);
    // The attach transform takes the inverse of the grip, since here the tool moves and not the
    // hand. Undoing a turn of 90 degrees about y carries (0, 0, -0.1) to (0.1, 0, 0). The move
    // lasts half a second, so a quarter second in it stands at 0.05.
    EXPECT_THAT(Attach().LocalPosition(), IsNear(Vector3(0.05f, 0, 0)));
    app.RunFor(0.25f);
    EXPECT_THAT(Attach().LocalPosition(), IsNear(Vector3(0.1f, 0, 0)));
    EXPECT_THAT(Attach().LocalRotation(), IsTurned(-GripAngles));
    app.Step();
    EXPECT_THAT(Finger(), IsTurned(BentAngles));
    // A single element, although IndexProximal has the child Ring(Clone): that child does not
    // count as a joint.
    EXPECT_THAT(hand->GetJointPositions(), ElementsAre(Vector3(0, 0, 0.04f)));
    ExpectGripOn(At("Tool"));
    EXPECT_THAT(Attach("Right").LocalPosition(), IsNear(Zero));

    Pinch(false);
    app.Step();
    // The event carries true when the pose is taken and false when it is given up.
    EXPECT_THAT(changed.Values(), ElementsAre(true, false));
    EXPECT_TRUE(app.Find("Left/Model/TrackedMesh")->IsActiveSelf());
    EXPECT_EQ(app.Logged("[HandPoseSetter] Finger tracking started."), 1);
    EXPECT_THAT(Finger(), Not(IsTurned(BentAngles)));
}

TEST_F(PoseTest, AHandOnAFixedGripComesBackHoweverOftenItWasPosed) {
    Load();
    Grab("Handle");
    // On a fixed grip the roles are reversed: the hand model becomes a child of the handle and
    // follows its moves and turns, while the attach transform stays at zero.
    EXPECT_EQ(hand->GetTransform().Parent(), &At("Handle"));
    At("Handle").SetPositionAndRotation({2, 1.1f, 0}, FromEuler({30, 0, 0}));
    app.RunFor(1);
    ExpectGripOn(At("Handle"));
    EXPECT_THAT(Attach().LocalPosition(), IsNear(Zero));

    // Posing again while the model already hangs on the handle must not make the handle the place
    // to return to. Release still has to lead back to Left at local zero.
    current->SetValueAndNotify(grip);
    current->SetValueAndNotify(grip);
    Pinch(false);
    EXPECT_EQ(hand->GetTransform().Parent(), &At("Left"));
    EXPECT_THAT(hand->GetTransform().LocalPosition(), IsNear(Zero));
    EXPECT_THAT(hand->GetTransform().LocalRotation(), IsTurned(Zero));
    // Tool and Handle share the Grip asset, so a transform left in it would still be there at the
    // next grab.
    EXPECT_FALSE(grip->fixedPoseTransform);
}

TEST_F(PoseTest, OnlyAControllerTakesTheDefaultControllerPose) {
    Load("controller: /Left/Interactor");
    const auto interactor = app.GetAsset<BaseInteractorVariable>("LeftInteractor");
    const auto relaxed = app.GetAsset<Pose>("Relaxed");
    // Empties both variables before the spies are made, so that the SetValue below is a real
    // change and its effects alone are counted.
    interactor->ResetValue();
    current->ResetValue();
    Spy controllerChanged(setter->OnControllerPoseChanged);
    Spy applied(setter->OnPoseApplied);
    // This interactor equals the hand's controller1Interactor, which is what brings in the default
    // controller pose.
    interactor->SetValue(app.Get<BaseInteractor>("Left/Interactor"));
    EXPECT_EQ(current->Value(), relaxed);
    EXPECT_THAT(Finger(), IsTurned(Vector3(10, 0, 0)));
    EXPECT_EQ(applied.Count(), 1);
    EXPECT_EQ(controllerChanged.Count(), 0);

    const auto right = app.Get<HandPoseSetter>("Right");
    Spy rightChanged(right->OnHandPoseChanged);
    Spy rightApplied(right->OnPoseApplied);
    // The right hand has no controller interactor. For it the same pose means having no pose: the
    // event says false and nothing is applied.
    app.GetAsset<AssetObjectVariable>("RightPose")->SetValue(relaxed);
    EXPECT_THAT(rightChanged.Values(), ElementsAre(false));
    EXPECT_EQ(rightApplied.Count(), 0);
}

TEST_F(PoseTest, AControllerModelAllowsForItsParentAndANewPoseStopsTheOld) {
    Load("isController: true");
    At("Left").SetLocalEulerAngles({0, 30, 0});
    const auto container = app.Get<PoseContainer>("Tool");
    container->ForceChangePoseLerping(grip);
    app.RunFor(0.5f);
    // The turn of the parent is added to the inverse of the grip: -90 + 30 = -60 degrees about y.
    EXPECT_THAT(Attach().LocalRotation(), IsTurned(Vector3(0, -60, 0)));

    // From here the model has no parent whose turn could be allowed for, and posing it must still
    // work.
    hand->GetTransform().SetParent(nullptr);
    hand->ApplyPoseLerping(grip);
    app.Step();
    // Interrupts the movement to Grip after one frame. Relaxed has no attach offset, so the target
    // is zero. The half second that follows is long enough for a movement still running to reach
    // Grip and spoil the result.
    container->ForceChangePose(app.GetAsset<Pose>("Relaxed"));
    app.RunFor(0.5f);
    EXPECT_THAT(Attach().LocalRotation(), IsTurned(Zero));
}

TEST_F(PoseTest, AnAreaPosesOnlyAnEmptyHand) {
    Load("", "- { name: Area, position: [0, 5, 0], components: [BoxCollider: { isTrigger: true }, PoseArea: { _pose: "
             "asset:Grip }] }");
    Spy entered(app.Get<PoseArea>("Area")->_onHandEnter);
    Spy left(app.Get<PoseArea>("Area")->_onHandExit);
    MoveTo({0, 5, 0});
    EXPECT_THAT(Attach().LocalRotation(), IsTurned(-GripAngles));
    MoveTo(Zero);
    EXPECT_THAT(Attach().LocalRotation(), IsTurned(Zero));
    // Nothing is within reach at the origin, so the hand closes on nothing. The held trigger alone
    // keeps the area from taking the hand again, and both counts stay at one from the first visit.
    Pinch(true);
    MoveTo({0, 5, 0});
    EXPECT_EQ(entered.Count(), 1);
    EXPECT_EQ(left.Count(), 1);
}

TEST_F(PoseTest, AGrippedHandShowsOnlyOnAFixedGrip) {
    Load("", "- { name: Gripped, components: [MeshRenderer: { enabled: false }, GrippedHand: "
             "{ handType: Left, targetInteractor: /Left/Interactor, defaultPose: asset:Relaxed }] }");
    const auto renderer = app.Get<Renderer>("Gripped");
    // The tool comes first, while the renderer is still disabled from the scene text, to show that
    // an ordinary grab does not switch it on.
    Grab("Tool");
    EXPECT_FALSE(renderer->IsEnabled());
    Pinch(false);
    Grab("Handle");
    EXPECT_TRUE(renderer->IsEnabled());
    // The path itself is part of the check: Gripped starts at the top level and is found under
    // Handle only once it has been attached there.
    EXPECT_THAT(At("Handle/Gripped").LocalPosition(), IsNear(GripPosition));
    Pinch(false);
    EXPECT_FALSE(renderer->IsEnabled());
    EXPECT_FALSE(renderer->GetTransform().Parent());
}

TEST_F(PoseTest, ACaptureTakesTheWristInTheFrameOfTheObjectAndTheTrackedFingers) {
    Load();
    At("Tool").SetLocalScale({2, 2, 2});
    Simulator().SetCurl(BodyPart::LeftHand, Finger::Index, 0.5f);
    // The hand is 0.1 from the tool along x. The tool is scaled by 2, so the offset in its own
    // frame is 0.05, the value expected below.
    MoveTo({-1.9f, 1, 0});
    grip->SetTargetObject(app.Find("Tool"));
    grip->RuntimeCapture_01_PrepareObjectForCapturing();
    // The Wrist variable is still empty, so this call has to leave the stored offset as it was.
    grip->RuntimeCapture_02_SaveLeftHandOffset();
    EXPECT_THAT(grip->leftHandInfo.attachPosition, IsNear(GripPosition)) << "there is no wrist yet";

    app.GetAsset<TransformVariable>("Wrist")->SetValue(At("Left"));
    grip->RuntimeCapture_02_SaveLeftHandOffset();
    grip->RuntimeCapture_03_SaveCurrentPoseToLeftHand();
    EXPECT_FALSE(app.Get<BaseInteractable>("Tool")->IsEnabled());
    EXPECT_THAT(grip->leftHandInfo.attachPosition, IsNear(Vector3(0.05f, 0, 0)));
    // The joint as tracked at half curl replaces the 60 degrees that Grip held before.
    EXPECT_THAT(grip->leftHandInfo.fingerRotations, ElementsAre(IsTurned(Vector3(40, 5, 0))));
    EXPECT_EQ(current->Value(), grip);
}

TEST_F(PoseTest, APreviewIsMirroredAndSaved) {
    // These templates share their names with two scene objects, but those are made from the Hand
    // template.
    for (const std::string side : {"Left", "Right"}) {
        app.AddTemplate(side, "{ components: [PreviewHand: { handType: " + side +
                                  ", fingerRoots: [Joint] }], children: [name: Joint] }");
    }
    Load("", "- { name: Author, components: [HandManager: { leftHandTemplate: template:Left, rightHandTemplate: "
             "template:Right }] }");
    const auto manager = app.Get<HandManager>("Author");
    grip->leftHandInfo.attachPosition = {0.1f, 0.2f, 0.3f};
    grip->leftHandInfo.attachRotation = FromEuler({10, 20, 30});
    // Takes the pose as it stands, so the edits to grip come first. The right hand is then
    // mirrored from the left, and only SavePose writes the result into the asset that is checked.
    manager->UpdateHands(grip, At("Tool"));
    manager->RightHand()->MirrorAndApplyPose(manager->LeftHand());
    manager->SavePose(grip);

    EXPECT_THAT(grip->rightHandInfo.attachPosition, IsNear(Vector3(-0.1f, 0.2f, 0.3f)));
    // Mirroring across x keeps the turn about x and negates those about y and z, so (10, 20, 30)
    // becomes (10, -20, -30).
    EXPECT_THAT(grip->rightHandInfo.attachRotation, IsTurned(Vector3(10, -20, -30)));
    // Joints follow another rule than the attach rotation: here the turn about x changes sign,
    // from 60 to -60.
    EXPECT_THAT(grip->rightHandInfo.fingerRotations, ElementsAre(IsTurned(-BentAngles)));
}

} // namespace
} // namespace Zelvo::Testing
