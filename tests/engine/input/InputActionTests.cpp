/*
 * Plays device input into a single InputAction and compares the callbacks it raises, as letters
 * from ActionTrace, and the value it then reads. Define replaces the action's definition, so one
 * fixture can run through many types, interactions, processors and composites. SetNow queues a
 * value and updates at once, whereas Queue followed by a step lets several events fall into one
 * frame. The later tests change devices, or the action itself, while a press is under way.
 */
#include "engine/input/ActionTrace.h"
#include "engine/ui/events/UiDriver.h"

namespace Zelvo::Testing {
namespace {

const std::string Stick = "<XRController>{LeftHand}/{Primary2DAxis}";
const std::string Trigger = "<XRController>{LeftHand}/trigger";

// A composite is a run in the list of bindings: one Head, whose path names its kind, followed
// directly by its Parts.
InputBinding Head(std::string kind, std::string interactions = {}) {
    return {.path = std::move(kind), .interactions = std::move(interactions), .isComposite = true};
}
InputBinding Part(std::string name, std::string path) {
    return {.name = std::move(name), .path = std::move(path), .isPartOfComposite = true};
}

struct InputActionTest : testing::Test {
    void Define(ActionType type, std::vector<InputBinding> bindings, std::string processors = {}) {
        action.Define({.type = type, .processors = std::move(processors), .bindings = std::move(bindings)});
        action.Enable();
        // Drops the letters caused by the switch itself, such as a cancel of the former definition
        // or a start from a control already held.
        trace.Take();
    }

    /// The callbacks that each value causes, each followed by a bar.
    template <class T>
    std::string Play(std::string_view control, const std::vector<T>& values) {
        std::string letters;
        for (const T& value : values) {
            // Each value gets an update of its own, so an empty stretch between bars means that
            // this value caused no callback.
            SetNow(*left, control, value);
            letters += trace.Take() + "|";
        }
        return letters;
    }

