/*
 * Checks components that watch the scene or shared assets and raise events: a trigger zone,
 * pattern checkers, an activation watcher and name-based tags. Spies are attached to the events
 * before the action under test, and their counts are compared afterwards. Zones and the watcher
 * report during app.Step, while the pattern checkers respond within the call that changes the
 * text. Assets outlive a scene that is loaded again, so listeners left on them would show up in
 * later cases.
 */
#include "training/TrainingTest.h"
#include "training/sensors/ActivationWatcher.h"
#include "training/sensors/RegexChecker.h"
#include "training/sensors/ScriptableVariableTag.h"
#include "training/sensors/Sensor.h"
#include "training/transforms/PositionAndOrientationSetterActions.h"

namespace Zelvo::Testing {
namespace {

using namespace Utils;
using SensorsTest = TrainingTest;

// The second child differs from the target only by the suffix in its name and shares its position,
// so a loose name match would double the counts. The zone reaches half a unit either side of its
// centre, so Head has to land over Place to touch it, not merely Rig.
TEST_F(SensorsTest, ASensorAtATeleportsEndHearsItsTargetEnterOnce) {
    app.Load(R"(
        - name: Rig
          position: [10, 0, 5]
          components:
            - Rigidbody: { isKinematic: true }
            - PositionAndOrientationSetterActions: { _targetObjectParent: ., _targetObject: Head, _targetPlace: /Place }
          children:
            - { name: Head, position: [1, 1.7, 0.5], rotation: [0, 30, 0], components: [SphereCollider] }
            - { name: Head (1), position: [1, 1.7, 0.5], components: [SphereCollider] }
        - name: Place
          position: [0, 2, 0]
          rotation: [0, 90, 0]
          components:
            - BoxCollider: { isTrigger: true, size: [1, 4, 1] }
            - Sensor: { _targetName: Head, _onEnterTriggerOnce: true }
    )");
    Sensor& sensor = *app.Get<Sensor>("Place");
    Spy entered(sensor.OnZoneEnterEvent), stayed(sensor.OnZoneStayEvent), left(sensor.OnZoneExitEvent);
    for (int visit = 0; visit < 2; ++visit) {
        // The teleport and the return each need their own step, because the zone notices a change
        // of overlap only when physics runs.
        app.Get<PositionAndOrientationSetterActions>("Rig")->SetPositionAndOrientation(true);
        app.Step();
        At("Rig").SetPosition({10, 0, 5});
        app.Step();
    }
    // The once flag limits the enter event alone: the second visit still raises its stay and exit
    // events.
    EXPECT_EQ(entered.Count(), 1);
    EXPECT_EQ(left.Count(), 2);
    EXPECT_EQ(stayed.Count(), 22) << "Twelve physics steps a visit, less the one that enters.";
}

TEST_F(SensorsTest, APatternIsSearchedAtEachChangeAndABadOneFails) {
    app.AddAssets("Code: StringVariable");
    // The third case passes because the pattern is searched for anywhere in the text, and the
    // second fails only because of its anchors. The fourth needs case folding beyond ASCII, inside
    // a lookbehind too. The last pattern does not compile and has to count as a failed check.
    const std::tuple<std::string, std::string, bool> cases[] = {
        {R"(^\d{4}$)", "2024", true},
        {R"(^\d{4}$)", "20245", false},
        {R"(\d)", "a1", true},
        {"(?i)(?<=ñ)U", "Ñu", true},
        {"(", "(", false},
    };
    for (const auto& [pattern, text, matches] : cases) {
        // Braces of the YAML are doubled for fmt, but those inside a pattern are not, since it
        // arrives as an argument. Single quotes keep its backslashes as they are.
        app.Load(fmt::format(R"(
            - name: Form
              components:
                - InputField
                - RegexCheckerTextInputField: {{ target: ., regexPattern: '{0}', DispatchOnChange: true }}
                - RegexCheckerStringVariable: {{ target: asset:Code, regexPattern: '{0}', DispatchOnChange: true }}
        )",
                             pattern));
        app.Step();
        const auto checkers = app.Find("Form")->GetComponents<RegexChecker>();
        // The spies come after the step, so what the checkers do at their start is not counted.
        // One follows the success of the field's checker and the other the failure of the
        // variable's, which covers both events with two spies.
        Spy typedWell(checkers[0]->OnCheckSuccess), setBadly(checkers[1]->OnCheckFail);
        app.Get<InputField>("Form")->SetText(text);
        app.GetAsset<StringVariable>("Code")->SetValue(text);
        EXPECT_EQ(typedWell.Count(), matches) << text;
        EXPECT_EQ(setBadly.Count(), !matches) << text;
    }
    // Only the broken pattern logs errors, one for each of the two checkers.
    EXPECT_EQ(app.Messages(LogLevel::Error).size(), 2);
    // Five scenes have listened to this asset, and the one listener left belongs to the last of
    // them.
    EXPECT_EQ(app.GetAsset<StringVariable>("Code")->OnValueChanged.ListenerCount(), 1);
}

TEST_F(SensorsTest, AWatcherSeesOnlyWhatLastsUntilTheFrame) {
    app.Load("- { name: Room, children: [name: Lamp] }\n- { name: Eye, components: [ActivationWatcher: { "
             "objectToWatch: //Lamp }] }");
    Spy active(app.Get<ActivationWatcher>("Eye")->onActive), inactive(app.Get<ActivationWatcher>("Eye")->onInactive);
    app.Step();
    // Off and on again within one frame leaves the state as the watcher last saw it, so neither
    // event is raised.
    app.Find("Lamp")->SetActive(false);
    app.Find("Lamp")->SetActive(true);
    app.Step();
    // Lamp itself stays switched on here; it is inactive because its parent is. That gives the
    // single inactive event, and destroying the already inactive object adds none.
    app.Find("Room")->SetActive(false);
    app.Step(2);
    Destroy(app.Find("Room"));
    app.Step(2);
    EXPECT_EQ(std::pair(active.Count(), inactive.Count()), std::pair(1, 1));
}

TEST_F(SensorsTest, TagsAreSharedByName) {
    using Tags = ScriptableVariableTag::Tags;
    app.AddAssets("Mine/Key: IntVariable\nTheirs/Key: BoolVariable");
    app.Load(
        "- { name: Door, components: [ScriptableVariableTag: { variables: [null, asset:Theirs/Key] }] }\n- name: Wall");
    // The two Key assets differ in folder and type and share only their name. The null in this
    // second list must not match the null on Door.
    const Tags key{app.GetAsset<ScriptableVariable>("Mine/Key")},
        other{nullptr, app.GetAsset<ScriptableVariable>("Count")};
    EXPECT_TRUE(ScriptableVariableTag::CanInteract(key, At("Door")));
    EXPECT_FALSE(ScriptableVariableTag::CanInteract(other, At("Door")));
    EXPECT_FALSE(ScriptableVariableTag::CanInteract(key, At("Wall")));
    EXPECT_FALSE(ScriptableVariableTag::CanInteract(Tags(), At("Door")));
    // No list at all means no restriction, even for an object without tags, whereas the empty list
    // above lets nothing through.
    EXPECT_TRUE(ScriptableVariableTag::CanInteract(std::nullopt, At("Wall")));
}

} // namespace
} // namespace Zelvo::Testing
