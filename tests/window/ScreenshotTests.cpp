/*
 * Draws small scenes at a fixed size and checks the screenshots, either at single pixels or after
 * a round trip through a PNG. Show puts one object named It on a black canvas, so whatever is not
 * black at a pixel was drawn by that object. The first test walks a table of objects with one
 * expected pixel each; the second gives a text component malformed strings and compares the result
 * with a picture of no text.
 */
#include "engine/graphics/Screen.h"
#include "engine/ui/RegisterTypes.h"
#include "engine/ui/text/Text.h"
#include "support/Testing.h"
#include "window/Screenshot.h"

namespace Zelvo::Testing {
namespace {

class Drawing : public testing::Test {
protected:
    // The screen has the same size as the canvas's referenceSize, so one canvas unit is one pixel
    // and the expected edges can be exact.
    Drawing() { Screen::SetSize(200, 100); }

    /// One object, on black.
    void Show(std::string_view object) {
        // Doubled braces come out as single ones; the lone pair after It takes the object.
        app.Load(fmt::format(
            "- name: Canvas\n"
            "  components: [{{ Canvas: {{ referenceSize: [200, 100] }} }}, {{ Image: {{ color: '#000000' }} }}]\n"
            "  children: [{{ name: It, {} }}]",
            object));
    }

    // Rows follow each other with four bytes to a pixel, so (2, 50) at width 200 starts at 4 * (50
    // * 200 + 2) = 40008. Alpha is left out of the result.
    static std::string PixelAt(const Bitmap& picture, int x, int y) {
        const std::uint8_t* pixel = &picture.rgba.at(4 * (std::size_t(y) * picture.width + x));
        return fmt::format("{:02x}{:02x}{:02x}", pixel[0], pixel[1], pixel[2]);
    }

    TestApp app{{RegisterUiTypes}};
};

TEST_F(Drawing, GivesEachKindOfImageItsPixels) {
    Bitmap square{8, 8};
    square.rgba.assign(std::size_t{4} * 8 * 8, 255);
    app.AddFile("assets/square.png", square.EncodePng());
    // Many cases probe the two sides of an edge. A fill of 0.25 covers 50 of 200 pixels, so x = 49
    // is white and 50 black. The square sprite keeps its shape as 100 by 100 in the middle, from x
    // = 50, unless Cover stretches it over the corners. The clip of width 20 starts at x = 90, so
    // 89 stays black. An alpha of 0.2 over black gives 0.2 * 255 = 51, which is 33 in hex.
    const struct {
        const char* object;
        int x, y;
        const char* expected;
    } cases[]{
        {"components: [{ Image: { color: '#ff8000', radius: 30 } }]", 100, 50, "ff8000"},
        {"components: [{ Image: { radius: [30, 0, 0, 0] } }]", 2, 2, "000000"},
        {"components: [{ Image: { radius: [30, 0, 0, 0] } }]", 199, 0, "ffffff"},
        {"components: [{ Image: { borderWidth: 3, borderColor: '#0000ff' } }]", 2, 50, "0000ff"},
        {"components: [{ Image: { borderWidth: 3, borderColor: '#0000ff' } }]", 3, 50, "ffffff"},
        {"components: [{ Image: { fillAmount: 0.25 } }]", 49, 50, "ffffff"},
        {"components: [{ Image: { fillAmount: 0.25 } }]", 50, 50, "000000"},
        {"components: [{ Image: { fillAmount: 0.25, fillDirection: Clockwise } }]", 150, 20, "ffffff"},
        {"components: [{ Image: { fillAmount: 0.25, fillDirection: Clockwise } }]", 50, 20, "000000"},
        {"components: [{ Image: { sprite: 'asset:square', color: '#00ff00' } }]", 50, 50, "00ff00"},
        {"components: [{ Image: { sprite: 'asset:square' } }]", 49, 50, "000000"},
        {"components: [{ Image: { sprite: 'asset:square', fit: Cover } }]", 0, 0, "ffffff"},
        {"components: [Image, { CanvasGroup: { alpha: 0.2 } }]", 100, 50, "333333"},
        {"components: [{ Rectangle: { width: 20, clip: true } }], children: [{ name: Wide, components: [Image, { "
         "Rectangle: { width: 100 } }] }]",
         89, 50, "000000"},
        // What cannot be drawn must not spoil what follows it.
        {"children: [{ name: Flat, scale: [0, 1, 1], components: [Image] }, { name: Next, components: [Image] }]", 9, 9,
         "ffffff"},
    };
    for (const auto& [object, x, y, expected] : cases) {
        Show(object);
        EXPECT_EQ(PixelAt(Windowing::TakeScreenshot(), x, y), expected) << object << " at " << x << ", " << y;
    }
}

TEST_F(Drawing, SurvivesAnyTextAndSavesAPng) {
    Show("components: [{ Text: { maxLines: 2 } }]");
    const Bitmap empty = Windowing::TakeScreenshot();
    // The strings are invalid UTF-8, an embedded null, unmatched tags, absurd tag values and a
    // very long word. The explicit length 3 keeps what follows the null, where a plain literal
    // would end.
    for (const std::string& text :
         {std::string("\xff\xfe bad \xc3"), std::string("a\0b", 3), std::string("<x><b></i><"),
          std::string("<size=1e30>a</size>x<size=NaN><color=#zz>"), std::string(5000, 'w')}) {
        app.Get<Text>("It")->SetText(text);
        const std::string path = app.Folder() / "shots/text.png";
        Windowing::SaveScreenshot(path);
        const std::optional<Bitmap> saved = Bitmap::Decode(Files::ReadBytes(path));
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->width, 200);
        // The text with extreme sizes may draw nothing; for it, a picture that decodes at the
        // right width is enough.
        if (!text.starts_with("<size")) EXPECT_NE(saved->rgba, empty.rgba) << text;
    }
}

} // namespace
} // namespace Zelvo::Testing
