/*
 * Tests the order and the number of a component's hooks, from creation through the stages of a
 * frame to the end of a scene or of the application, and along the way transforms and lookups by
 * path. Scenes are described as text and loaded into the fixture's app; Probe notes its hooks in
 * the Journal under its object's name, and Step runs the frames in which starts and deferred
 * destructions take place. The later tests end the application with Restart or Close to show what
 * its data folder carries from one run to the next.
 */
#include "Probes.h"
#include "base/files/FileFaults.h"
#include "base/files/FileLock.h"
#include "support/HeapPeak.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace Zelvo::Testing {
namespace {

using LifeCycle = EngineTest;

TEST_F(LifeCycle, HooksFollowTheThreeFlags) {
    // The flags are whether the component is enabled, whether its object is active and whether the
    // parents are. B is created though disabled, because its object is active; C is inactive and
    // not even created. The second frame starts nothing again.
    app.Load(R"(
        - name: A
          components: [Probe]
          children:
            - { name: B, components: [{ Probe: { enabled: false } }] }
            - { name: C, active: false, components: [Probe] }
    )");
    app.Step(2);
    EXPECT_EQ(Journal::Take(), "A create, B create, A enable, A start");

    // B is enabled and disabled again before a frame runs, so it is not started yet. Setting C
    // active brings no hook while its parent A is inactive.
    app.Get<Probe>("B")->SetEnabled(true);
    app.Find("A")->SetActive(false);
    app.Find("C")->SetActive(true);
    EXPECT_EQ(Journal::Take(), "B enable, A disable, B disable");

    // The creation that C still lacks comes before any enabling, and A, which has started once,
    // does not start again.
    app.Find("A")->SetActive(true);
    app.Step();
    EXPECT_EQ(Journal::Take(), "C create, A enable, B enable, C enable, B start, C start");

    const Ref<Probe> c = app.Get<Probe>("C");
    // Destroy waits for the next step, so the reference still holds here. Then the whole tree is
    // disabled before its first object is destroyed, and the reference equals null and throws when
    // used.
    Destroy(app.Find("A"));
    EXPECT_TRUE(c);
    app.Step();
    EXPECT_EQ(Journal::Take(), "A disable, B disable, C disable, A destroy, B destroy, C destroy");
    EXPECT_EQ(c, nullptr);
    EXPECT_THROW(c->Say(), MissingReference);
}

TEST_F(LifeCycle, AnObjectMayDestroyItselfInItsOwnHooks) {
    app.Load(R"(
        - { name: Born, components: [{ Probe: { created: [{ call: Probe.Vanish }, { call: Probe.Say }] } }] }
        - { name: Busy, components: [{ Probe: { frame: [{ call: Probe.Vanish }], disabled: [{ call: Probe.Vanish }] } }] }
    )");
    // Vanish takes effect within the hook that calls it. Born never gets to the Say wired after it
    // and is never enabled; Busy is told to vanish again by its own disabling, yet is disabled and
    // destroyed once.
    app.Step(2);

    EXPECT_EQ(Journal::Take(),
              "Born create, Born destroy, Busy create, Busy enable, Busy start, Busy disable, Busy destroy");
    EXPECT_THAT(FindComponents<Component>(Include::Inactive), IsEmpty());
}

TEST_F(LifeCycle, ATeardownStartedByAHookOfAnotherEndsEachObjectOnce) {
    app.Load(R"(
        - name: A
          components: [{ Probe: { disabled: [{ target: /B, call: Probe.Vanish }] } }]
          children: [{ name: A1, components: [Probe] }]
        - name: B
          components: [Probe]
          children: [{ name: B1, components: [Probe] }]
    )");
    app.Step();
    Journal::Take();

    // The disabling of A destroys B and its child, and that inner teardown runs to its end before
    // the outer one goes on to A1.
    Destroy(app.Find("A"));
    app.Step();

    EXPECT_EQ(Journal::Take(),
              "A disable, B disable, B1 disable, B destroy, B1 destroy, A1 disable, A destroy, A1 destroy");
    EXPECT_THAT(FindComponents<Component>(Include::Inactive), IsEmpty());
}

TEST_F(LifeCycle, AThrowingHookIsLoggedAndTheFrameGoesOn) {
    app.Load(R"(
        - { name: Bad, components: [{ Probe: { frame: [{ call: Probe.Throw }] } }] }
        - { name: Good, components: [{ Probe: { frame: [{ call: Probe.Say }] } }] }
    )");
    // Bad comes first in the scene, so its exception has to be caught for Good to get its frame.
    // The log entry gives the exception's type, its message, and the object with its component.
    app.Step();

    EXPECT_THAT(Journal::Take(), HasSubstr("Good says nothing"));
    EXPECT_THAT(app.TakeExceptions(), ElementsAre("runtime_error: on purpose at Bad (Zelvo.Testing.Probe)"));
}

// Notes the stages of a frame as it passes through them, so that a single step shows their order.
class Stages : public Component {
public:
    void Delayed() { Journal::Note("delayed"); }

protected:
    void OnStart() override {
        Journal::Note("start");
        // A delay of 0 does not mean at once: the call comes in the same frame, after OnFrame and
        // before OnAfterFrame.
        CallAfter(0, &Stages::Delayed);
        StartRoutine(NoteTheEnd());
    }
    // DeltaTime is the fixed step here, not the length of the frame: 0.02 in a frame of 0.04.
    void OnPhysicsStep() override { Journal::Note("physics " + ToText(DeltaTime())); }
    void OnFrame() override { Journal::Note("frame"); }
    void OnAfterFrame() override { Journal::Note("after"); }
    void OnGui() override { Journal::Note("gui"); }

private:
    Routine NoteTheEnd() {
        co_await EndOfFrame();
        Journal::Note("end");
        // Awaited while a frame is ending, this waits for the end of the next one, so a single
        // step notes "end" but not "next end".
        co_await EndOfFrame();
        Journal::Note("next end");
    }
};

// The test makes it after Stages, so that its earlier turn comes from FrameOrder and not from the
// order of making.
class Early : public Component {
public:
    static void Describe(Type<Early>& type) { type.FrameOrder(-1); }
    void OnFrame() override { Journal::Note("early"); }
};

// The console shows a line for each entry, and text from outside begins none of its own.
TEST_F(LifeCycle, TheEchoedLogEscapesWhatWouldBreakItsLines) {
    const std::string console = app.Folder() / "console.txt";
    // Keeps a copy of the descriptor of stderr, to put it back later. Both descriptors are
    // asserted before the switch, because a failed ASSERT leaves the test at once, and after the
    // switch that would leave stderr pointing at the file.
    const int kept = dup(STDERR_FILENO);
    const int file = open(console.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(kept, 0);
    ASSERT_GE(file, 0);
    // Text that is still buffered belongs to the old target, so it goes out before the switch. The
    // flush before switching back does the same for the echoed lines, which belong in the file.
    std::fflush(stderr);
    dup2(file, STDERR_FILENO);
    close(file);
    app.Restart([](Settings& settings) { settings.echoLog = true; });
    Log::Warning("Catalogue name: Lift\r\n[Error] FORGED");
    App().GetLog().Write({LogLevel::Exception, "thrown", "at Name\n[Error] FORGED"});
    std::fflush(stderr);
    dup2(kept, STDERR_FILENO);
    EXPECT_THAT(app.TakeExceptions(), testing::SizeIs(1));
    close(kept);
    const std::vector<std::string> lines = Split(Files::ReadText(console), "\n");
    // In raw strings a backslash stands for itself: the log spells the line breaks out, and the
    // forged entry stays inside the line it came with.
    EXPECT_THAT(lines, testing::IsSupersetOf({R"([Warning] Catalogue name: Lift\r\n[Error] FORGED)",
                                              R"([Exception] thrown at Name\n[Error] FORGED)"}));
    EXPECT_THAT(lines, testing::Each(Not(testing::StartsWith("[Error] FORGED"))));
}

TEST_F(LifeCycle, AFrameRunsItsStagesInOrder) {
    Make<Stages>("Stages");
    Make<Early>("Early");
    // A frame of 0.04 seconds holds two physics steps of 0.02, which run before any OnFrame.
    App().Step(0.04f);

    EXPECT_EQ(Journal::Take(), "start, physics 0.02, physics 0.02, early, frame, delayed, after, gui, end");
    // Early overrides OnFrame alone, the second of the four flags; DoorAlarm overrides none of
    // these hooks.
    EXPECT_EQ(Component::HooksOf<Early>(), (std::array{false, true, false, false}));
    EXPECT_EQ(Component::HooksOf<DoorAlarm>(), (std::array{false, false, false, false}));
}

TEST_F(LifeCycle, ReparentingKeepsTheWorldOrTheLocalPose) {
    app.Load(R"(
        - { name: Cart, position: [10, 0, 0], rotation: [0, 90, 0], scale: [2, 2, 2] }
        - { name: Box, position: [10, 0, -4], children: [{ name: Lid, position: [0, 1, 0] }] }
    )");
    const auto cart = app.Get<Transform>("Cart"), box = app.Get<Transform>("Box"), lid = app.Get<Transform>("Box/Lid");

    // By default the world pose is kept. Box lies 4 from Cart against the z axis; the turn by 90
    // degrees lays Cart's own x axis that way, and its scale of 2 halves the distance, which gives
    // 2, 0, 0. Lid stays where it was in the world, then moves with Cart.
    box->SetParent(cart);
    EXPECT_THAT(box->LocalPosition(), IsNear(Vector3(2, 0, 0)));
    EXPECT_THAT(lid->Position(), IsNear(Vector3(10, 1, -4)));
    cart->SetPosition({0, 0, 0});
    EXPECT_THAT(lid->Position(), IsNear(Vector3(0, 1, -4)));

    // Now the local numbers are kept and become those of the world: the position 2, 0, 0, and the
    // turn of -90 degrees that had made up for Cart's 90, read as 270.
    box->SetParent(nullptr, Keep::LocalPose);
    EXPECT_THAT(box->Position(), IsNear(Vector3(2, 0, 0)));
    EXPECT_THAT(box->EulerAngles(), IsNear(Vector3(0, 270, 0)));
    // Lid is a child of Box, so this would close a circle.
    EXPECT_THROW(box->SetParent(lid), std::invalid_argument);
}

TEST_F(LifeCycle, APathIsFollowedThroughEveryObjectOfEachName) {
    app.Load(R"(
        - { name: Rig }
        - name: Rig
          children:
            - { name: Hand, children: [{ name: Palm }] }
            - { name: Hand, active: false, children: [{ name: Finger, children: [{ name: Tip, tag: Goal }] }] }
            - { name: Hand, children: [{ name: Finger, children: [{ name: Tip, tag: Goal }] }] }
    )");
    // The first Rig has no children, the first Hand no Finger, and the second Hand is inactive. A
    // search that settled for the first object of each name would find nothing; this one has to go
    // on to the third Hand.
    const Ref<SceneObject> tip = SceneObject::Find("Rig/Hand/Finger/Tip");
    ASSERT_TRUE(tip);
    EXPECT_TRUE(tip->IsActiveInScene());

    const Transform& rig = tip->GetTransform().Root();
    EXPECT_EQ(rig.Find("Hand/Finger/Tip", Include::ActiveOnly), &tip->GetTransform());
    // Inactive objects count here, and the inactive Hand comes before the active one, so its Tip
    // is found.
    EXPECT_FALSE(rig.Find("Hand/Finger/Tip")->Owner().IsActiveInScene());
    EXPECT_EQ(rig.Find("Hand/Palm"), &app.Find("Rig/Hand/Palm")->GetTransform());
    EXPECT_FALSE(rig.Find("Hand/Thumb"));

    // A plain name or a tag is looked for at any depth, among active objects, in hierarchy order.
    EXPECT_EQ(SceneObject::Find("Tip"), tip);
    EXPECT_EQ(SceneObject::FindWithTag("Goal"), tip);
    EXPECT_FALSE(SceneObject::FindWithTag("Thumb"));
    EXPECT_FALSE(SceneObject::Find("Thumb"));
}

TEST_F(LifeCycle, ALoadAskedForByTheOldSceneReplacesAllButWhatIsKept) {
    app.AddScene("Next", "[{ name: New, components: [Probe] }]");
    app.Load(R"(
        - { name: Old, components: [{ Probe: { frame: [{ call: Probe.Load, with: Next }] } }] }
        - { name: Kept, components: [Probe] }
    )");
    app.Find("Kept")->KeepAcrossLoads();
    const Spy loaded(App().Scenes().OnSceneLoaded,
                     [](Ref<Scene> s, LoadMode) { Journal::Note(s->Name() + " loaded"); });
    Journal::Take();
    // Old asks for the load from within its own frame. Kept has no note after its start, so it is
    // neither ended nor created anew. New is already enabled when the loaded event is raised, and
    // starts after it.
    app.Step(2);

    EXPECT_EQ(Journal::Take(),
              "Old start, Kept start, Old disable, Old destroy, New create, New enable, Next loaded, New start");
    EXPECT_EQ(App().Scenes().Active().Name(), "Next");
    EXPECT_TRUE(SceneObject::Find("Kept"));
}

TEST_F(LifeCycle, AGradualLoadReportsProgressAndAFailedOneChangesNothing) {
    app.AddScene("Extra", "[{ name: Guest }]");
    // It has a Guest as well, so the search for one after Extra is unloaded also shows that the
    // failed load left none behind.
    app.AddScene("Broken", "[{ name: Guest, components: [Nonsense] }]");
    app.Load("[{ name: Host }]");

    const auto broken = App().Scenes().LoadAsync("Broken");
    EXPECT_THROW(app.Await(broken->Awaitable()), ContentError);

    const auto load = App().Scenes().LoadAsync("Extra", LoadMode::Additive);
    std::vector<float> progress;
    // The comma operator records the progress before asking whether the load is done, so the final
    // 1 is in the list too.
    ASSERT_TRUE(app.RunUntil([&] { return progress.push_back(load->Progress()), load->IsDone(); }));
    EXPECT_THAT(progress, ElementsAre(0, 0.45f, 0.9f, 1));
    EXPECT_TRUE(SceneObject::Find("Guest"));

    App().Scenes().Unload(App().Scenes().Find("Extra"));
    app.Step();
    EXPECT_FALSE(SceneObject::Find("Guest"));
    EXPECT_TRUE(SceneObject::Find("Host"));
}

TEST_F(LifeCycle, QuittingMayBeRefusedAndSavesThePreferences) {
    Make<Probe>("A");
    App().GetPreferences().SetInt("runs", 1);
    {
        // The refusal lasts as long as the Spy, which ends with the block, so the next request
        // passes.
        const Spy objector(App().OnQuitRequested, [](QuitRequest& request) { request.isRefused = true; });
        EXPECT_FALSE(App().RequestQuit(2));
    }
    EXPECT_TRUE(App().RequestQuit(3));
    // Run returns the code of the accepted request, 3, and not the refused 2. The test never saves
    // the preferences itself, yet they must be on disk once Run has returned.
    EXPECT_EQ(App().Run(), 3);

    EXPECT_EQ(Journal::Take(), "A create, A enable, A start, A quit");
    EXPECT_THAT(Files::ReadText(App().PersistentDataPath() + "/preferences.json"), HasSubstr("runs"));
}

// A write that was killed before its rename leaves its temporary file, which nothing else would ever remove.
TEST_F(LifeCycle, AtTheStartWhatKilledWritesLeftInTheDataFolderIsDeleted) {
    const std::string data = App().PersistentDataPath();
    // These have the form of a temporary file: the name of the target, 12 or 32 hexadecimal
    // digits, then .tmp. Folders below the data folder are swept too.
    const std::vector<std::string> left = {data + "/HubApp.json.0123456789ab.tmp",
                                           data + "/Cache/RarODProducts_7.json.a1b2c3d4e5f6.tmp",
                                           data + "/Production/Sessions.0123456789abcdef0123456789abcdef.tmp"};
    // The first five each miss a part of that form: no digits, too few, letters beyond f, another
    // ending, no .tmp. The last has it, but lies in a folder that the restart below names in
    // serverNamedFolders.
    const std::vector<std::string> kept = {
        data + "/notes.tmp", data + "/HubApp.json.1.tmp", data + "/HubApp.json.0123456789xy.tmp",
        data + "/HubApp.json.0123456789ab.tmp.txt", data + "/Cache/RarODProducts_7.json",
        // where servers name the files, a name says nothing of who wrote it
        data + "/Installers/x.0123456789ab.tmp"};
    for (const std::string& path : left) {
        Files::CreateFolder(Path::Parent(path));
        Files::Replace(path, "{");
    }
    for (const std::string& path : kept) {
        Files::CreateFolder(Path::Parent(path));
        Files::Replace(path, "{");
    }
    app.Restart([](Settings& settings) { settings.serverNamedFolders = {"Installers"}; });
    for (const std::string& path : left) EXPECT_FALSE(Files::Exists(path)) << path;
    for (const std::string& path : kept) EXPECT_TRUE(Files::Exists(path)) << path;
}

// Another run of the program that holds the folder may be in the middle of a write: it is not swept, and the second run
// does not start.
TEST_F(LifeCycle, OneRunOfAProgramAtATimeHasItsDataFolder) {
    const std::string data = App().PersistentDataPath();
    const std::string writing = data + "/HubApp.json.0123456789ab.tmp";
    Files::Replace(writing, "{");
    {
        // Two locks on one file exclude each other even within a process, so the test can play the
        // second run itself.
        const FileLock otherRun(data + "/running.lock");
        ASSERT_FALSE(otherRun.IsHeld()); // this run holds it
    }
    app.Close();
    {
        const FileLock otherRun(data + "/running.lock");
        ASSERT_TRUE(otherRun.IsHeld());
        EXPECT_THAT([&] { app.Restart(); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("is running already on this device")));
        // The refused start has to fail before it sweeps, or the other run would lose the file it
        // is writing.
        EXPECT_TRUE(Files::Exists(writing));
    }
    app.Restart(); // once the other has ended, or was killed
    EXPECT_FALSE(Files::Exists(writing));
}

TEST_F(LifeCycle, TwoApplicationsInARowShareNothing) {
    app.AddAssets("Door: Switch");
    const auto door = app.GetAsset<Switch>("Door");
    // Changes the state of an asset, an object and the clock, none of which may reach the next
    // application: Door must be off again and the time scale 1.
    door->Set(true);
    const auto probe = Make<Probe>("A");
    App().GetClock().SetTimeScale(0);

    app.Restart();

    EXPECT_FALSE(door || probe);
    EXPECT_EQ(Journal::Take(), "");
    EXPECT_FALSE(app.GetAsset<Switch>("Door")->isOn);
    EXPECT_EQ(App().GetClock().TimeScale(), 1);
}

TEST_F(LifeCycle, PreferencesThatAreDamagedOrUnreadableAreNeverOverwritten) {
    const std::string folder = App().PersistentDataPath(), path = folder + "/preferences.json";
    // JSON that breaks off inside a text, as a file that was written only in part would.
    Files::Replace(path, "{\"name\": \"An");
    app.Restart();
    App().GetPreferences().SetText("name", "Bo");
    app.Close();
    // The damaged file is moved, not dropped: its bytes are found under the new name, and Bo is
    // saved to a fresh file in its place.
    const auto aside = Files::List(folder, "preferences.json.corrupt-*");
    ASSERT_EQ(aside.size(), 1U);
    EXPECT_EQ(Files::ReadText(aside[0]), "{\"name\": \"An");
    EXPECT_EQ(app.Logged(fmt::format("{} is damaged", path)), 1);
    EXPECT_EQ(app.Logged(fmt::format("It has been set aside as {}", aside[0])), 1);
    {
        // Every read now fails with EIO, though the file on disk is whole. The application starts
        // all the same, but must not save over what it could not read: if it did, the last restart
        // would find "other" and no Bo.
        const FileFaults faults(
            [&](FileOperation op, const std::string&) { return op == FileOperation::Read ? EIO : 0; });
        app.Restart();
    }
    App().GetPreferences().SetText("other", "x");
    app.Restart();
    EXPECT_EQ(App().GetPreferences().GetText("name"), "Bo");
}

TEST_F(LifeCycle, PreferencesTooLargeToBeSettingsAreSetAsideUnread) {
    const std::string folder = App().PersistentDataPath(), path = folder + "/preferences.json";
    // Closed first, so that the running application cannot save its own preferences over the file
    // made here.
    app.Close();
    Files::Replace(path, "");
    // 2 shifted by 30 is 2,147,483,648 bytes, one more than a 32-bit int can hold, hence the wider
    // type.
    std::filesystem::resize_file(path, std::uintmax_t{2} << 30); // sparse: it takes no room, only time and memory
    {
        const HeapPeak heap;
        app.Restart();
        EXPECT_EQ(App().GetPreferences().GetText("name"), "");
        // The limit is 64 MiB against a file of 2 GiB, so the size has to be checked before the
        // content is read.
        if (HeapPeak::IsMeasured()) EXPECT_LT(heap.Bytes(), 64 << 20);
    }
    EXPECT_EQ(app.Logged(fmt::format("{} is damaged (Could not read '{}': it is larger than", path, path)), 1);
    App().GetPreferences().SetText("name", "Bo");
    app.Restart();
    EXPECT_EQ(App().GetPreferences().GetText("name"), "Bo");
    // Still the one file from the first start: the preferences saved since then were read and not
    // set aside.
    EXPECT_EQ(Files::List(folder, "preferences.json.corrupt-*").size(), 1U);
}

} // namespace
} // namespace Zelvo::Testing
