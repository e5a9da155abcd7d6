/*
 * Checks the components that report on the headset: its name, session states, presence, play area
 * and passthrough. The tests change a simulated headset's fields, let frames pass, and then count
 * events through spies or read the log. Start places the components under test on an object named
 * Watcher beside the hardware; a few tests leave the hardware out or connect a runtime of their
 * own. Where a value is read once per run, the loop restarts the app for each case, and the fields
 * are set before the start.
 */
#include "XrKitTest.h"
#include "engine/graphics/Renderer.h"
#include "interaction/hands/PicoGrabDetector.h"
#include "xr/boundaries/BoundariesController.h"
#include "xr/headset/HMDStateDetector.h"
#include "xr/headset/HeadsetInfo.h"
#include "xr/headset/Passthrough.h"
#include "xr/headset/Recenter.h"
#include "xr/headset/SessionState.h"

namespace Zelvo::Testing {
namespace {

using namespace XRInteractionSystem;

struct HeadsetTest : XrKitTest {
    HeadsetTest() { app.AddAssets("HeadsetName: StringVariable"); }

    /// An object "Watcher" with these components, ahead of the hardware.
    void Start(std::string_view components) {
        app.Start(fmt::format("[{{ name: Watcher, components: [{}] }}, {{ name: Hardware, template: Hardware }}]",
                              components));
    }
};

TEST_F(HeadsetTest, TheNameIsAskedForUntilItIsKnown) {
    Headset().isDeviceActive = false;
    Start("HeadsetInfoGetter: { headsetName: asset:HeadsetName }");
    // Three messages in 2.5 seconds fit one question at the start and one after each full second,
    // at 0, 1 and 2.
    app.RunFor(2.5f);
    EXPECT_EQ(app.Logged("[HeadsetInfo] XR Device is not active."), 3);

    const auto getter = app.Get<HeadsetInfoGetter>("Watcher");
    // While disabled it does not ask, and enabling it asks at once: the 2 seconds add nothing, and
    // the fourth message comes without a frame in between.
    getter->SetEnabled(false);
    app.RunFor(2);
    getter->SetEnabled(true);
    EXPECT_EQ(app.Logged("[HeadsetInfo] XR Device is not active."), 4);

    Headset().isDeviceActive = true;
    app.RunFor(5);
    EXPECT_EQ(app.GetAsset<StringVariable>("HeadsetName")->Text(), "PICO 4");
    // The name is loaded once although 5 seconds pass, so the asking ends with the first answer.
    EXPECT_EQ(app.Logged("[HeadsetInfo] Loaded XR Device: PICO 4"), 1);
}

TEST_F(HeadsetTest, TheNameDecidesWhetherPinchesAreDetected) {
    for (const auto& [name, pinches] : {std::pair("PICO 4", 1), std::pair("Meta Quest", 0)}) {
        // The system name is kept for the whole run, as a later test shows, so a second name needs
        // a restart.
        app.Restart();
        Headset().systemName = name;
        app.Start(R"(
            - { name: Hardware, template: Hardware, with: { hands: true } }
            - name: Hand
              components:
                - HeadsetInfoGetter: { headsetName: asset:HeadsetName }
                - HandTrackingEvents: { handedness: Left }
                - HandSkeletonDriver
                - PicoGrabDetector: { indexPoint: IndexTip, thumbPoint: ThumbTip, currentHeadsetName: asset:HeadsetName }
              children: [name: IndexTip, name: ThumbTip])");
        Spy changed(app.Get<XRHands::PicoGrabDetector>("Hand")->OnGrabChanged);
        // A first step with an open hand shows that starting up reports no change by itself.
        app.Step();
        EXPECT_EQ(changed.Count(), 0);
        // The simulated trigger makes the hand pinch. The same pinch gives one change under the
        // first name and none under the second.
        Simulator().SetButton(BodyPart::LeftHand, SimulatedButton::Trigger, true);
        app.Step(2);
        EXPECT_EQ(changed.Count(), pinches) << name;
    }
}

// A name is cut to 256 bytes, ends at a null, and has its bytes turned into characters one for
// one: E9 becomes é. The length 12 makes the string include the null and the word after it, which
// must not appear. A missing name and an empty one both give "OpenXR Display".
TEST_F(HeadsetTest, TheSystemNameIsReadOnceAndByteByByte) {
    const std::pair<OptionalText, std::string> cases[] = {
        {std::string(300, 'x'), std::string(256, 'x')},
        {std::string("Caf\xE9\0 hidden", 12), "Café"},
        {"", "OpenXR Display"},
        {std::nullopt, "OpenXR Display"},
    };
    for (const auto& [reported, expected] : cases) {
        app.Restart();
        Headset().systemName = reported;
        // Before the start there is no name to give, even though the headset already has one.
        EXPECT_EQ(OpenXRFeatureSystemInfo::GetHeadsetName(), std::nullopt);
        Start("");
        EXPECT_EQ(HeadsetInfo::GetHeadsetName(), expected);
        // A change during the run is ignored, since the name was taken at the start.
        Headset().systemName = "Another";
        EXPECT_EQ(HeadsetInfo::GetHeadsetName(), expected);
    }
}

TEST_F(HeadsetTest, ADeviceThatFailsGivesTheEmptyName) {
    // Stands in for the hardware, which is not loaded here. It claims to be active so that the
    // name is asked for, and the exception must end in the log and not reach the caller.
    struct Broken : XrRuntime {
        bool IsDeviceActive() const override { return true; }
        std::string DeviceName() const override { throw std::runtime_error("Lost"); }
    } runtime;
    XrPlugin::Get().Connect(runtime);
    EXPECT_EQ(HeadsetInfo::GetHeadsetName(), "");
    EXPECT_THAT(app.Messages(LogLevel::Error), ElementsAre("[HeadsetInfo] Exception: Lost"));
}

TEST_F(HeadsetTest, SessionStatesArePassedOnWhenTheyChange) {
    Start("SessionStateFeatureListener: { debugAllStates: true }");
    const auto listener = app.Get<SessionStateFeatureListener>("Watcher");
    std::string heard;
    Spy focused(listener->OnApplicationFocused, [&] { heard += "focused "; });
    Spy visible(listener->OnApplicationVisible, [&] { heard += "visible "; });
    Spy idle(listener->OnApplicationIdle, [&] { heard += "idle "; });
    // These are OpenXR's session states: 1 is idle, 4 visible, 5 focused. The second 5 in a row is
    // silent, the 5 after 4 counts again, and the others raise none of the three events. State 99
    // has no name, so it is logged by its number.
    for (const int state : {1, 2, 3, 5, 5, 4, 5, 6, 7, 8, 99}) Headset().SetSessionState(state);
    EXPECT_EQ(heard, "idle focused visible focused ");
    EXPECT_EQ(app.Logged("Session state changed to: LOSS_PENDING"), 1);
    EXPECT_EQ(app.Logged("Estado de la sesión cambiado: 99"), 1);
}

TEST_F(HeadsetTest, PresenceAndRunningAreReportedAtTheirEdges) {
    Start("HMDStateDetector, XRInputRunningListener");
    Spy putOn(app.Get<HMDStateDetector>("Watcher")->OnHMDActive);
    Spy takenOff(app.Get<HMDStateDetector>("Watcher")->OnHMDRemoved);
    Spy started(app.Get<XRInputRunningListener>("Watcher")->OnSessionActive);
    Spy stopped(app.Get<XRInputRunningListener>("Watcher")->OnSessionInactive);
    // Being off at the start is no edge, so the first row expects nothing; the repeated true adds
    // nothing either. Both signals get the same value, hence the same counts for both listeners.
    for (const auto& [isOn, ons, offs] : {std::tuple(false, 0, 0), {true, 1, 0}, {true, 1, 0}, {false, 1, 1}}) {
        Headset().userPresence = Headset().isInputRunning = isOn;
        app.Step();
        EXPECT_EQ(std::tuple(putOn.Count(), takenOff.Count(), started.Count(), stopped.Count()),
                  std::tuple(ons, offs, ons, offs));
    }

    // Unknown presence differs from false: it is logged on each frame, 2 for 2 steps. With the
    // simulator off the device itself is invalid, which gives 3 for 3.
    Headset().userPresence.reset();
    app.Step(2);
    Simulator().SetEnabled(false);
    app.Step(3);
    EXPECT_EQ(app.Logged("Unable to get user presence"), 2);
    EXPECT_EQ(app.Logged("HMD device not valid. Retrying..."), 3);
}

// No hardware is loaded, so the components must cope with finding none: one message each, and an
// empty list of points.
TEST_F(HeadsetTest, WithoutAHeadsetNothingIsReported) {
    app.Start("- { name: Watcher, components: [XRInputRecenter, XRInputRunningListener, XRInputBoundaryProvider, "
              "OpenXRBoundaryProvider] }");
    app.Step();
    app.Get<XRInputBoundaryProvider>("Watcher")->UpdateBoundarySize();
    EXPECT_THAT(app.Get<OpenXRBoundaryProvider>("Watcher")->GetBoundaryPoints(), IsEmpty());
    EXPECT_EQ(app.Logged("No se encontró un XRInput activo."), 1);
    EXPECT_EQ(app.Logged("No boundary points available"), 1);
}

TEST_F(HeadsetTest, ARecenterFindsThatThePlayAreaHasChanged) {
    Start(R"(XRInputRecenter, XRInputBoundaryProvider, OpenXRBoundaryProvider,
        XRInputRecenterListener: { OnApplicationRecenter: [call: XRInputBoundaryProvider.UpdateBoundarySize] },
        RecenterStateFeatureListener: { OnApplicationRecenter: [call: OpenXRBoundaryProvider.UpdateBoundarySize] })");
    // Switching it off and on must not double what a recentering sets off: the five below have to
    // give exactly five log lines.
    app.Get<XRInputRecenter>("Watcher")->SetEnabled(false);
    app.Get<XRInputRecenter>("Watcher")->SetEnabled(true);
    Spy input(app.Get<XRInputBoundaryProvider>("Watcher")->OnBoundaryChanged);
    Spy stage(app.Get<OpenXRBoundaryProvider>("Watcher")->OnBoundaryChanged);

    // The counts are running totals. 2.0000003 is one float step above 2 and counts as equal,
    // while 2.01 is a change for both providers. Losing the area is a change for the OpenXR
    // provider alone.
    const std::tuple<std::optional<Vector2>, int, int> steps[] = {{Vector2(2, 3), 0, 0},
                                                                  {Vector2(2.0000003f, 3), 0, 0},
                                                                  {Vector2(2.01f, 3), 1, 1},
                                                                  {Vector2(2.01f, 3), 1, 1},
                                                                  {std::nullopt, 1, 2}};
    for (const auto& [area, inputChanges, stageChanges] : steps) {
        Headset().playArea = area;
        Headset().Recenter();
        EXPECT_EQ(input.Count(), inputChanges);
        EXPECT_EQ(stage.Count(), stageChanges);
    }
    EXPECT_EQ(app.Logged("[XRInputRecenterListener] HandleAppSpaceChanged"), 5);
}

TEST_F(HeadsetTest, EachProviderGetsItsTintedMarkersAndACentre) {
    app.AddTemplate("Marker", "components: [MeshRenderer]");
    Headset().playArea = Vector2(2, 3);
    // Three providers stand on one object, and the middle one has no points, so it must leave
    // neither markers nor a centre.
    Start(R"(OpenXRBoundaryProvider: { boundariesColor: "#ff0000" }, PicoSdkBoundaryProvider,
        PicoSdkBoundaryProvider: { boundariesColor: "#0000ff", boundaryPoints: [[0, 0, 0], [3, 0, 0], [3, 0, 3]] },
        BoundariesController: { boundaryPointTemplate: template:Marker, spaceCenterTemplate: template:Marker, boundaryPointsParent: . })");
    app.Get<BoundariesController>("Watcher")->CreateVisibleBoundaries();

    std::vector<std::pair<Vector3, Color>> markers;
    for (const auto& marker : At("Watcher").GetComponentsInChildren<Renderer>()) {
        markers.emplace_back(marker->GetTransform().Position(), marker->GetMaterial()->GetColor());
    }
    // An area of 2 by 3 gives corners at 1 and 1.5 either side of the origin. The blue centre is
    // the mean of its points: x = (0 + 3 + 3) / 3 = 2 and z = (0 + 0 + 3) / 3 = 1. Centres keep
    // the template's white. The order is that of the children, so it also fixes which provider
    // comes first.
    const decltype(markers) expected{
        {{1, 0, 1.5f}, Color::Red},  {{-1, 0, 1.5f}, Color::Red}, {{-1, 0, -1.5f}, Color::Red},
        {{1, 0, -1.5f}, Color::Red}, {{0, 0, 0}, Color::White},   {{0, 0, 0}, Color::Blue},
        {{3, 0, 0}, Color::Blue},    {{3, 0, 3}, Color::Blue},    {{2, 0, 1}, Color::White}};
    EXPECT_EQ(markers, expected);
}

// The controller gets no templates, so both providers fail; the second message shows that the loop
// went on after the first.
TEST_F(HeadsetTest, AProviderThatFailsDoesNotStopTheNext) {
    Start("OpenXRBoundaryProvider, XRInputBoundaryProvider, BoundariesController: { boundaryPointsParent: . }");
    app.Get<BoundariesController>("Watcher")->CreateVisibleBoundaries();
    EXPECT_EQ(app.Logged("is not set"), 2);
}

TEST_F(HeadsetTest, PassthroughReachesTheHeadset) {
    Start("PicoPassthrough, QuestPassthrough");
    app.Get<PicoPassthrough>("Watcher")->EnablePassthrough();
    // Without its camera variable the Quest component just logs, so the see-through that the Pico
    // one turned on must stay on.
    app.Get<QuestPassthrough>("Watcher")->SetPassthroughTo(false);
    EXPECT_TRUE(Headset().isSeeThroughOn);
    EXPECT_EQ(app.Logged("[PicoPassthrough] Passthrough state changed to: True"), 1);
    EXPECT_EQ(app.Logged("[QuestPassthrough] Camera variable is null"), 1);
}

} // namespace
} // namespace Zelvo::Testing
