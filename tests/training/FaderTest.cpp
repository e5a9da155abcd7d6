/*
 * Tests the black veil before the player's view, from the fade requests down to the alpha of an
 * image. The fixture wires a whole loop out of assets: a scene load raises Darken, a listener
 * turns that into FadeToBlack, and the end of the fade raises Dark, for which the scene load
 * waits. The veil starts out black, so tests that need a free view clear it first.
 */
#include "engine/ui/drawing/Image.h"
#include "services/scenes/SceneControl.h"
#include "training/TrainingTest.h"
#include "training/fader/FadeMenuLockManager.h"
#include "training/fader/PlayerViewFaderActions.h"

namespace Zelvo::Testing {
namespace {

using namespace Utils::Fader;

class FaderTest : public TrainingTest {
protected:
    FaderTest() {
        app.AddAssets(
            "View: SceneObjectRuntimeSet\nMenu: BoolVariable\nDarken: ScriptableEvent\nDark: ScriptableEvent");
        app.AddTemplate("Fader", R"(
            components:
              - StaticRoutineHost
              - FadeMenuLockManager: { _onSupervisorMenuActiveRequestCommand: asset:Menu }
              - PlayerViewFaderActions:
                  _subscribedSceneObjectSet: asset:View
                  _raiseEndEventsEvenIfFadeIsDone: true
                  onFadeToBlackEnd: [{ target: asset:Dark, call: Raise, with: . }]
              - ScriptableEventListener:
                  scriptableEvents: [asset:Darken]
                  eventsOutcome: [{ call: PlayerViewFaderActions.FadeToBlack, with: 0 }]
            children:
              - name: Veil
                components:
                  - Canvas
                  - Image: { color: "#000000" }
                  - ImageColorChanger
                  - FaderSubscriptor: { _subscribedSceneObjectSet: asset:View }
              - name: Scenes
                components:
                  - ScriptableEventListener: { scriptableEvents: [asset:Dark] }
                  - SceneControl: { fadeToBlackRequest: asset:Darken, fadeToBlackCompletedListener: . }
        )");
        app.Load("- { name: Fader, template: Fader }");
    }

    PlayerViewFaderActions& Fader() const { return *app.Get<PlayerViewFaderActions>("Fader"); }
    float Alpha() const { return app.Get<Image>("Veil")->GetColor().a; }
    bool IsMenuLocked() const { return app.GetAsset<BoolVariable>("Menu")->Locked(); }
    // A fade to clear takes two seconds, so this returns with the veil gone, unless the fade was
    // refused or skipped.
    void Clear() {
        Fader().FadeToClear(0);
        app.RunFor(2);
    }
};

TEST_F(FaderTest, ASceneLoadWaitsForBlackAndTheMenuForTheNextClear) {
    app.AddScene("Next", "- { name: Fader, template: Fader }\n- name: Workshop");
    Fader().FadeToClear(0);
    app.RunFor(1);
    // Halfway through its two seconds the fade has hardly begun to show: 1 - 0.5^4 = 0.9375.
    EXPECT_FLOAT_EQ(Alpha(), 0.9375f);
    app.RunFor(1);
    EXPECT_EQ(Alpha(), 0);

    Spy dark(Fader().onFadeToBlackEnd);
    Utils::Scenes::SceneControl::Instance()->LoadAsyncScene("Next");
    EXPECT_TRUE(IsMenuLocked());
    app.Step();
    EXPECT_FLOAT_EQ(Alpha(), 0.5f);
    ASSERT_TRUE(app.RunUntil([] { return static_cast<bool>(SceneObject::Find("Workshop")); }));
    EXPECT_EQ(dark.Count(), 1);
    // The new scene brings a Fader of its own. One listener means that the old scene's has signed
    // off.
    EXPECT_EQ(FadeNotifier::ListenerCount(), 1);

    Fader().FadeToClear(0);
    app.RunFor(1.75f);
    EXPECT_TRUE(IsMenuLocked());
    app.Step();
    EXPECT_FALSE(IsMenuLocked());
}

TEST_F(FaderTest, APriorityProtectsAFadeOnlyInItsOwnDirection) {
    Spy dark(Fader().onFadeToBlackEnd), clear(Fader().onFadeToClearEnd);
    // The veil is black already, yet the end event is due, as the template sets
    // _raiseEndEventsEvenIfFadeIsDone.
    Fader().FadeToBlack(0);
    EXPECT_EQ(app.Logged("[PlayerViewFaderActions] Already faded to black"), 1);
    EXPECT_EQ(dark.Count(), 1);

    Clear();
    Fader().FadeToBlack(5);
    app.Step(2);
    Fader().FadeToBlack(5);
    Fader().UnrestrictedFadeToColor(5);
    app.Step();
    // Black comes within a second along a square root. Three quarter-second steps give sqrt(0.75),
    // so neither request of equal priority has restarted the fade. Priority 6 does restart it, and
    // one step later alpha is sqrt(0.25) = 0.5.
    EXPECT_FLOAT_EQ(Alpha(), std::sqrt(0.75f));
    Fader().FadeToBlack(6);
    app.Step();
    EXPECT_FLOAT_EQ(Alpha(), 0.5f);

    // Priority 0 is enough here, although a fade to black of priority 6 is running. That fade is
    // cut short and adds nothing to the count of dark.
    Clear();
    EXPECT_EQ(Alpha(), 0);
    EXPECT_EQ(dark.Count(), 1);
    EXPECT_EQ(clear.Count(), 2);
    EXPECT_FALSE(IsMenuLocked());
}

TEST_F(FaderTest, OneFadeToClearCanBeSkipped) {
    Spy clear(Fader().onFadeToClearEnd);
    PlayerViewFader::doNotFadeOutNextTime() = true;
    Clear();
    Clear();
    // Both requests at priority 0 leave the veil black. The one end event counted below is the
    // total for all three requests.
    EXPECT_EQ(Alpha(), 1);
    Fader().FadeToClear(1);
    app.RunFor(2);
    EXPECT_EQ(clear.Count(), 1);
}

struct FailingListener : Tracked, IFadeListener {
    explicit FailingListener(std::string text) : message(std::move(text)) {}
    void OnFadeStart() override { throw std::runtime_error(message); }
    void OnFadeEnd() override {}

