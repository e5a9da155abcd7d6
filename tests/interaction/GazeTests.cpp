/*
 * Checks gaze sensing: an eye casts a ray at targets below a sensor, and an evaluator turns the
 * looks into success or error events. LoadSensor builds the scene with a given sensor type,
 * evaluator type and evaluator fields. LookAt then turns the eye and lets time pass, so the order
 * and length of the looks decide the outcome. The crosswalk layout test works without that scene
 * and calls the placement components on a template and its copy.
 */
#include "engine/graphics/LineRenderer.h"
#include "interaction/InteractionTest.h"
#include "interaction/gaze/Crosswalk.h"
#include "interaction/gaze/RayDebug.h"

namespace Zelvo::Testing {
namespace {

using namespace XRInteractionSystem::RaySensorSystem;

/// "Eye" looks up at first. The targets A, B and C are ahead, to the right and to the left.
struct GazeTest : InteractionTest {
    // The text goes through fmt::format, so literal braces are doubled. The three single pairs
    // take the sensor type, the evaluator type and its fields, in that order. A comma follows the
    // fields, so at least one has to be given.
    void LoadSensor(std::string_view kind, std::string_view evaluator, std::string_view fields) {
        app.AddTemplate("Target", "{ layer: 5, components: [SphereCollider, RayInteractable] }");
        Load(fmt::format(R"(
        - name: Eye
          rotation: [-90, 0, 0]
          components:
            - SphereCollider: {{ radius: 0.1 }}
            - Rigidbody: {{ isKinematic: true }}
            - Gadget: {{ _gadgetTag: asset:Torch }}
            - RayInteractor: {{ viewDistance: 10, sphereCastRadius: 0.1, layerName: UI }}
            - LineRenderer
            - RayInteractorDebug
        - {{ name: Crossing, position: [0, 0, -3], components: [SphereCollider: {{ isTrigger: true }}, CrosswalkController] }}
        - name: Sensor
          components:
            - SphereCollider: {{ isTrigger: true }}
            - {}: {{ rayInteractablesParent: ., rayInteractorTags: [asset:Torch] }}
            - {}: {{ {}, evaluatorEvents: {{ OnEvaluationSucceed: ~success, OnEvaluationError: ~error }} }}
          children:
            - {{ name: A, template: Target, position: [0, 0, 3] }}
            - {{ name: B, template: Target, position: [3, 0, 0] }}
            - {{ name: C, template: Target, position: [-3, 0, 0] }}
        )",
                         kind, evaluator, fields));
        app.Step();
    }

    // Turns the eye first and then runs the clock, so the whole duration counts for the new
    // target.
    void LookAt(std::string_view target, float seconds = 0.25f) {
        At("Eye").LookAt(At(target).Position());
        app.RunFor(seconds);
    }
    RayEvaluator& Evaluator() { return *app.Get<RayEvaluator>("Sensor"); }
    RayInteractable& Target(std::string_view name) { return *app.Get<RayInteractable>(name); }

