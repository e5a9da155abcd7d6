/*
 * Runs a pipeline that takes the pose of a reference, passes it through a list of modifiers in
 * order and gives the result to a target. Build writes a scene with the modifiers of a case, Next
 * runs one frame and returns where the panel ended up. Since the pose starts afresh from the
 * reference, a modifier that is disabled or destroyed leaves no trace in later frames, except
 * where a modifier keeps state of its own, as the transition and the camera anchor do. Expected
 * numbers follow from the fixed poses of Head and Lamp.
 */
#include "base/text/Text.h"
#include "training/TrainingTest.h"
#include "training/pipeline/CameraPathAlignmentModifier.h"
#include "training/pipeline/PathFollowModifier.h"
#include "training/pipeline/PositionModifiers.h"
#include "training/pipeline/PositionSmoothTransitionModifier.h"
#include "training/pipeline/TransformModifierPipeline.h"
#include "training/watchers/PositionWatcher.h"

namespace Zelvo::Testing {
namespace {

using namespace Utils;
class PipelineTest : public TrainingTest {
protected:
    /// The head is at (1, 1.6, 2), looking 30 degrees down along +x. The modifiers sit on "Steps", and run in order.
    void Build(const std::vector<std::string>& modifiers, std::string_view others = "") {
        std::vector<std::string> references;
        references.reserve(modifiers.size());
        // The text before the colon is the type, so "ForwardOffsetModifier: { offset: 2 }" becomes
        // "/Steps:ForwardOffsetModifier". Two modifiers of one type would yield the same reference
        // twice, so a case uses a type once.
        for (const std::string& modifier : modifiers) references.push_back("/Steps:" + Split(modifier, ":").front());
        app.Load(fmt::format(R"(
            - {{ name: Head, position: [1, 1.6, 2], rotation: [30, 90, 0] }}
            - {{ name: Lamp, position: [1, 1.6, -5], rotation: [0, 180, 40] }}
            - {{ name: Steps, components: [{}] }}
            - name: Panel
              components: [TransformModifierPipeline: {{ reference: /Head, target: ., modifiers: [{}] }}]
            {})",
                             Join(modifiers, ", "), Join(references, ", "), others));
    }

    Vector3 Next() {
        app.Step();
        return At("Panel").Position();
    }

    // Goes among a modifier's fields to make it read Lamp, which faces along -z, instead of Head.
    const std::string fromLamp = "referenceOverride: /Lamp";
    // Pasted into the scene text of Build, so the entries must keep the indentation of the list
    // there.
    const std::string stairs = R"(
            - { name: Foot, position: [0, 0, 10] }
            - { name: Landing, position: [0, 1, 12] }
            - { name: Top, position: [0, 3, 20] }
            - { name: Room, children: [{ name: Eye, position: [1, 0, 0.5] }] })";
};

TEST_F(PipelineTest, APanelFloatsLevelBeforeTheHeadInTheSameFrame) {
    Build({"ForwardFlatOffsetModifier", "WorldAxisLockModifier", "RotationFlattenYawModifier"},
          "- { name: Spot, position: [1.3, 0, 2], components: [PositionWatcher: { _firstTarget: ., _secondTarget: "
          "/Panel }] }");
    const Spy arrived(app.Get<PositionWatcher>("Spot")->OnBelowDistance);
    app.Step();
    EXPECT_THAT(At("Panel"), testing::AllOf(IsAt(1.3, 0, 2), IsTurned(0, 90, 0)));
    app.Step(3);
    // Spot stands where the panel lands, and staying near it for three more frames must not raise
    // the event again.
    EXPECT_EQ(arrived.Count(), 1);

    app.Get<WorldAxisLockModifier>("Steps")->SetEnabled(false);
    DestroyNow(app.Get<ForwardFlatOffsetModifier>("Steps"));
    // With the lock disabled and the offset destroyed, just the yaw modifier is left, so the panel
    // takes the exact position of the lamp.
    app.Get<TransformModifierPipeline>("Panel")->SetNewReference(At("Lamp"));
    EXPECT_THAT(Next(), IsNear(Vector3(1, 1.6f, -5)));
    DestroyNow(app.Find("Lamp"));
    // Without a reference the panel keeps its last position instead of jumping to the origin.
    EXPECT_THAT(Next(), IsNear(Vector3(1, 1.6f, -5)));
}