    std::string message;
};

TEST_F(FaderTest, ListenersAreToldBackwardsWhateverBecomesOfThem) {
    FailingListener first("first"), second("second");
    auto gone = std::make_unique<FailingListener>("gone");
    // "first" is registered twice but told once, and "gone" is destroyed before the notification
    // and passed over. The menu's listener came with the scene, before these, so it is told last
    // and still locks the menu after two failures.
    for (FailingListener* listener : {&first, gone.get(), &second, &first}) FadeNotifier::RegisterListener(listener);
    gone.reset();
    FadeNotifier::NotifyFadeStart();
    EXPECT_THAT(
        app.Messages(LogLevel::Error),
        ElementsAre(HasSubstr("Error al notificar OnFadeStart a FailingListener: second"), HasSubstr(": first")));
    EXPECT_TRUE(IsMenuLocked());
}

TEST_F(FaderTest, AVolumeTintsByDistanceAndClearsOnLeaving) {
    Clear();
    app.Load(R"(
        - name: Smoke
          components:
            - SphereCollider: { isTrigger: true, radius: 3 }
            - FaderVolumeSensor: { targetName: Head, color: "#ff0000", blendDistance: 2, subscribedSet: asset:View,
                                   blendCurve: [[0, 0, 1, 1], [1, 1, 1, 1]], faderActions: . }
            - PlayerViewFaderActions: { _subscribedSceneObjectSet: asset:View }
        - { name: Head, position: [2.5, 0, 0], components: [SphereCollider, Rigidbody: { isKinematic: true }] }
        - { name: Hand, components: [SphereCollider, Rigidbody: { isKinematic: true }] }
    )",
             LoadMode::Additive);
    // The tint is 1 - distance / blendDistance on a linear curve: 1 - 0.5 / 2 = 0.75. At 2.5 the
    // head is inside the sphere of radius 3 but beyond the blend distance, and at 9 it is outside.
    // The hand stays at the centre and must not count, as it is not the target.
    for (const auto& [x, color] : {std::pair{2.5f, Color::Clear}, {0.5f, {1, 0, 0, 0.75f}}, {9, Color::Clear}}) {
        At("Head").SetPosition({x, 0, 0});
        app.Step();
        EXPECT_EQ(app.Get<Image>("Veil")->GetColor(), color) << x;
    }
}

} // namespace
} // namespace Zelvo::Testing
