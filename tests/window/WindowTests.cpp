/*
 * Tests a window on a virtual display with input sent from outside the app, and compares what the
 * display shows with the app's own screenshot. The fixture loads a column of a field, a toggle and
 * a scrolling list, and the tests find their targets by the rectangles on screen. Clicks, keys,
 * resizing, focus and a signal are each followed by a wait, since they arrive through the display
 * or the event loop and not by a direct call.
 */
#include "device/desktop/DesktopDevice.h"
#include "engine/ui/Compositor.h"
#include "engine/ui/RegisterTypes.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/events/EventSystem.h"
#include "support/Testing.h"
#include "support/VirtualDisplay.h"
#include "window/Screenshot.h"
#include "window/Window.h"

#include <csignal>

namespace Zelvo::Testing {
namespace {

class RealWindow : public testing::Test {
protected:
    RealWindow() {
        app.Load(R"(
            - name: Canvas
              components: [Canvas, { VerticalLayout: { padding: 40, spacing: 20 } }]
              children:
                - name: Mail
                  components: [{ Rectangle: { height: 50 } }, { Image: { color: "#334455", radius: 8 } }, InputField]
                - name: Remember
                  components: [{ Rectangle: { height: 50 } }, { Image: { color: "#556677" } }, { Toggle: { whenOn: Tick } }]
                  children: [{ name: Tick, components: [{ Text: { text: Remembered } }] }]
                - name: List
                  components: [{ Rectangle: { height: 200 } }, ScrollView]
                  children: [{ name: Content, components: [{ Rectangle: { height: 1000 } }, { Text: { text: "A\nB", verticalAlign: Top } }] }]
        )");
        app.Step();
    }

    Vector2 MiddleOf(std::string_view name) { return app.Get<Rectangle>(name)->OnScreen().Center(); }
    bool Eventually(const std::function<bool()>& condition) { return app.Await(condition, 20); }
    bool ShowsThePicture() {
        return Eventually([&] { return display.Capture().rgba == Windowing::TakeScreenshot().rgba; });
    }

    // The window needs the display to open on, so the display is declared first and is destroyed
    // last.
    VirtualDisplay display;
    TestApp app{{RegisterUiTypes}};
    Windowing::Window window{"Form"};
};

TEST_F(RealWindow, TakesClicksKeysAndTheWheelAndRedrawsWhatChanged) {
    const auto mail = app.Get<InputField>("Mail");
    ASSERT_TRUE(ShowsThePicture());

    display.Click(MiddleOf("Mail"));
    ASSERT_TRUE(Eventually([&] { return mail->IsFocused(); }));
    // The extra g is there for BackSpace to remove. The keys after it are sent without waits: they
    // arrive in order, so once Tab has selected Remember, the edit and the copy are done.
    display.Type("año@x.orgg");
    display.Press("BackSpace");
    display.Press("ctrl+a");
    display.Press("ctrl+c");
    display.Press("Tab");
    ASSERT_TRUE(Eventually([&] { return app.Get<Toggle>("Remember")->IsSelected(); }));
    EXPECT_EQ(mail->GetText(), "año@x.org");
    EXPECT_EQ(app.Device().GetClipboard().Text(), "año@x.org");

    display.Press("space");
    EXPECT_TRUE(Eventually([&] { return app.Get<Toggle>("Remember")->IsOn(); }));

    // The wheel acts on what lies under the pointer, so the pointer has to be over the list first.
    display.MoveMouse(MiddleOf("List"));
    // X11 reports a turn of the wheel downwards as button 5. The position is 1 at the top and
    // falls as the content of 1000 moves through the view of 200.
    display.Xdotool({"click", "5"});
    EXPECT_TRUE(Eventually([&] { return app.Get<ScrollView>("List")->VerticalNormalizedPosition() < 1; }));
    EXPECT_TRUE(ShowsThePicture());
}

TEST_F(RealWindow, ScalesTheCanvasWhenResized) {
    display.Xdotool({"search", "--name", "^Form$", "windowsize", "640", "400"});
    ASSERT_TRUE(Eventually([&] { return Screen::Size() == Vector2(640, 400); }));
    // The canvas is drawn at half scale: the padding of 40 becomes 20, the height of 50 becomes
    // 25, and 640 less 20 on both sides leaves a width of 600.
    EXPECT_EQ(app.Get<Rectangle>("Mail")->OnScreen(), (Area{{20, 20}, {600, 25}}));
}

TEST_F(RealWindow, HasFocusOnlyWhileTheDeviceGivesItAndLetsGoOfKeysWithIt) {
    const std::string id = Trim(display.Xdotool({"search", "--name", "^Form$"}));
    // A search of depth 0 finds the root window, which serves as a place to send the focus away
    // from the form.
    const std::string root = Trim(display.Xdotool({"search", "--maxdepth", "0", "--name", ""}));
    const auto hasKeyboard = [&] { return Trim(display.Xdotool({"getwindowfocus", "-f"})) == id; };
    display.Xdotool({"keydown", "w"});
    ASSERT_TRUE(Eventually([] { return Keys::Current().IsDown(Key::W); }));

    display.Xdotool({"windowfocus", root});
    ASSERT_TRUE(Eventually([] { return !App().HasFocus(); }));
    // The key is still held on the display, and its release will go elsewhere, so the app has to
    // drop it when the focus goes or it would stay down.
    EXPECT_FALSE(Keys::Current().IsDown(Key::W));
    // Releases the key on the display as well, so that no held w disturbs what follows.
    display.Xdotool({"keyup", "w"});

    // A simulation runs: the window's own focus counts for nothing.
    App().SetFocus(false);
    App().SetWindowFocus(true);
    EXPECT_FALSE(App().HasFocus());

    App().SetFocus(true);
    // Asking the app for focus must also bring the keyboard back to the window, which happens on
    // the display and is therefore awaited.
    EXPECT_TRUE(Eventually(hasKeyboard));
    EXPECT_TRUE(App().HasFocus());
}

// SIGTERM ends a process by default, so reaching the check at all shows that the signal is turned
// into a request to quit.
TEST_F(RealWindow, RequestsAQuitWhenAskedToEnd) {
    std::raise(SIGTERM); // reaches us as the close button does, which needs a window manager
    EXPECT_TRUE(Eventually([] { return !App().IsRunning(); }));
}

} // namespace
} // namespace Zelvo::Testing
