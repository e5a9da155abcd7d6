/*
 * Two tables of strings go straight through ParseRichText and ShapeArabic, which need no scene.
 * The later tests put a Text component on a page, set its text and query its layout with no frame
 * stepped in between, so a new text must count from the next query on.
 */
#include "engine/ui/UiTest.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/Text.h"

namespace Zelvo::Testing {
namespace {

using Texts = UiTest;

TEST(RichText, ReadsItsTagsAndLeavesTheRestAsText) {
    const auto describe = [](const std::string& text) {
        std::string runs;
        for (const TextRun& run : ParseRichText({.text = text, .fontSize = 10})) {
            if (run.text.empty()) continue;
            runs += fmt::format("[{}{}{} {}]", run.fontSize, run.bold ? "b" : "", run.color ? "c" : "", run.text);
        }
        return runs;
    };
    // Sizes start from the base of 10: 200% gives 20, and closing the inner 5 returns to 20, not
    // to 10. Tags may cross, so c is bold and coloured while d is just coloured. A tag that cannot
    // be read stays in the text.
    const std::pair<const char*, const char*> cases[]{
        {"a<B>b<color=#FF0000FF>c</b>d</color>e", "[10 a][10b b][10bc c][10c d][10 e]"},
        {"<size=200%>a<size=5>b</size>c<br>", "[20 a][5 b][20 c\n]"},
        {"1 < 2 <b>x", "[10 1 < 2 ][10b x]"},
        {"<blink></b><color=mauve><size=-1><>", "[10 <blink></b><color=mauve><size=-1><>]"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(describe(text), expected);
}

TEST(ArabicShaper, JoinsLettersAndOrdersThemFromTheLeft) {
    // Expected strings are listed from the left. In the first, four letters give three characters
    // because lam and alef merge. Latin words and digits keep their own order, but a line break is
    // reversed with the rest, so the second line comes first.
    const struct {
        const char* text;
        ShapingOptions options;
        const char* expected;
    } cases[]{
        {"سلام", {}, "\uFEE1\uFEFC\uFEB3"},
        {"بَب", {}, "\uFE90\u064E\uFE91"},
        {"ب (Hub 12)", {}, "(Hub 12) \uFE8F"},
        {"ب\nت", {}, "\uFE95\n\uFE8F"},
        {"ب 12", {.farsi = false, .preserveNumbers = false}, "١٢ \uFE8F"},
        {"ب 12", {.preserveNumbers = false}, "۱۲ \uFE8F"},
        {"\u06CC", {}, "\uFBFC"},
        {"\u06CC", {.farsi = false}, "\uFEF1"},
        {"<b>ب</b>", {.fixTextTags = true}, ">b/<\uFE8F>b<"},
        {"Hello", {}, "Hello"},
        {"", {}, ""},
    };
    for (const auto& [text, options, expected] : cases) EXPECT_EQ(ShapeArabic(text, options), expected) << text;
}

TEST_F(Texts, ArabicIsReorderedOnceHoweverItArrives) {
    Show("- { name: It, components: [Text] }");
    const auto text = app.Get<Text>("It");
    const auto x = [&](int index) { return text->CharacterOnScreen(index).Center().x; };
    const std::string raw = "باب AB";

    text->SetText(raw);
    // Indices follow the string, not the screen: A and B are 4 and 5, and stand left of the
    // letters 2 and 0.
    EXPECT_TRUE(x(4) < x(5) && x(5) < x(2) && x(2) < x(0));
    const float a = x(4), first = x(0);
    EXPECT_GT(first, 1260) << "it begins at the right";

    // Shaped, it is shown from the right, so the A is now its last character.
    for (const bool isReversed : {false, true}) {
        text->SetRightToLeft(isReversed);
        text->SetText(isReversed ? ReverseCharacters(ShapeArabic(raw)) : ShapeArabic(raw));
        EXPECT_NEAR(x(0), first, 1);
        EXPECT_NEAR(x(5), a, 1);
    }
}

TEST_F(Texts, LinesAreLimitedAndAsHighInEveryScript) {
    Show("- { name: It, components: [{ Rectangle: { width: 120 } }, { Text: { maxLines: 2, fontSize: 20 } }] }");
    const auto text = app.Get<Text>("It");
    text->SetText("Hola");
    const float lineHeight = text->Layout().Size().y;
    EXPECT_FALSE(text->Layout().IsCutShort());
    text->SetText("مرحبا");
    EXPECT_NEAR(text->Layout().Size().y, lineHeight, 1);

    text->SetText("Many more words than two such lines could ever hold");
    EXPECT_EQ(text->Layout().LineCount(), 2);
    EXPECT_TRUE(text->Layout().IsCutShort());
}

} // namespace
} // namespace Zelvo::Testing