    static constexpr auto Timed = "periodicEvaluationEnabled: true, finalEvaluationEnabled: true, timerLimit: 10";
};

TEST_F(GazeTest, LookingAtEveryTargetSucceedsAtTheNextTick) {
    LoadSensor("LocatedRaySensor", "CheckersLookedEvaluator", Timed);
    // Switches the evaluator off from within its own finished event. The wait at the end runs past
    // the limit of 10 s and must not finish it a second time.
    Spy finished(Evaluator().evaluatorEvents.OnEvaluationFinished, [&] { Evaluator().SetEnabled(false); });
    // Three looks of 0.25 s have seen each target after 0.75 s, but no tick has come yet. Another
    // 0.25 s brings the one at about a second.
    for (const char* target : {"A", "B", "C"}) LookAt(target);
    EXPECT_EQ(Heard(), "");
    EXPECT_TRUE(Target("A").CheckedState() && !Target("A").IsInteractorLooking());
    app.RunFor(0.25f);
    EXPECT_EQ(Heard(), "success");
    // The eye still points at C, yet success has cleared its state.
    EXPECT_FALSE(Target("C").CheckedState() || Target("C").IsRayInteractableActive() ||
                 Target("C").IsInteractorLooking());
    app.RunFor(11);
    EXPECT_EQ(finished.Count(), 1);
}

TEST_F(GazeTest, MissingOneIsAnErrorInEveryFrameFromTheLimitOn) {
    LoadSensor("LocatedRaySensor", "CheckersLookedEvaluator", Timed);
    LookAt("A");
    // The two looks add up to 10 s less three frames, just short of the limit. The periodic ticks
    // on the way find C unseen and stay silent.
    LookAt("B", 9.75f - 3 * app.frameSeconds);
    EXPECT_EQ(Heard(), "");
    // Nothing disables the evaluator here, so each of the two frames reports an error.
    app.Step(2);
    EXPECT_EQ(Heard(), "error error");
}

TEST_F(GazeTest, LookingTimesAddUpAndTicksStopWithTheFlagOrTheComponent) {
    LoadSensor("UbiquitousRaySensor", "TargetTimeLookingEvaluator", "periodicEvaluationEnabled: true, _targetTime: 3");
    LookAt("A", 1.5f);
    LookAt("B", 1.5f);
    // The looks come to about 1.5 + 1.5 = 3 s, not yet enough for a success. The eye stays on B,
    // so the time grows past the target while the ticks are off.
    Evaluator().Evaluate();
    Evaluator().SetPeriodicEvaluationEnabled(false);
    app.RunFor(2);
    EXPECT_EQ(Heard(), "");
    Evaluator().SetEnabled(false);
    Evaluator().SetPeriodicEvaluationEnabled(true);
    app.RunFor(2);
    EXPECT_EQ(Heard(), "");
    // A direct call works although the component is disabled, and it finds the time collected from
    // both targets.
    Evaluator().Evaluate();
    EXPECT_EQ(Heard(), "success");
    // Enabling the evaluator again starts the timers from zero.
    Evaluator().SetEnabled(true);
    EXPECT_EQ(Target("B").Timer(), 0);
}

TEST_F(GazeTest, ALateInteractorJoinsWithinASecondAndSeesThroughTargets) {
    LoadSensor("UbiquitousRaySensor", "CheckersLookedEvaluator", "_checkType: Any");
    const auto line = app.Get<LineRenderer>("Eye");
    const auto debug = app.Find("A")->AddComponent<RayInteractableDebug>();
    // The callback asserts the order: the look must have been reported as stopped before the
    // target is reported as unavailable.
    Spy stopped(debug->OnLookStopped), unavailable(debug->OnUnavailable, [&] { EXPECT_EQ(stopped.Count(), 1); });
    // The eye looks straight up with a view distance of 10 and hits nothing, so the line ends at
    // full length.
    EXPECT_THAT(line->Positions().back(), IsNear(Vector3(0, 10, 0)));
    // Switching the eye off and on makes it a newcomer that the sensor has to find again. Half a
    // second is not enough for that, a full second is.
    app.Find("Eye")->SetActive(false);
    app.Find("Eye")->SetActive(true);
    // Places B behind A on the same line, so that seeing B proves that A does not block the ray.
    Put("B", {0, 0, 6});
    LookAt("A", 0.5f);
    EXPECT_FALSE(line->IsEnabled() || Target("A").CheckedState());
    app.RunFor(0.5f);
    EXPECT_TRUE(Target("A").IsInteractorLooking() && Target("B").IsInteractorLooking());
    // The line ends at the surface of the farther target: B's centre at 6 less 0.5.
    EXPECT_NEAR(line->Positions().back().z, 5.5f, 0.01f);

    app.Get<RaySensor>("Sensor")->SetEnabled(false);
    app.RunFor(2);
    EXPECT_EQ(unavailable.Count(), 1);
    EXPECT_FALSE(app.Get<RayInteractor>("Eye")->IsRayInteractorActive());
}

TEST_F(GazeTest, OnlyAPlayerOnTheCrosswalkCanFail) {
    LoadSensor("UbiquitousRaySensor", "CrosswalkSensorEvaluator", "crosswalkController: /Crossing");
    Evaluator().FinalEvaluation();
    Put("Eye", "Crossing");
    Evaluator().FinalEvaluation();
    // Without its sensor the evaluator must stay silent, so the third evaluation adds no marker.
    DestroyNow(app.Get<RaySensor>("Sensor"));
    Evaluator().FinalEvaluation();
    EXPECT_EQ(Heard(), "success error");
}

TEST_F(GazeTest, ACrosswalkIsLaidOutOnlyInItsTemplate) {
    app.AddTemplate("Crosswalk", R"(
        children:
          - { name: Zone, components: [CrosswalkControllerPlacement: { width: 2, height: 3, sensorWidth: 1 }] }
          - { name: Near, components: [LocatedRaySensor, CrosswalkSensorPlacement: { _siblingSensor: /Far }] }
          - { name: Far, position: [4, 0, 0], components: [LocatedRaySensor] }
    )");
    // Two objects get the same calls below: the template itself, which may change, and its copy,
    // which must not.
    const Ref<SceneObject> original = App().Assets().LoadTemplate("Crosswalk"), copy = Instantiate(original);
    for (const auto& root : {original, copy}) {
        for (const auto& placement : root->GetComponentsInChildren<EditTimePlacement>()) {
            placement->OnEditorFrame();
            placement->NotifyValuesEdited();
            placement->OnEditorFrame();
        }
    }
    const Transform& zone = *original->GetTransform().Find("Zone");
    // Width and height come from the fields. The length is 5, the distance of 4 between the two
    // sensors plus the sensor width of 1.
    EXPECT_THAT(zone.LocalScale(), IsNear(Vector3(2, 3, 5)));
    // One sum checks two things: the zone sits halfway at x = 2 and faces along x, which gives 2 +
    // 1 = 3.
    EXPECT_THAT(zone.Position() + zone.Forward(), IsNear(Vector3(3, 0, 0)));
    // Far lies to the right, so the near sensor of the template is turned away from it.
    EXPECT_THAT(original->GetTransform().Find("Near")->Forward(), IsNear(-WorldRight));
    EXPECT_THAT(At("Near").Forward(), IsNear(WorldForward));
}

} // namespace
} // namespace Zelvo::Testing