    TestApp app;
    Ref<InputDevice> left = Inputs().AddDevice("PICO4TouchController", Handedness::Left);
    InputDevice& keyboard = Inputs().Keyboard();
    InputAction action;
    // Declared after the action that it listens to, so it is built later and destroyed earlier.
    ActionTrace trace{action};
};

TEST_F(InputActionTest, TypeAndInteractionDecideTheCallbacksOfAPull) {
    // With the default press point, 0.5 presses and 0.4 still holds; with 0.9, only 1 presses and
    // 0.4 already releases. Behaviour 1 performs on release and behaviour 2 on both edges. The odd
    // spacing and case in one entry must not matter.
    const std::tuple<ActionType, const char*, const char*> cases[] = {
        {ActionType::Button, "", "|SP|||C|"},
        {ActionType::Value, "", "SP|P|P|P|C|"},
        {ActionType::PassThrough, "", "SP|P|P|P|P|"},
        {ActionType::PassThrough, "Press", "|SP|||C|"},
        {ActionType::Button, "Press(behavior=1)", "|S|||P|"},
        {ActionType::Button, "press( Behavior = 2, pressPoint=0.9 )", "||SP|P||"},
        {ActionType::Button, "Tap", "|S|||P|"},
    };
    for (const auto& [type, interactions, expected] : cases) {
        Define(type, {{.path = Trigger, .interactions = interactions}});
        EXPECT_EQ(Play<float>("trigger", {0.2f, 0.5f, 1, 0.4f, 0}), expected) << EnumName(type) << interactions;
        // The letters show no C after a Tap or a press performed on release, so the return to
        // Waiting is checked separately.
        if (*interactions) EXPECT_EQ(action.GetPhase(), ActionPhase::Waiting) << interactions;
    }
}

TEST_F(InputActionTest, ASectorFollowsItsSweepBehaviour) {
    const Vector2 north(0, 1), east(1, 0), rest(0, 0);
    // Direction 1 is north, and the stick goes north, east, north, rest, east, north, rest. Sweep
    // 0 holds on until rest once begun in the sector; 1 ends on leaving and resumes on return; 2
    // ends and stays ended; 3 counts any entry. Only 3 accepts the last north, which is reached by
    // way of east.
    const char* expected[] = {"SP|||C||||", "SP|C|SP|C||||", "SP|C||||||", "SP|C|SP|C||SP|C|"};
    for (int sweep = 0; sweep < 4; ++sweep) {
        Define(ActionType::Value,
               {{.path = Stick, .interactions = fmt::format("Sector(directions=1,sweepBehavior={})", sweep)}});
        EXPECT_EQ(Play<Vector2>("thumbstick", {north, east, north, rest, east, north, rest}), expected[sweep]) << sweep;
    }

    Define(ActionType::Value,
           {{.path = Stick, .interactions = "Sector(directions=12,pressPoint=0.95),Sector(directions=2)"}});
    // West at 0.9 falls short of the first sector's press point of 0.95, and the second sector
    // covers only south, so the action reads as zero although the stick is tilted.
    EXPECT_EQ(Play<Vector2>("thumbstick", {{-0.9f, 0}}), "|");
    EXPECT_EQ(action.ReadValue<Vector2>(), rest);
    // West passes at full tilt, north belongs to neither sector, and south starts at 0.6. Going on
    // to 0.7 performs nothing new but still updates the value.
    EXPECT_EQ(Play<Vector2>("thumbstick", {{-1, 0}, rest, north, rest, {0, -0.6f}, {0, -0.7f}}), "SP|C|||SP||");
    EXPECT_EQ(action.ReadValue<Vector2>(), Vector2(0, -0.7f));
}

TEST_F(InputActionTest, ATapReportsWhereItWasAndFailsWhenHeld) {
    Define(ActionType::Value,
           {Head("OneModifier", "Tap"), Part("modifier", "<Mouse>/press"), Part("binding", "<Mouse>/position")});
    InputDevice& mouse = Inputs().Mouse();
    // Press and release lie in the same frame and must be taken in order, not merged into the
    // final state, or the tap would be lost. The position is reported although the button is up
    // again when the tap performs.
    mouse.Queue("position", Vector2(30, 40));
    mouse.Queue("leftButton", true);
    mouse.Queue("leftButton", false);
    app.Step();
    EXPECT_EQ(trace.Take(), "SP");
    EXPECT_EQ(trace.performedWith, Vector2(30, 40));
    EXPECT_TRUE(action.WasPerformedThisFrame());
    EXPECT_TRUE(mouse.Control("leftButton").WasPressedThisFrame());

    mouse.Queue("leftButton", true);
    // A quarter of a second is too long for a tap: it cancels while the button is still down, and
    // the later release is silent.
    app.RunFor(0.25f);
    EXPECT_EQ(trace.Take(), "SC");
    EXPECT_FALSE(action.WasPerformedThisFrame());
    SetNow(mouse, "leftButton", false);
    EXPECT_EQ(trace.Take(), "");
}

TEST_F(InputActionTest, SeveralControlsActAsTheOneMovedFurthest) {
    Define(ActionType::Button, {{.path = Trigger}, {.path = "*/{Submit}"}});
    SetNow(keyboard, "enter", true);
    // The first stretch also contains the SP of the enter key, as nothing was taken before.
    // Releasing the trigger changes nothing because enter still holds the action.
    EXPECT_EQ(Play<float>("trigger", {1, 0}), "SP||");
    EXPECT_TRUE(action.IsPressed());
    SetNow(keyboard, "enter", false);
    EXPECT_EQ(trace.Take(), "C");

    Define(ActionType::Value, {{.path = Trigger}, {.path = "<XRController>/{Grip}"}});
    SetNow(*left, "grip", 0.5f);
    // The grip at 0.5 leads until the trigger reaches 0.75, and leads again when the trigger falls
    // to 0.
    EXPECT_EQ(Play<float>("trigger", {0.25f, 0.75f, 0}), "SP|P|P|");
    EXPECT_EQ(action.ReadValue<float>(), 0.5f);
}

TEST_F(InputActionTest, CompositesAndProcessorsShapeTheValue) {
    // Set before any definition, so each case reads controls that are already held when its action
    // is enabled.
    SetNow(*left, "thumbstick", Vector2(0.6f, 0.8f));
    for (const char* key : {"w", "leftArrow"}) SetNow(keyboard, key, true);
    // Processors run in the order written, the binding's before the action's. In the second case
    // scaling leaves (0.6, 0), which the dead zone turns into 0.59375, or (0.6 - 0.125) / 0.8; the
    // other order would see a stick of length 1. In the last, the stick's up of 0.8 drives down,
    // its left is 0, and the part with an empty path adds nothing.
    const std::tuple<std::vector<InputBinding>, const char*, Vector2> cases[] = {
        {{{.path = Stick}}, "InvertVector2(invertY=false)", {-0.6f, 0.8f}},
        {{{.path = Stick, .processors = "ScaleVector2(y=0),StickDeadzone"}}, "", {0.59375f, 0}},
        {{{.path = Stick, .processors = "ScaleVector2(x=0,y=0.1)"}}, "StickDeadzone", {0, 0}},
        {{Head("2DVector"), Part("Up", "<Keyboard>/W"), Part("left", "<Keyboard>/a"),
          Part("left", "<Keyboard>/leftArrow")},
         "",
         {-0.7071f, 0.7071f}},
        {{Head("2DVector"), Part("down", Stick + "/up"), Part("right", Stick + "/left"), Part("up", "")},
         "",
         {0, -0.8f}},
    };
    for (const auto& [bindings, processors, expected] : cases) {
        Define(ActionType::Value, bindings, processors);
        EXPECT_THAT(Vector3(action.ReadValue<Vector2>(), 0), IsNear(Vector3(expected, 0)));
    }

    Define(ActionType::Value, {Head("1DAxis"), Part("negative", "<Keyboard>/w"), Part("positive", Stick + "/x")});
    // The positive part gives 0.6 and the held key 1 on the negative side, so the sum is 0.6 - 1.
    EXPECT_FLOAT_EQ(action.ReadValue<float>(), -0.4f);
    EXPECT_THROW(action.ReadValue<Vector3>(), InputError);
}

TEST_F(InputActionTest, AFallbackFollowsTheDevicesThatComeAndGo) {
    Define(ActionType::Value, {Head("Vector3Fallback"), Part("first", "<XRController>{RightHand}/pointerPosition"),
                               Part("Third", "<XRHandDevice>{RightHand}/devicePosition")});
    SetNow(*left, "pointerPosition", Vector3(9, 9, 9));
    // The left controller matches neither part. With no source at all the value is zero, and a
    // rotation reads as the identity, with w first.
    EXPECT_EQ(action.ReadValue<Vector3>(), Vector3());
    EXPECT_EQ(action.ReadValue<Quaternion>(), Quaternion(1, 0, 0, 0));

    SetNow(*Inputs().AddDevice("XRHandDevice", Handedness::Right), "devicePosition", Vector3(1, 0, 0));
    EXPECT_EQ(action.ReadValue<Vector3>(), Vector3(1, 0, 0));
    const Ref<InputDevice> controller = Inputs().AddDevice("ReverbG2Controller", Handedness::Right);
    SetNow(*controller, "pointerPosition", Vector3(0, 0.5f, 0));
    // The controller takes over from the hand, being the earlier part; its removal hands the value
    // back and performs once more.
    EXPECT_EQ(action.ReadValue<Vector3>(), Vector3(0, 0.5f, 0));
    Inputs().RemoveDevice(controller);
    EXPECT_EQ(trace.performedWith, Vector3(1, 0, 0));
}

TEST_F(InputActionTest, ADeviceThatLeavesInMidPressCancelsAndNeverPerforms) {
    for (const ActionType type : {ActionType::Button, ActionType::Value, ActionType::PassThrough}) {
        for (const char* interactions : {"", "Tap", "Press(behavior=1)"}) {
            Define(type, {{.path = "<MetaAimHand>/indexPressed", .interactions = interactions}});
            SetNow(*Inputs().AddDevice("MetaAimHand", Handedness::Left), "indexPressed", true);
            // The release is queued but not yet processed when the device goes. It must not be
            // played afterwards, since Tap and behaviour 1 would perform on it.
            Inputs().AimHand(Handedness::Left)->Queue("indexPressed", false);
            trace.Take();
            Inputs().RemoveDevice(Inputs().AimHand(Handedness::Left));
            app.Step();
            EXPECT_EQ(trace.Take(), "C") << EnumName(type) << interactions;
            EXPECT_EQ(action.ReadValue<float>(), 0);
        }
    }
}

TEST_F(InputActionTest, AControlHeldAtEnablingCountsOnlyWithTheInitialCheck) {
    SetNow(*left, "trigger", 1);
    for (const bool check : {false, true}) {
        action.Define({.initialStateCheck = check, .bindings = {{.path = Trigger}}});
        action.Enable();
        // A new device arrives while the trigger is held; without the check, this must not make
        // the held control count either.
        Inputs().AddDevice("Gamepad");
        app.Step();
        action.Disable();
        EXPECT_EQ(trace.Take(), check ? "SPC" : "");
    }
}

TEST_F(InputActionTest, ACallbackMayUpdateDisableOrDestroy) {
    Define(ActionType::Button, {{.path = Trigger}});
    {
        // The listener releases the trigger from within the started callback. The nested update
        // must not overtake the performed callback, so the order stays S, P, C.
        const Spy release(action.OnStarted, [&](const ActionContext&) { SetNow(*left, "trigger", 0); });
        EXPECT_EQ(Play<float>("trigger", {1}), "SPC|");
        EXPECT_EQ(action.GetPhase(), ActionPhase::Waiting);
    }
    // Disabling in the started callback cancels at once, and the performed callback that would
    // have followed is left out.
    const Spy disable(action.OnStarted, [&](const ActionContext&) { action.Disable(); });
    EXPECT_EQ(Play<float>("trigger", {1, 0}), "SC||");

    auto doomed = std::make_unique<InputAction>(action.Definition());
    doomed->Enable();
    // The action is destroyed and its device removed while that device's event is being handled,
    // so neither may be touched after the callback returns.
    const Spy destroy(doomed->OnStarted, [&](const ActionContext&) {
        doomed.reset();
        Inputs().RemoveDevice(left);
    });
    SetNow(*left, "trigger", 1);
    EXPECT_EQ(destroy.Count(), 1);
}

TEST_F(InputActionTest, TheKeyboardHearsTheKeysThatTheUiIsGiven) {
    Define(ActionType::Button, {{.path = "<Keyboard>/7"}, {.path = "<Keyboard>/upArrow"}});
    for (const Key key : {Key::Digit7, Key::Q, Key::UpArrow}) UiDriver::Press(key);
    app.Step();
    // Q is bound to nothing. The other two keys are pressed and released within one frame and
    // still give two full cycles.
    EXPECT_EQ(trace.Take(), "SPCSPC");
}

TEST_F(InputActionTest, TheWheelSumsAFrameAndThenRests) {
    Define(ActionType::Value, {{.path = "<Mouse>/scroll/y"}});
    for (int notch = 0; notch < 2; ++notch) Inputs().Mouse().Queue("scroll", Vector2(0, -1));
    app.Step();
    // Two notches of -1 in one frame add up to -2. The next frame has no event and must fall back
    // to 0 by itself.
    EXPECT_EQ(action.ReadValue<float>(), -2);
    app.Step();
    EXPECT_EQ(action.ReadValue<float>(), 0);
}

} // namespace
} // namespace Zelvo::Testing
