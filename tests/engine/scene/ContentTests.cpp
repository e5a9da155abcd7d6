/*
 * Loads scenes, templates and assets from YAML and checks both what gets built and how bad content
 * is refused. Tests write files through TestApp, restart the application where settings or the set
 * of files must be read anew, and then start or load a scene. Probes and switches write to the
 * shared Journal, and Journal::Take empties it, so a check covers just what happened since the
 * last one. A refused load must name its place and leave the earlier world as it was. The closing
 * tests cover deep copies, access to members by name, and JSON.
 */
#include "Probes.h"
#include "engine/scene/objects/World.h"
#include "support/HeapPeak.h"

#include <filesystem>

namespace Zelvo::Testing {
namespace {

using Content = EngineTest;

// A parameter can stand for a whole value, as $grace does, or be set into a string, as ${door} is.
// As an entry of a list, $onAlarm is replaced by the entries it holds: a list of two calls adds
// two, and the default null adds none.
constexpr auto AlarmTemplate = R"(
    parameters: { grace: 5, door: Door, onAlarm: null }
    components:
      - DoorAlarm:
          _isOpen: "asset:${door}"
          _graceSeconds: $grace
          OnAlarm: [{ target: //Siren, call: Probe.Say, with: / }, $onAlarm]
    children:
      - { name: Siren, components: [Probe] }
)";

TEST_F(Content, AnAlarmWorksFromASceneAndInACopyOfItsTemplate) {
    app.AddAssets("Door: Switch");
    app.AddTemplate("Alarm", AlarmTemplate);
    app.Load(R"(
        - name: Hall
          children:
            - { name: Siren, components: [Probe] }
            - name: Fitted
              template: Alarm
              with: { grace: 1, onAlarm: [{ target: ../Siren, call: Probe.Say, with: . }, { target: //Siren, call: Probe.Say }] }
              components: [{ DoorAlarm: { _graceSeconds: 2 } }]
    )");
    // The copy keeps the default grace of 5 seconds. A Probe must be found on it although the
    // template's root lists only DoorAlarm.
    const auto copy = Instantiate(App().Assets().LoadTemplate("Alarm")->GetComponent<DoorAlarm>());
    EXPECT_TRUE(copy->IsActiveAndEnabled() && copy->GetComponent<Probe>());
    app.Step();
    // Throws away what was recorded while starting, so the checks below see the alarms alone.
    Journal::Take();

    // Both alarms share this one switch, so they start counting together. Fitted's own component
    // value of 2 wins over the 1 passed to the template: nothing at 1.5 seconds, three calls at 2.
    // The first call is the template's own, whose / means the template's root, here Fitted; the
    // other two come from onAlarm. The copy follows at 1.5 + 0.5 + 3 = 5 seconds with one call.
    app.GetAsset<Switch>("Door")->Set(true);
    app.RunFor(1.5f);
    EXPECT_EQ(Journal::Take(), "");
    app.RunFor(0.5f);
    EXPECT_EQ(Journal::Take(), "Siren says object Fitted, Siren says object Fitted, Siren says nothing");
    app.RunFor(3);
    EXPECT_EQ(Journal::Take(), "Siren says object Alarm(Clone)");
}

TEST_F(Content, ABadFileGivesOneErrorWithItsPlaceAndBuildsNothing) {
    app.AddAssets("Door: Switch\nBent: { Switch: { next: asset:Gone } }");
    app.AddTemplate("Loop", "children:\n  - template: Loop");
    app.AddTemplate("Alarm", AlarmTemplate);
    app.Load("[{ name: Old }]");

    const std::pair<const char*, const char*> cases[] = {
        {"components: [Prob]", "Test.yaml:3: there is no type 'Prob'"},
        {"components: [Switch]", "Test.yaml:3: Switch is not a kind of Component"},
        {"colour: red", "Test.yaml:3: 'colour' is not one of"},
        {"position: [1, 2]", "Test.yaml:3: position: expected a list of 3 numbers"},
        {"layer: Water", "Test.yaml:3: layer: there is no layer 'Water'"},
        {"components: [{ Probe: { speed: 1 } }]", "Test.yaml:3: Probe has no field 'speed'"},
        {"components: [{ Probe: { _speed: fast } }]", "Test.yaml:3: Probe._speed: expected a number"},
        {"components: [{ Probe: { _speed: setting:a.b } }]", "Test.yaml:3: the setting 'a.b' is missing"},
        {"components: [{ Probe: { other: /Nobody } }]", "Test.yaml:3: Probe.other: there is no '/Nobody'"},
        {"components: [{ Probe: { other: asset:Door } }]", "'asset:Door' neither is nor has a Probe"},
        {"components: [{ Probe: { asset: asset:Bent } }]", "test1.yaml:2: Switch.next: there is no 'asset:Gone'"},
        {"components: [{ Probe: { frame: [{ call: Probe.Sing }] } }]", "Probe.frame: Probe has no operation 'Sing'"},
        {"components: [{ Probe: { frame: [{ call: SetActive }] } }]", "SceneObject.SetActive does not take these"},
        {"template: Loop", "Loop.yaml:2: the template"},
        {"template: Alarm\n  with: { grace: soon }", "Test.yaml:4: DoorAlarm._graceSeconds: expected a number"},
        {"template: Alarm\n  with: { grease: 1 }", "Test.yaml:4: the template has no parameter 'grease'"},
        {"components: [{ Probe: ]", "Test.yaml:3: "},
    };
    // The tested text is put on the third line of the scene, hence Test.yaml:3, and a with on the
    // line after it gives 4. When the fault lies in an asset or a template, the place named is in
    // that file. One object afterwards is Old: neither First nor Second was kept.
    for (const auto& [line, expected] : cases) {
        EXPECT_THAT(
            [&] { app.Load(fmt::format("- {{ name: First, components: [Probe] }}\n- name: Second\n  {}", line)); },
            testing::ThrowsMessage<ContentError>(HasSubstr(expected)));
        EXPECT_EQ(App().GetWorld().Objects().size(), 1U) << line;
    }
    // First is valid and comes before the bad object, yet its Probe must not have run at all.
    EXPECT_THAT(Journal::Take(), Not(HasSubstr("First")));
}

// Code may look an asset up by name only in the middle of a drill: what the content declares is read before the first
// scene, and an empty scene is a file that has lost its content.
TEST_F(Content, DamagedAssetsAndEmptyScenesAreRefusedAtLoadWithTheirPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"Door: Switch\nLatch: { Switch: { next: [Door, Door] } }",
         "Damaged.yaml:2: Switch.next: expected a reference"},
        {"Door: Switch\nLatch: { Switch: { next: asset:Gone } }",
         "Damaged.yaml:2: Switch.next: there is no 'asset:Gone'"},
        {"Door: { Switch: { next: asset:Latch } }\nLatch: { Switch: { next: asset:Gone } }",
         "Damaged.yaml:2: Switch.next"},
        {"Latch: Switch", "Test.yaml:1: expected a list of objects"},
    };
    for (const auto& [assets, expected] : cases) {
        app.AddFile("assets/Damaged.yaml", assets);
        app.Restart();
        // The case that expects Test.yaml has valid assets, so its scene is the bad part: a file
        // with nothing but a comment.
        const std::string scene =
            Contains(expected, "Test.yaml") ? "# nothing yet\n" : "[{ name: First, components: [Probe] }]";
        EXPECT_THAT([&] { app.Start(scene); }, testing::ThrowsMessage<ContentError>(HasSubstr(expected)));
        EXPECT_THAT(App().GetWorld().Objects(), IsEmpty()) << expected;
        // Even Door, which is valid by itself in the first two cases, must not stay loaded.
        EXPECT_EQ(App().Assets().LoadedCount(), 0) << expected;
    }
    EXPECT_THAT(Journal::Take(), Not(HasSubstr("First")));

    // A scene that goes wrong later leaves the one before it.
    app.Restart();
    app.Start("[{ name: Old }]");
    EXPECT_THAT([&] { app.Load(""); }, testing::ThrowsMessage<ContentError>(HasSubstr(".yaml:1: expected a list")));
    EXPECT_TRUE(app.Find("Old"));
}

// What has lost its content, or is a folder in the place of its file, is told by its own name when it is first read,
// not as something missing where it is used.
TEST_F(Content, AnEmptyOrStrangeFileIsToldByItsName) {
    const std::string content = app.Folder() / "content";
    const struct {
        const char* file;
        std::string bytes;
        const char* expected;
    } cases[] = {
        {"assets/Doors.yaml", "", "Doors.yaml: the file is empty"},
        {"assets/Doors.yaml", "# all gone\n", "Doors.yaml:1: expected a map of paths to assets"},
        {"assets/Doors.yaml/inside", "Door: Switch", "Doors.yaml: a folder in the place of the file"},
        {"assets/Doors.yaml", std::string("Door: Switch\nLatch: \0\0\0", 23),
         "Doors.yaml:2: the file holds a NUL byte"},
    };
    // The third case makes a folder called Doors.yaml with a file inside it. In the case with NUL
    // bytes the length 23 is given outright, 20 characters and three NULs, because a string made
    // from the literal alone would end at the first NUL.
    for (const auto& damaged : cases) {
        const std::string path = app.AddFile(damaged.file, damaged.bytes);
        app.Restart();
        EXPECT_THAT([&] { app.Start("[{ name: First }]"); },
                    testing::ThrowsMessage<ContentError>(HasSubstr(damaged.expected)));
        // The path is a folder in one case and a file in the others, so both kinds of removal are
        // called before the next case uses the same name.
        Files::DeleteFolder(Path::Join(content, "assets/Doors.yaml"));
        Files::Delete(Path::Join(content, "assets/Doors.yaml"));
    }

    app.AddFile("scenes/Drill.yaml/inside", "[{ name: Old }]");
    app.Restart();
    // Starting succeeds despite the folder in the place of Drill.yaml, since a scene is read only
    // when it is loaded.
    app.Start("[{ name: First }]");
    EXPECT_THAT([&] { App().Scenes().LoadNow("Drill"); },
                testing::ThrowsMessage<ContentError>(HasSubstr("Drill.yaml: a folder in the place of the file")));
    constexpr char withNul[] = "- name: First\n- { name: Second, tag: \"a\0b\" }";
    EXPECT_THAT([&] { app.Load(std::string_view(withNul, sizeof withNul - 1)); },
                testing::ThrowsMessage<ContentError>(HasSubstr("Test.yaml:2: the file holds a NUL byte")));
}

// A clip of three million keys is thirty megabytes of YAML, and would take gigabytes as a tree. A file is read only so
// far: past its bounds it is refused with its name, and where it can be told, the line.
TEST_F(Content, AFileThatHoldsTooMuchIsRefusedBeforeItTakesTheMemory) {
    // A key takes ten bytes. Three million make 30 MB and pass the limit on size, while 1,100,000
    // make 11 MB, which is within it, and so reach the limit on values. With 200 keys the file is
    // a little over 2,000 bytes, enough to pass the small limits set in the last two cases.
    const auto keys = [](int count) {
        std::string text = "- name: Clip\n  tags: [";
        for (int key = 0; key < count; ++key) text += "0.123456, ";
        return text + "]\n";
    };
    const struct {
        std::string yaml;
        Json settings;
        std::string refusal;
    } cases[] = {
        {keys(3'000'000), Json::Object(),
         "Huge.yaml: the file is larger than 16777216 bytes (the setting scenes.largestFileBytes)"},
        {keys(1'100'000), Json::Object(),
         "Huge.yaml:2: the file holds more than 1000000 values (the setting scenes.mostValues)"},
        {keys(200), Json::Object({{"largestFileBytes", 1000}}), "Huge.yaml: the file is larger than 1000 bytes"},
        {keys(200), Json::Object({{"mostValues", 100}}), "Huge.yaml:2: the file holds more than 100 values"},
    };
    for (const auto& [yaml, settings, refusal] : cases) {
        SCOPED_TRACE(refusal);
        app.AddFile("scenes/Huge.yaml", yaml);
        app.Restart([&](Settings& given) { given.values.Set("scenes", settings); });
        app.Start("[{ name: First }]");
        // Measured from here, after the application has started, so the peak is that of the
        // refused load. The bound is 256 MiB.
        const HeapPeak peak;
        EXPECT_THAT([&] { App().Scenes().LoadNow("Huge"); }, testing::ThrowsMessage<ContentError>(HasSubstr(refusal)));
        if (HeapPeak::IsMeasured()) EXPECT_LT(peak.Bytes(), 256 << 20);
        EXPECT_TRUE(app.Find("First"));
    }
    // Huge.yaml still holds the 200 keys of the last case, and the checks below rely on that.
    const std::string path = ContentFile::Locate("scenes", "Huge").value();
    app.Restart([](Settings& given) { given.values.Set("scenes", Json::Object({{"mostValues", 0}})); });
    EXPECT_THAT([&] { ContentFile::Load(path); },
                testing::ThrowsMessage<ContentError>(
                    HasSubstr("the setting scenes.mostValues must be a whole number of at least 1")));
    // The limit equals the count exactly and the file is accepted, so the bound itself is allowed.
    // The comma after the last key adds no value.
    app.Restart([](Settings& given) { given.values.Set("scenes", Json::Object({{"mostValues", 206}})); });
    const ContentFile file = ContentFile::Load(path);
    EXPECT_EQ(file.root.Items().at(0).Find("tags")->Items().size(), 200U)
        << "206 values: a list of one map, two keys, a name, and a list of 200";
}

// Two links to the folder above would make a walk of the folders that follows them go on for ever. The walk goes into
// no linked folder; a linked file is content like any other.
TEST_F(Content, AWalkOfTheContentGoesIntoNoLinkedFolder) {
    const std::string assets = app.Folder() / "content/assets";
    app.AddFile("assets/Sprites/Doors.yaml", "Door: Switch");
    // This file lies outside the assets folder and can be found only through the link made to it
    // below.
    const std::string latch = app.AddFile("elsewhere/Latch.yaml", "Latch: Switch");
    std::filesystem::create_symlink(assets, Path::Join(assets, "Sprites/Up"));
    std::filesystem::create_symlink(assets, Path::Join(assets, "Sprites/Again"));
    // Unlike the two links above, this one leads to a file, so Latch must be found.
    std::filesystem::create_symlink(latch, Path::Join(assets, "Sprites/Latch.yaml"));
    app.Restart();
    app.Start("[{ name: First }]");
    EXPECT_TRUE(app.GetAsset<Switch>("Door"));
    EXPECT_TRUE(app.GetAsset<Switch>("Latch"));
}

// Templates that use each other ten times over grow as fast as the powers of ten. A scene may make only so many
// objects, and one that goes past that is refused where it does.
TEST_F(Content, TemplatesThatMultiplyWithoutEndAreRefused) {
    // A level has one object and ten of the next level below it. Counting up from the last: Level7
    // makes 1, Level6 makes 11, Level5 makes 111, Level4 makes 1,111, and Level0 would make
    // 11,111,111.
    for (int level = 0; level < 8; ++level) {
        std::string children;
        for (int child = 0; child < 10; ++child) children += fmt::format("  - template: Level{}\n", level + 1);
        app.AddTemplate(fmt::format("Level{}", level), level == 7 ? "components: [Probe]" : "children:\n" + children);
    }
    // The pattern accepts any level and line, because where the limit is passed depends on the
    // order in which the templates are expanded.
    const auto refusal = [](const char* most) {
        return testing::ThrowsMessage<ContentError>(testing::MatchesRegex(fmt::format(
            ".*/Level[0-9].yaml:[0-9]+: the templates make more than {} objects \\(the setting scenes.mostObjects\\)",
            most)));
    };
    app.Restart([](Settings& settings) { settings.values.Set("scenes", Json::Object({{"mostObjects", 500}})); });
    app.Start("[{ name: First }]");
    EXPECT_THAT([&] { app.Load("- { name: Top, template: Level4 }"); }, refusal("500"));
    // The limit holds for a template loaded by itself, not just for one used in a scene.
    EXPECT_THAT([&] { App().Assets().LoadTemplate("Level0"); }, refusal("500"));
    EXPECT_TRUE(app.Find("First"));
    EXPECT_EQ(App().GetWorld().Objects().size(), 1U);
    // 111 objects fit under 500. What the two refused attempts had made is not counted against
    // this load, and Top is itself the root of Level5, so it adds none.
    app.Load("- { name: Top, template: Level5 }");
    EXPECT_EQ(App().GetWorld().Objects().size(), 111U);

    // With no value given the default limit of 100000 applies.
    app.Restart([](Settings& settings) { settings.values.Set("scenes", Json::Object()); });
    app.Start("[{ name: First }]");
    EXPECT_THAT([&] { app.Load("- { name: Top, template: Level0 }"); }, refusal("100000"));
}

TEST_F(Content, AssetsAreEnabledAfterWhatTheyReferToAndUnloadedWhenUnused) {
    app.AddAssets(R"(
        Ring/A: { Switch: { next: asset:Ring/B } }
        Ring/B: { name: Bee, Switch: { next: asset:Ring/A } }
        Named: Switch
    )");
    // User is inactive, so its Probe writes nothing and the journal holds the assets' entries
    // alone.
    app.Load("[{ name: User, active: false, components: [{ Probe: { asset: asset:Ring/A } }] }]");
    const auto a = app.Get<Probe>("User")->asset;
    EXPECT_EQ(a->next->next, a);
    EXPECT_EQ(LoadAsset<Switch>("Named"), LoadAsset<Switch>("Named"));
    EXPECT_FALSE(LoadAsset<Switch>("Missing"));
    App().Assets().UnloadUnused();
    // Ring/A refers to Ring/B, so Bee is enabled first, although the two form a ring and B refers
    // back to A. Names come from the last part of the path unless the asset gives its own, as Bee
    // does. Nothing is unloaded while User's Probe holds the ring.
    EXPECT_EQ(Journal::Take(), "Bee enable, A enable, Named enable");

    app.Load("[]");
    // Losing its last user does not unload an asset; that waits for UnloadUnused. Then neither the
    // ring's references to each other nor the local a keep it loaded, and A is disabled before the
    // asset it refers to. No disable is recorded for Named.
    EXPECT_TRUE(a);
    App().Assets().UnloadUnused();
    EXPECT_EQ(Journal::Take(), "A disable, Bee disable");
}

// The gap before 4 leaves numbers such as 9 without a name, which the test below uses.
enum class Mood { Calm, Cross = 4 };

struct Rule {
    static void Describe(Type<Rule>& type) { type.Field("mood", &Rule::mood); }
    // The virtual destructor makes Rule polymorphic, which the dynamic_cast in the test needs, and
    // lets the list hold derived records.
    virtual ~Rule() = default;
    Mood mood = Mood::Calm;
};

struct AimedRule : Rule {
    // Base<Rule> brings in the inherited mood, so an AimedRule can be given both fields in YAML.
    static void Describe(Type<AimedRule>& type) { type.Base<Rule>().Field("at", &AimedRule::at); }
    Ref<Transform> at;
};

struct Rules : Component {
    static void Describe(Type<Rules>& type) { type.Field("list", &Rules::list); }
    std::vector<std::shared_ptr<Rule>> list;
};

TEST_F(Content, RecordsOfDifferentKindsAreCopiedDeeplyAndRemapped) {
    // The types must be known before the scene that names them is loaded.
    App().Types().Add<Rules, AimedRule>();
    app.Load(R"(
        - name: Original
          components:
            - Rules:
                list: [{ mood: 9 }, { AimedRule: { mood: cross, at: Inner } }, { AimedRule: { at: /Outer } }]
          children: [{ name: Inner }]
        - name: Outer
    )");
    const auto original = app.Get<Rules>("Original");
    const auto copy = Instantiate(original);

    // Different pointers show that the records themselves were copied, not shared. A number
    // without a name survives as 9, and cross is matched to Cross without regard to case.
    EXPECT_NE(copy->list.at(0), original->list.at(0));
    EXPECT_EQ(EnumName(copy->list.at(0)->mood), "9");
    EXPECT_EQ(EnumName(copy->list.at(1)->mood), "Cross");
    // A reference to something inside the copied tree moves to the copy's own Inner, while Outer
    // lies outside and stays the same object. The cast to a reference throws if a copy has lost
    // its derived kind.
    EXPECT_EQ(dynamic_cast<AimedRule&>(*copy->list.at(1)).at, copy->GetTransform().Find("Inner"));
    EXPECT_EQ(dynamic_cast<AimedRule&>(*copy->list.at(2)).at, app.Get<Transform>("Outer"));
}

TEST_F(Content, MembersAreReachedByNameWithTheirExactTypes) {
    const auto probe = Make<Probe>("A");
    const auto speed = FindMember(*probe, "_speed").value();

    EXPECT_TRUE(speed.Set(ValueView::Of(2.5f)));
    // An int is not converted to the field's float: Set reports false and the value stays 2.5.
    // Reading as the wrong type gives a null pointer in the same way.
    EXPECT_FALSE(speed.Set(ValueView::Of(3)));
    EXPECT_EQ(*speed.Get().As<float>(), 2.5f);
    EXPECT_EQ(speed.Get().As<int>(), nullptr);
    // References are less strict: one typed as Object is accepted because it refers to a Probe.
    EXPECT_TRUE(FindMember(*probe, "other")->Set(ValueView::Of(Ref<Object>(probe))));
    EXPECT_EQ(probe->other, probe);
    EXPECT_FALSE(FindMember(probe->GetTransform(), "ChildCount")->IsWritable());
    // Names are matched with their case here, unlike the keys of JSON below.
    EXPECT_FALSE(FindMember(*probe, "_Speed"));
}

struct Entry {
    // The order of these calls is the order in which the keys are written, whatever order they
    // were read in.
    static void Describe(Type<Entry>& type) {
        type.Field("Id", &Entry::id)
            .Field("Note", &Entry::note)
            .Field("Scores", &Entry::scores)
            .Field("At", &Entry::at);
    }
    std::string id;
    OptionalText note;
    OrderedMap<std::string, float> scores;
    DateTime at;
};

TEST_F(Content, JsonIsReadLenientlyAndWrittenInDeclaredOrder) {
    // ID is matched to Id without regard to case, the unknown extra is passed over, and the number
    // 1.10 becomes text with its last zero kept.
    const auto entry = ParseJson<Entry>(R"({"scores": {"z": 75, "a": 0.1}, "extra": [1], "ID": 1.10})");

    // Fields that were not given are still written, as null or the earliest date. Scores keeps z
    // before a as it was read, and the float 0.1 is written in its short form.
    EXPECT_EQ(ToJson(entry).Dump(),
              R"({"Id":"1.10","Note":null,"Scores":{"z":75.0,"a":0.1},"At":"0001-01-01T00:00:00"})");
    // Leniency ends at the kind of value: 42 cannot stand for an Entry, and one bad element
    // refuses the whole list.
    EXPECT_THROW(ParseJson<std::vector<Entry>>("[{}, 42]"), JsonError);
    EXPECT_EQ(ParseJson<std::shared_ptr<Entry>>("null"), nullptr);
}

} // namespace
} // namespace Zelvo::Testing