/// Ends another modifier when it runs.
struct EndingModifier : TransformModifier {
    static void Describe(Type<EndingModifier>& type) {
        type.Base<TransformModifier>().Field("victim", &EndingModifier::victim);
    }
    // Destroys at once, in the middle of the pipeline's pass, so the list holds a dead entry
    // before its turn comes.
    void Apply(Vector3&, Quaternion&, Ref<Transform>) override { DestroyNow(victim); }
    Ref<TransformModifier> victim;
};

TEST_F(PipelineTest, AModifierThatEndsOnTheWayOrAListThatIsReplacedCountsAtOnce) {
    // The type has to be known before Build loads a scene that names it.
    App().Types().Add<EndingModifier>();
    const std::string lift = "WorldDirectionOffsetModifier: { direction: [0, 1, 0], distance: 2 }";
    Build({"EndingModifier: { victim: /Steps:WorldDirectionOffsetModifier }", lift});
    // The lift would give y = 3.6; it was destroyed earlier in the same pass and must be skipped.
    EXPECT_THAT(Next(), IsNear(Vector3(1, 1.6f, 2)));

    const std::string shift = "WorldOffsetModifier: { worldOffset: [1, 1, 1], horizontalForwardOffset: 2 }";
    Build({"WorldAxisLockModifier", shift});
    app.Step();
    // The lock sets y to 0 before the shift adds 1. In the other order the lock comes last and y
    // ends at 0.
    EXPECT_THAT(Next(), IsNear(Vector3(4, 1, 3)));
    const auto pipeline = app.Get<TransformModifierPipeline>("Panel");
    const MemberAccess list = FindMember(*pipeline, "modifiers").value();
    // A copy, so the pipeline's own list stays as it is until Set is called.
    auto steps = *list.Get().As<std::vector<Ref<TransformModifier>>>();
    std::ranges::reverse(steps);
    // A new list of the same length, given without a word to the pipeline.
    ASSERT_TRUE(list.Set(ValueView::Of(steps)));
    EXPECT_THAT(Next(), IsNear(Vector3(4, 0, 3)));
    std::ranges::reverse(steps);
    // A null entry at the end must be passed over.
    steps.emplace_back();
    ASSERT_TRUE(list.Set(ValueView::Of(steps)));
    pipeline->NotifyValuesEdited();
    EXPECT_THAT(Next(), IsNear(Vector3(4, 1, 3)));
    DestroyNow(app.Find("Steps"));
    EXPECT_THAT(Next(), IsNear(Vector3(1, 1.6f, 2)));
}

TEST_F(PipelineTest, PositionModifiers) {
    const std::string shift = "WorldOffsetModifier: { worldOffset: [1, 1, 1], horizontalForwardOffset: 2 }";
    const std::pair<std::vector<std::string>, Vector3> cases[] = {
        {{}, {1, 1.6f, 2}},
        {{shift}, {4, 2.6f, 3}},
        {{shift, "AxisConstraintModifier: { axisMask: [1, 0.5, 0] }"}, {4, 1.6f, 2}},
        {{shift, "LocalOffsetModifier: { localOffset: [1, 0, 0] }"}, {1, 1.6f, 1}},
        {{"WorldAxisLockModifier", shift}, {4, 1, 3}},
        {{shift, "WorldAxisLockModifier: { relativeToReference: true, lockValue: [9, 1.2, 9] }"}, {4, 2.8f, 3}},
        {{"ForwardOffsetModifier: { offset: 2 }"}, {2.732f, 0.6f, 2}},
        {{"ForwardOffsetModifier: { offset: 2, " + fromLamp + " }"}, {1, 1.6f, 0}},
        {{"ForwardFlatOffsetModifier: { referenceOverride: { useValue: false } }"}, {1.3f, 1.6f, 2}},
        {{"WorldDirectionOffsetModifier: { direction: [0, 5, 0], distance: 2 }"}, {1, 3.6f, 2}},
        {{"WorldDirectionOffsetModifier: { direction: [0, 0, 0] }"}, {1, 1.6f, 2}},
    };
    for (const auto& [modifiers, expected] : cases) {
        Build(modifiers);
        EXPECT_THAT(Next(), IsNear(expected)) << Join(modifiers, ", ");
    }
}

