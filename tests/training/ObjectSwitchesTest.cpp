/*
 * Checks components that remove, activate or relayer objects, and a group that keeps one of its
 * entries active. Build places the components under test on Thing beside three inactive objects,
 * and Active spells out which of these are switched on, so a whole sequence of states can be
 * compared as text. The group's state is driven through an asset, which outlives the scenes loaded
 * around it.
 */
#include "training/TrainingTest.h"
#include "training/objects/BuildKindRemovers.h"
#include "training/objects/ExclusiveGroup.h"
#include "training/objects/SceneObjectActivator.h"
#include "training/objects/SceneObjectLayerChanger.h"
#include "training/timers/SimpleTimers.h"

namespace Zelvo::Testing {
namespace {

using namespace Utils::SceneObjects;
using namespace ZelvoXRLibrarySubmodule::Utils::SceneObjects;
using Utils::Timers::GenericTimer;

class ObjectSwitchesTest : public TrainingTest {
protected:
    /// The components sit on "Thing", beside the inactive objects A, B and C.
    void Build(std::string_view components) {
        // Doubled braces are literal to fmt; the braces inside components are inserted as they are
        // and must not be doubled.
        app.Load(fmt::format("- {{ name: Thing, components: [{}] }}\n", components) +
                 "- { name: A, active: false }\n- { name: B, active: false }\n- { name: C, active: false }");
    }

