/*
 * Follows scene changes through ScenePoints and checks which events come, in what order and for
 * which scene. The fixture starts in scene A, keeps the ScenePoints object across loads and writes
 * its events into one string, which Story returns and empties after eight frames. A replacing load
 * halts after "started" until FadedOut is raised, which EndFade does in place of a real fade.
 * Adding and unloading scenes goes on without it.
 */
#include "services/RegisterTypes.h"
#include "services/scenes/SceneLoad.h"
#include "services/scenes/ScenePoints.h"
#include "support/Testing.h"

namespace Zelvo::Testing {
namespace {

using namespace Utils::Scenes;
using Utils::ScriptableEvents::ScriptableEvent;

class SceneChanges : public testing::Test {
protected:
    SceneChanges() {
        app.AddAssets("FadeOut: ScriptableEvent\nFadedOut: ScriptableEvent");
        for (const char* name : {"A", "B", "C"}) {
            app.AddScene(name, R"(
                - name: Control
                  components:
                    - ScriptableEventListener: { scriptableEvents: [asset:FadedOut], unlimitedOutcome: true }
                    - SceneControl: { fadeToBlackRequest: asset:FadeOut, fadeToBlackCompletedListener: . }
            )");
        }
        // Scene A is started and stepped before the events are followed, so its own loading does
        // not appear in the first story.
        App().Start("A");
        app.Step();
        points = SceneObject::Create("Points")->AddComponent<ScenePoints>();
        // Without this the object would go with scene A at the first replacing load, and its
        // events with it.
        points->Owner().KeepAcrossLoads();
        Follow(points->OnSceneStartedLoading, "started");
        Follow(points->OnExitingScene, "exiting");
        Follow(points->OnScenePrepared, "prepared");
        Follow(points->OnSceneAdded, "added");
        Follow(points->OnSceneUnloaded, "unloaded");
    }

    // The label is taken and captured by value, because the callback runs long after this call has
    // returned.
    void Follow(ScenePointEvent& event, std::string what) {
        spies.emplace_back(event, [this, what](std::string scene) { heard += what + " " + scene + ", "; });
    }

    /// What happens within the next frames.
    std::string Story() {
        app.Step(8);
        return std::exchange(heard, {});
    }

    void EndFade() { app.GetAsset<ScriptableEvent>("FadedOut")->Raise(nullptr); }

    TestApp app{{Services::RegisterTypes}};
    Ref<ScenePoints> points;
    std::string heard;
    // A deque does not move its elements when it grows at the end, so spies that are already
    // listening stay where they are.
    std::deque<Spy<std::string>> spies;
};

TEST_F(SceneChanges, ALoadWaitsForTheFadeAndRefusesASecond) {
    const Spy progress(points->OnLoadProgressUpdated);
    points->LoadSceneAsync("B");
    points->LoadSceneAsync("B");
    // Eight frames pass without "exiting": the load is held by the fade. The second request is
    // turned down with a log entry and does not queue.
    EXPECT_EQ(Story(), "started B, ");
    EXPECT_EQ(app.Logged("Can't load because a scene is already loading"), 1);

    EndFade();
    EXPECT_EQ(Story(), "exiting A, prepared B, ");
    // The reported values end at 0.9 and not at 1, so a progress display cannot wait for 1.
    EXPECT_THAT(progress.Values(), ElementsAre(0, 0, 0.45f, 0.9f));

    points->ReloadScene();
    // The fade ends here before a frame has passed since the request, and the reload must still
    // notice it.
    EndFade();
    EXPECT_EQ(Story(), "started B, exiting B, prepared B, ");
}

TEST_F(SceneChanges, AnAddedSceneBecomesActiveAndLosesItsOwnControl) {
    points->AddScene("C");
    // Scene A stays loaded, so no "exiting" is told and no fade has to end.
    EXPECT_EQ(Story(), "started C, prepared C, added C, ");
    EXPECT_EQ(App().Scenes().Active().Name(), "C");
    // Scene C brings a SceneControl of its own. Only one is left after the addition, so a single
    // one answers the scene events.
    EXPECT_EQ(FindComponents<SceneControl>().size(), 1U);

    // The refused request leaves nothing pending, and the unload right after it goes through.
    points->AddSceneAsync("C");
    points->UnloadScene("C");
    EXPECT_EQ(Story(), "exiting C, unloaded C, ");
    EXPECT_EQ(app.Logged("Can't load because this scene is already loaded: C"), 1);
}

TEST_F(SceneChanges, AnUnknownOrDamagedSceneDoesNotBlockLaterLoads) {
    app.AddScene("Damaged", "[{ components: [Nonsense] }]");
    points->LoadScene("Nowhere");
    points->AddSceneAsync("Damaged");
    // The unknown name fails before anything is announced, while the damaged scene is found out
    // only after "started". Each logs one error.
    EXPECT_EQ(Story(), "started Damaged, ");
    EXPECT_EQ(app.Messages(LogLevel::Error).size(), 2U);

    // The scene left here is A, which shows that neither failure changed the active scene or left
    // a load marked as running.
    points->LoadScene("B");
    EndFade();
    EXPECT_EQ(Story(), "started B, exiting A, prepared B, ");
}

TEST_F(SceneChanges, SceneLoadAddsAndRestoresAroundOneKeptInstance) {
    app.AddScene("Extra", "[]");
    app.Load(R"(
        - { name: Loader, components: [{ SceneLoad: { sceneToLoadAdditive: Extra, sceneToLoadToRestore: Test } }] }
        - { name: Kept, components: [PersistAcrossScenesInstance] }
    )");
    const auto loader = app.Get<Utils::SceneLoad>("Loader");
    const auto kept = app.Find("Kept");
    const Spy loaded(loader->_onAdditiveSceneLoaded);

    loader->LoadSceneAdditive();
    app.Step(5);
    EXPECT_EQ(loaded.Count(), 1);
    EXPECT_EQ(App().Scenes().Active().Name(), "Extra");

    loader->LoadSceneToRestore();
    app.Step(2);
    EXPECT_EQ(App().Scenes().Active().Roots().size(), 1U);
    // The reference to Kept still holds after the restoring load, while the one to Loader is empty
    // because Loader went with its scene. The active scene has a single root, so the first Kept is
    // not counted among its objects.
    EXPECT_TRUE(kept && !loader);
}

} // namespace
} // namespace Zelvo::Testing