TEST_F(PipelineTest, RotationModifiers) {
    const std::string copyLamp = "RotationCopyModifier: { " + fromLamp + " }";
    const std::pair<std::vector<std::string>, Vector3> cases[] = {
        {{copyLamp}, {0, 180, 40}},
        {{copyLamp, "RotationAxisConstraintModifier: { lockRoll: true }"}, {0, 180, 0}},
        {{"RotationAxisConstraintModifier: { lockYaw: true }"}, {30, 0, 0}},
        {{"LocalOffsetModifier: { localOffset: [-7, 0, 0], " + fromLamp + " }",
          "WorldAxisLockModifier: { lockValue: [0, 1.6, 0] }", "RotationLookAtModifier: { targetLookAt: /Lamp }"},
         {0, 270, 0}},
        {{"RotationLookAtModifier"}, {30, 90, 0}},
        {{copyLamp, "RotationOffsetLocalModifier: { localEulerOffset: [10, 0, 0] }"}, {40, 90, 0}},
        {{copyLamp, "RotationOffsetWorldModifier: { worldEulerOffset: [0, 10, 0] }"}, {30, 100, 0}},
        {{"RotationFlattenYawModifier", "RotationSmoothModifier: { smoothSpeed: 2 }"}, {15, 90, 0}},
    };
    for (const auto& [modifiers, expected] : cases) {
        Build(modifiers);
        app.Step(2);
        EXPECT_THAT(At("Panel"), IsTurned(expected.x, expected.y, expected.z)) << Join(modifiers, ", ");
    }
}

TEST_F(PipelineTest, ATransitionEasesArrivesOnceAndThenHoldsOrLetsGo) {
    for (const auto& [hold, restsAt] : {std::pair(true, 10.0f), {false, 2}}) {
        // The asset outlives the scene, so the count from the first round has to be cleared.
        app.GetAsset<IntVariable>("Count")->SetValue(0);
        Build({fmt::format(
            "PositionSmoothTransitionModifier: {{ destinationPosition: [1, 1.6, 10], autoStartOnEnable: true, "
            "holdDestinationWhenFinished: {}, onDestinationReached: [{{ target: asset:Count, call: ModifyValueBy, "
            "with: 1 }}] }}",
            hold)});
        // Smoothstep over one second: at a quarter of the time 0.15625 of the 8 units are done,
        // hence 2 + 1.25 = 3.25. The fifth frame shows whether the destination is held or the
        // head's z of 2 returns.
        for (const float z : {3.25f, 6.0f, 8.75f, 10.0f, restsAt}) EXPECT_FLOAT_EQ(Next().z, z);
        EXPECT_EQ(Count(), 1);
    }
    const auto transition = app.Get<PositionSmoothTransitionModifier>("Steps");
    transition->StartTransitionFrom({0, 0, -6});
    // From -6 to 10 there are 16 units, and 16 * 0.15625 = 2.5.
    EXPECT_FLOAT_EQ(Next().z, -3.5f);
    transition->StopTransition();
    EXPECT_FLOAT_EQ(Next().z, 2);
}