    std::string Active() const {
        std::string names;
        for (const char* name : {"A", "B", "C"}) names += app.Find(name)->IsActiveSelf() ? name : "";
        return names;
    }
};

TEST_F(ObjectSwitchesTest, ASceneKeepsOnlyWhatBelongsToItsKindOfBuild) {
    const std::vector<std::string> kinds{"Android", "PicoAndroid", "QuestAndroid", "Windows",
                                         "Editor",  "EditTime",    "Development"};
    std::string scene;
    for (const std::string& kind : kinds) {
        // Each kind gets an object that is removed as a whole, and a second one that loses just
        // the listed components. The null in the list must be tolerated.
        scene += fmt::format("- {{ name: {0}, components: [{0}OnlyObject, GenericTimer], children: [name: Part] }}\n"
                             "- {{ name: {0}Timer, components: [{0}OnlyComponent: {{ components: [null, "
                             "'.:GenericTimer'] }}, GenericTimer] }}\n",
                             kind);
    }
    const std::tuple<Platform, HeadsetFamily, bool, std::vector<std::string>> cases[] = {
        {Platform::Android, HeadsetFamily::Pico, false, {"Android", "PicoAndroid"}},
        {Platform::Android, HeadsetFamily::Quest, false, {"Android", "QuestAndroid"}},
        {Platform::Windows, HeadsetFamily::Pico, true, {"Windows", "Editor", "Development"}},
    };
    for (const auto& [platform, family, isAtADesk, kept] : cases) {
        app.Restart([=](Settings& settings) {
            settings.platform = platform;
            settings.headsetFamily = family;
            settings.isEditor = settings.isDevelopment = isAtADesk;
        });
        app.Load(scene);
        for (const std::string& kind : kinds) {
            const bool isKept = std::ranges::count(kept, kind) > 0;
            EXPECT_EQ(static_cast<bool>(SceneObject::Find(kind)), isKept) << kind;
            // A kept object has its remover, its timer and one component that stays in either
            // case. Otherwise the remover goes together with the timer. This is checked before a
            // frame runs, so removal must be done by the end of loading.
            EXPECT_EQ(app.Find(kind + "Timer")->Components().size(), isKept ? 3 : 1) << kind;
        }
        app.Step();
    }
}

TEST_F(ObjectSwitchesTest, ARemoverWithAnEmptyListGoesAndOneWithoutAListStays) {
    // An omitted list is not the same as an empty one: the empty list counts as finished work and
    // the remover goes, while the remover without a list remains.
    Build("EditTimeOnlyComponent: { components: [] }, WindowsOnlyComponent");
    EXPECT_FALSE(app.Find("Thing")->GetComponent<Utils::Builds::EditTimeOnlyComponent>());
    EXPECT_TRUE(app.Find("Thing")->GetComponent<Utils::Builds::WindowsOnlyComponent>());
}

TEST_F(ObjectSwitchesTest, ARandomFewAreDifferentOnesAndNeverMoreThanThereAre) {
    Build("SceneObjectActivator: { _sceneObjects: [/A, /B, /C] }");
    const auto activator = app.Get<SceneObjectActivator>("Thing");
    // Asking for two of three is repeated because picks that could coincide would do so in one
    // round out of three on average. Negative requests count as 0, and 9 is cut to the 3 there
    // are.
    for (const auto& [asked, activated] : {std::pair{2, 2}, {2, 2}, {2, 2}, {-1, 0}, {9, 3}}) {
        // Switches off what the last round activated, or the counts would add up.
        activator->ActivateAll(false);
        activator->ActivateRandom(asked);
        EXPECT_EQ(Active().size(), activated);
    }
}

TEST_F(ObjectSwitchesTest, AGroupStepsThroughItsEntriesAndWrapsOnlyWhenItLoops) {
    app.AddAssets("Group: ExclusiveGroupAsset");
    const auto group = app.GetAsset<ExclusiveGroupAsset>("Group");
    // No component has joined the group yet, so this step must do nothing.
    group->Next();
    // Both sequences begin with B, the entry at defaultIndex 1. Without looping, a step past an
    // end selects the same entry again.
    for (const auto& [loop, expected] : {std::pair{true, "B C A C B A C"}, {false, "B C C B A A A"}}) {
        Build(fmt::format(
            "GenericTimer, ExclusiveGroupComponent: {{ groupAsset: asset:Group, defaultIndex: 1, loop: {}, groups: ["
            "{{ sceneObjects: [/A, null] }}, {{ sceneObjects: [/B], components: ['.:GenericTimer'] }}, "
            "{{ sceneObjects: [/C], onSelected: [{{ target: asset:Count, call: ModifyValueBy, with: 1 }}] }}] }}",
            loop));
        std::string seen = Active();
        for (const char step : std::string_view("++----")) {
            step == '+' ? group->Next() : group->Previous();
            seen += " " + Active();
            EXPECT_EQ(app.Get<GenericTimer>("Thing")->IsEnabled(), Active() == "B");
        }
        EXPECT_EQ(seen, expected);
    }
    // C was selected three times while looping and twice without, including the step that stayed
    // on C, which raises onSelected again.
    EXPECT_EQ(Count(), 5);

    group->ActivateByIndex(3);
    EXPECT_THAT(app.Messages(LogLevel::Warning), ElementsAre("ActivateByIndex: index 3 out of range (0..2)"));
    EXPECT_EQ(Active(), "A");
}

TEST_F(ObjectSwitchesTest, LayersComeBackForThoseThatWereThereAndStillAre) {
    app.Load(R"(
        - name: Tool
          layer: 1
          components: [SceneObjectLayerChanger: { targetObject: ., newLayer: [31] }]
          children: [{ name: Grip, layer: 2, active: false, children: [{ name: Screw, layer: 3 }] }, { name: Bit, layer: 4 }]
        - { name: Spare, layer: 5, components: [SceneObjectLayerChanger: { targetObject: . }] }
    )");
    const auto layers = [&] {
        std::vector<int> numbers;
        for (const char* name : {"Tool", "Grip", "Screw", "Bit", "Spare"}) numbers.push_back(app.Find(name)->Layer());
        return numbers;
    };
    const auto changer = app.Get<SceneObjectLayerChanger>("Tool");
    changer->ChangeToPreviousLayer();
    changer->ChangeToNewLayer();
    // The second call must be refused; otherwise 31 would be stored as the layer to return to.
    changer->ChangeToNewLayer();
    app.Get<SceneObjectLayerChanger>("Spare")->ChangeToNewLayer();
    EXPECT_THAT(layers(), ElementsAre(31, 31, 31, 31, 5));
    EXPECT_THAT(app.Messages(),
                ElementsAre(HasSubstr("No hay capas"), HasSubstr("Ya se cambiaron"), HasSubstr("not set")));

    // Bit leaves the tree and keeps 31, while Spare joins it and keeps 5: just objects both
    // changed earlier and still below Tool get their layers back.
    At("Bit").SetParent(nullptr);
    At("Spare").SetParent(At("Tool"));
    changer->ChangeToPreviousLayer();
    EXPECT_THAT(layers(), ElementsAre(1, 2, 3, 31, 5));
}

} // namespace
} // namespace Zelvo::Testing
