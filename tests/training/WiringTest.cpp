/*
 * Checks small components that pass events on or act on the engine, the browser, files and
 * physics, and then the debugging aids. Many scenes wire events to the shared count, so its value
 * tells which branch ran, and a spy on it tells in which order. Other tests read the device's
 * record, the camera, the rigid body, the GUI or the recorded gizmos.
 */
#include "device/desktop/DesktopDevice.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "engine/ui/Gui.h"
#include "training/TrainingTest.h"
#include "training/debugging/CircumferenceEvaluator.h"
#include "training/debugging/DebugContact.h"
#include "training/debugging/TimeScaleControl.h"
#include "training/speech/AudioLanguageOrder.h"
#include "training/wiring/FileExistsActions.h"
#include "training/wiring/ForceApplier.h"
#include "training/wiring/SmallActions.h"
#include "training/wiring/SmallRelays.h"

namespace Zelvo::Testing {
namespace {

using namespace Utils;
using WiringTest = TrainingTest;
using DebuggingTest = TrainingTest;

/// Wired calls that set `asset:Count`.
std::string Sets(int count) { return fmt::format("[{{ target: asset:Count, call: SetValue, with: {} }}]", count); }

TEST_F(WiringTest, RelaysFireInTheOrderOfTheirObjectsLife) {
    // The spy must exist before the scene, because the first two values are set while loading or
    // in the first frame.
    Spy heard(app.GetAsset<IntVariable>("Count")->OnValueChangedTo);
    app.Load(fmt::format(R"yaml(
        - name: Door(Clone)(Clone)
          components:
            - CloneSuffixRemover
            - DisableOnStart
            - SceneEventOnStart: {{ onCreateEvents: {}, secondsOfWaiting: 0, sceneEvent: [call: ExecuteEventButton.Execute] }}
            - EventOnEnable: {{ OnEnableEvent: [call: Switch.SwitchMe], OnDisableEvent: [call: Switch.SwitchMe] }}
            - ExecuteEventButton: {{ _onExecute: [call: StandaloneBuildEvents.ExecuteEvent] }}
            - StandaloneBuildEvents: {{ OnAndroid: {}, OnWindows: {} }}
            - Switch: {{ _onSwitchOn: {}, _onSwitchOff: {} }}
    )yaml",
                         Sets(1), Sets(3), Sets(-1), Sets(2), Sets(4)));
    app.Step();
    // Creation sets 1, and enabling flips the switch on, which sets 2. The scene event waits for
    // the next frame even with 0 seconds of waiting.
    EXPECT_THAT(heard.Values(), ElementsAre(1, 2));
    app.Step();
    // The 3 has passed through the button and then the build events, whose Android branch is
    // taken. The -1 of the Windows branch must not turn up.
    EXPECT_THAT(heard.Values(), ElementsAre(1, 2, 3));
    app.RunFor(0.75f);
    // Disabling the object flips the switch a second time, now off, which sets 4.
    EXPECT_THAT(heard.Values(), ElementsAre(1, 2, 3, 4));
    // The object is found as "Door", so both clone suffixes are gone.
    EXPECT_FALSE(app.Find("Door")->IsActiveSelf());
}

TEST_F(WiringTest, EachWayOfNamingAnAddressReachesTheBrowserAsItIs) {
    app.Device().Script().browser.clear();
    app.AddAssets("Help: { StringVariable: { _value: 'https://example.com/?a=1&b=$(id)' } }");
    app.Load(R"(
        - name: Link
          components:
            - BrowserOpener: { url: https://example.com/own }
            - EventOnEnable:
                OnEnableEvent:
                  - { call: BrowserOpener.Open }
                  - { call: BrowserOpener.Open, with: asset:Help }
                  - { call: BrowserOpener.Open, with: https://example.com/given }
    )");
    // Without an argument the component's own address is used, with a variable its value, and with
    // text that text. The ampersand and the "$(id)" must arrive unescaped and unexpanded.
    EXPECT_THAT(
        app.Device().Record().openedAddresses,
        ElementsAre("https://example.com/own", "https://example.com/?a=1&b=$(id)", "https://example.com/given"));
}

TEST_F(WiringTest, OnlyAFileCountsAsOne) {
    const std::string file = app.AddFile("notes/a.txt", "");
    // The existing file comes before each failing path, so the count is 1 whenever a 2 is expected
    // and a leftover value cannot pass. The last path has a null character and an "x" after the
    // file's name, as YAML reads "\0" in double quotes; cutting the path at the null would wrongly
    // find the file.
    for (const auto& [path, branch] : {std::pair{file, 1},
                                       {file.substr(0, file.rfind('/')), 2},
                                       {file, 1},
                                       {"", 2},
                                       {file, 1},
                                       {file + "\\0x", 2}}) {
        app.Load(fmt::format(
            R"(- {{ name: Check, components: [FileExistsActions: {{ _filePath: "{}", _onFileExists: {}, _onFileDoesNotExist: {} }}] }})",
            path, Sets(1), Sets(2)));
        app.Get<IO::FileExistsActions>("Check")->ExecuteActions();
        EXPECT_EQ(Count(), branch) << path;
    }
}

TEST_F(WiringTest, AForceRunsAgainstThePositionOfItsMarker) {
    app.Load(R"(
        - name: Crate
          components: [Rigidbody: { mass: 2 }, ForceApplier: { _force: 4, _forceMode: Impulse, _direction: /Marker }]
        - { name: Marker, position: [1, 0, -2] }
    )");
    app.Get<Physics::ForceApplier>("Crate")->ApplyForce();
    // The marker's position is used with its full length and reversed: -(1, 0, -2) * 4 / 2, the
    // force over the mass, gives (-2, 0, 4). An impulse acts at once, so no frame is needed.
    EXPECT_THAT(app.Get<Rigidbody>("Crate")->velocity, IsNear(Vector3(-2, 0, 4)));
}

TEST_F(WiringTest, PassthroughClearsTheCameraToNothing) {
    app.AddAssets("Eye: TransformVariable");
    app.Load("- { name: Eye, components: [Camera, CameraClearFlagsSetter: { cameraTransform: asset:Eye }] }");
    app.GetAsset<TransformVariable>("Eye")->SetValue(At("Eye"));
    const Camera& camera = *app.Get<Camera>("Eye");
    app.Get<CameraClearFlagsSetter>("Eye")->SetPassthroughFlagsTo(true);
    EXPECT_TRUE(camera.clearMode == CameraClearMode::SolidColor && camera.backgroundColor == Color::Clear);
    app.Get<CameraClearFlagsSetter>("Eye")->SetPassthroughFlagsTo(false);
    EXPECT_TRUE(camera.clearMode == CameraClearMode::Skybox && camera.backgroundColor == Color::Black);
}

TEST_F(WiringTest, TheLanguageOrderIsPublishedOnce) {
    app.AddAssets(
        "Languages: StringList\nOrder: { AudioLanguageOrder: { orderLanguage: asset:Languages, orders: [es, en] } }");
    Spy changed(app.GetAsset<StringList>("Languages")->OnValueChanged);
    // The second call finds the list already as wanted and must not raise a change.
    for (int i = 0; i < 2; ++i) app.GetAsset<ZelvoXRTemplate::Utils::AudioLanguageOrder>("Order")->SetOrderLanguage();
    EXPECT_THAT(app.GetAsset<StringList>("Languages")->Items(), ElementsAre("es", "en"));
    EXPECT_EQ(changed.Count(), 1);
}

TEST_F(DebuggingTest, TheTimeScalePanelStepsDownToZeroAndNoFurther) {
    app.AddAssets("Shown: BoolVariable");
    app.Load("- { name: Panel, components: [TimeScaleControl: { _isActive: asset:Shown }] }");
    Gui& gui = Gui::Current();
    app.Step();
    // While the variable is false the panel draws nothing and leaves the shared label style alone.
    EXPECT_THAT(gui.Controls(), IsEmpty());
    EXPECT_FALSE(gui.labelStyle.bold);

    app.GetAsset<BoolVariable>("Shown")->SetValue(true);
    App().GetClock().SetTimeScale(0.5f);
    app.Step();
    // Lowering 0.5 stops at 0 instead of going negative, and a second click there changes nothing.
    // The other two positions bring the scale to 1 and then 2.
    for (const auto& [x, label] :
         {std::pair{75, "TimeScale = 0"}, {75, "TimeScale = 0"}, {225, "TimeScale = 1"}, {375, "TimeScale = 2"}}) {
        // The click is only taken up when the next frame draws the panel, and the label is the
        // last control drawn.
        gui.Click({x, 335});
        app.Step();
        EXPECT_EQ(gui.Controls().back().text, label);
    }
}

TEST_F(DebuggingTest, ContactsAreMarkedUpToALimit) {
    app.Load(R"(
        - { name: Plate, scale: [10, 1, 10], components: [DebugContact: { maxPoints: 1, color: "#ff0000" }] }
        - { name: First, position: [2, 1.1, 0], components: [SphereCollider, Rigidbody] }
        - { name: Second, position: [-2, 3, 0], components: [SphereCollider, Rigidbody] }
    )");
    app.RunFor(2);
    ASSERT_EQ(At("Plate").ChildCount(), 1);
    // The first ball starts lower and lands before the second, so the one mark allowed is at its x
    // of 2.
    EXPECT_NEAR(At("Plate/Sphere").Position().x, 2, 0.01);
    // The mark is a child of a plate scaled by 10, 1 and 10, which must not stretch it.
    EXPECT_THAT(At("Plate/Sphere").WorldScale(), IsNear(Vector3(0.01f)));
    EXPECT_EQ(app.Get<Renderer>("Plate/Sphere")->GetMaterial()->GetColor(), Color::Red);

    At("First").SetPosition({2, 2, 0});
    app.RunFor(2);
    EXPECT_EQ(At("Plate").ChildCount(), 2);

    app.Get<DebugContact>("Plate")->flashCollider();
    app.Step();
    EXPECT_FALSE(app.Get<BoxCollider>("Plate")->IsEnabled());
}

TEST_F(DebuggingTest, ACircumferenceIsWorkedOutOnlyForGizmos) {
    app.Load(R"(
        - name: Neck
          rotation: [30, 0, 0]
          components:
            - Text
            - CircumferenceEvaluator: { center: ., point: Eye, hmd: Eye, canvasTransform: /Height, radius: 2, sinWeight: 0.25,
                                        angleText: ., sinText: ., cosText: ., heightText: /Height }
          children: [name: Eye]
        - { name: Height, components: [Text] }
    )");
    app.Step();
    EXPECT_THAT(At("Eye"), IsAt(0, 0, 0));
    // Recording the gizmos is what does the work. The eye then goes to radius 2 at a pitch of 30:
    // 2 * sin 30 = 1 down and 2 * cos 30 = 1.732 ahead.
    const std::vector<GizmoMark> marks = Gizmos::Record();
    ASSERT_EQ(marks.size(), 5);
    EXPECT_THAT(At("Eye"), IsAt(0, -1, 1.732));
    EXPECT_THAT(marks[3].end, IsNear(Vector3(0, 0, 1.732f)));
    // The height blends both legs by the sine's weight: 0.75 * 1.732 + 0.25 * 1 = 1.549.
    EXPECT_THAT(app.Get<Text>("Height")->GetText(), testing::StartsWith("1.549"));
}

} // namespace
} // namespace Zelvo::Testing