TEST_F(PipelineTest, APathTurnsHeightIntoProgress) {
    const std::tuple<std::string, float, Vector3, float> cases[] = {
        {"", 1.5f, {1, 1.5f, 14}, 0.5f},
        {"interpolationMode: Smooth", 1.5f, {1, 1.5f, 13.25f}, 0.5f},
        {"", 7, {1, 3, 20}, 1},
        {"clampToPathBounds: false", -4, {1, -4, 10}, 0},
    };
    for (const auto& [fields, height, expected, progress] : cases) {
        Build({"PathFollowModifier: { pathPoints: [/Foot, /Landing, /Top], " + fields + " }"}, stairs);
        At("Head").SetPosition({1, height, 2});
        EXPECT_THAT(Next(), IsNear(expected)) << fields;
        EXPECT_EQ(app.Get<PathFollowModifier>("Steps")->NormalizedProgress(), progress);
    }
}

TEST_F(PipelineTest, APathIsSortedWhenEditedAndComplainsWhenTooShort) {
    Build({"PathFollowModifier: { pathPoints: [/Top, null, /Foot] }"}, stairs);
    // Editing sorts the points by height and copes with the null, so a tenth of the way is
    // measured from Foot to Top.
    app.Get<PathFollowModifier>("Steps")->NotifyValuesEdited();
    EXPECT_THAT(app.Get<PathFollowModifier>("Steps")->GetPositionAtProgress(0.1f), IsNear(Vector3(0, 0.3f, 11)));

    DestroyNow(app.Find("Top"));
    // With one point left the pose passes through unchanged.
    EXPECT_THAT(Next(), IsNear(Vector3(1, 1.6f, 2)));
    EXPECT_EQ(app.Logged("requires at least 2 path points. Current count: 1"), 1);
}

TEST_F(PipelineTest, TheCameraOffsetIsLiveUntilItIsAnchored) {
    Build({"PathFollowModifier: { pathPoints: [/Foot, /Landing], cameraToAlign: //Eye, playerRootForCamera: /Room }"},
          stairs);
    // The head is higher than Landing, so the path ends at z = 12, less the eye's offset of 0.5.
    EXPECT_EQ(Next().z, 11.5f);
    At("Eye").SetLocalPosition({0, 0, 1});
    // During this second the offset of 1 becomes anchored, so moving the eye to 3 changes nothing
    // until the anchor is reset.
    app.RunFor(1);
    At("Eye").SetLocalPosition({0, 0, 3});
    EXPECT_EQ(Next().z, 11);
    app.Get<PathFollowModifier>("Steps")->ResetCameraAnchor();
    EXPECT_EQ(Next().z, 9);
}

TEST_F(PipelineTest, AnAlignmentWaitsItsFramesAndThenCorrectsOnce) {
    Build({"CameraPathAlignmentModifier: { cameraTransform: //Eye, playerRootTransform: /Room, onlyApplyOnce: true, "
           "framesToWaitBeforeApplying: 2 }"},
          stairs);
    EXPECT_THAT(Next(), IsNear(Vector3(1, 1.6f, 1.5f)));
    app.Get<CameraPathAlignmentModifier>("Steps")->ResetAlignment();
    // After the reset come two frames of waiting, one corrected by the eye's 0.5, and then the
    // plain pose, as the correction applies once.
    for (const float z : {2.0f, 2.0f, 1.5f, 2.0f}) EXPECT_EQ(Next().z, z);
}

TEST_F(PipelineTest, TheOverlayOfAnIdlePipelineLeadsToItsTarget) {
    Build({"WorldAxisLockModifier"});
    EXPECT_THAT(Gizmos::Record(), IsEmpty());
    app.Get<TransformModifierPipeline>("Panel")->SetEnabled(false);
    At("Panel").SetPosition({1, 0, 2.125f});

    const std::vector<GizmoMark> marks = Gizmos::Record();
    EXPECT_EQ(marks.back().color, Color::Red);
    // The modifiers would put the panel at (1, 0, 2). The line from there is broken into pieces,
    // and the last is cut short so that it ends at the panel itself.
    EXPECT_THAT(marks[marks.size() - 2].position, IsNear(Vector3(1, 0, 2.1f)));
    EXPECT_THAT(marks[marks.size() - 2].end, IsNear(Vector3(1, 0, 2.125f)));
}

} // namespace
} // namespace Zelvo::Testing
