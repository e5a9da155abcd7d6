/*
 * Loads small scenes from text and compares the resulting screen areas with figures worked out by
 * hand. Areas are given as corner and size, measured from the top left with y growing downwards,
 * on a canvas of 1280 by 800 unless a test resizes the screen. Several checks read an area
 * straight after a change, without a step, and so rely on the layout being brought up to date when
 * it is asked for. The last test compares painted output instead of areas.
 */
#include "engine/ui/UiTest.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/drawing/Image.h"
#include "engine/ui/layout/LayoutGroups.h"
#include "engine/ui/text/Text.h"

namespace Zelvo::Testing {
namespace {

using Layout = UiTest;

TEST_F(Layout, PlacesARectangleInItsParent) {
    // Four margins run top, right, bottom, left, so [1, 2, 3, 4] leaves 1280 - 4 - 2 = 1274 by 800
    // - 1 - 3 = 796. Two are vertical, then horizontal: the bottom bar starts at 800 - 10 - 60 =
    // 730. Positions count y upwards, so -7 moves the rectangle down by 7. In the last case the
    // pivot is the top left corner, which stays at the centre (640, 400) while the size scales
    // from there.
    const std::pair<const char*, Area> cases[]{
        {"components: [Rectangle]", {{0, 0}, {1280, 800}}},
        {"components: [{ Rectangle: { margin: [1, 2, 3, 4] } }]", {{4, 1}, {1274, 796}}},
        {"components: [{ Rectangle: { width: 200, height: 100 } }]", {{540, 350}, {200, 100}}},
        {"components: [{ Rectangle: { anchor: Bottom, height: 60, margin: [10, 20] } }]", {{20, 730}, {1240, 60}}},
        {"components: [{ Rectangle: { anchor: TopRight, width: 50, height: 50 } }], position: [-5, -7, 0]",
         {{1225, 7}, {50, 50}}},
        {"components: [{ Rectangle: { width: 200, height: 100, pivot: [0, 1] } }], scale: [2, 0.5, 1]",
         {{640, 400}, {400, 50}}},
    };
    for (const auto& [object, expected] : cases) {
        // Doubled braces are literal ones to fmt; the single pair takes the case's text.
        Show(fmt::format("- {{ name: It, {} }}", object));
        EXPECT_EQ(AreaOf("It"), expected) << object;
    }
}

TEST_F(Layout, ScalesWithTheScreenAndUsesTheExtraRoom) {
    Show("- { name: Bar, components: [{ Rectangle: { anchor: Top, height: 100 } }] }");
    Screen::SetSize(1000, 400);
    // The height gives the smaller scale, 400 / 800 = 0.5, so the canvas becomes 1000 / 0.5 = 2000
    // units wide and the bar is drawn 50 high.
    EXPECT_EQ(app.Get<Rectangle>("Bar")->Size(), Vector2(2000, 100));
    EXPECT_EQ(AreaOf("Bar"), (Area{{0, 0}, {1000, 50}}));
}

TEST_F(Layout, ARowSharesItsRoomAndFollowsItsChildren) {
    Show(R"(
        - name: Row
          components: [{ Rectangle: { anchor: TopLeft, width: 540, height: 60 } }, { HorizontalLayout: { padding: 10, spacing: 10, align: Left } }]
          children:
            - { name: Fixed, components: [{ Rectangle: { width: 100, height: 20 } }] }
            - name: Logic only
            - { name: One, components: [{ Rectangle: { flex: 1 } }] }
            - { name: Three, components: [{ Rectangle: { flex: 3 } }] }
            - { name: Badge, components: [{ Rectangle: { floating: true, anchor: TopRight, width: 8, height: 8 } }] }
    )");
    EXPECT_EQ(AreaOf("Fixed"), (Area{{10, 20}, {100, 20}}));
    // Padding leaves 520, of which the fixed child and two gaps take 120. The other 400 is shared
    // 1 to 3, as 100 and 300. The child without a rectangle gets neither room nor a gap.
    EXPECT_EQ(AreaOf("One"), (Area{{120, 10}, {100, 40}}));
    EXPECT_EQ(AreaOf("Three"), (Area{{230, 10}, {300, 40}}));
    // A floating child ignores the row and its padding and keeps to its own anchor, at 540 - 8 =
    // 532.
    EXPECT_EQ(AreaOf("Badge"), (Area{{532, 0}, {8, 8}}));

    app.Find("One")->SetActive(false);
    app.Find("Fixed")->GetTransform().SetSiblingIndex(3);
    app.Step();
    // With One inactive a single gap remains: 520 - 100 - 10 = 410. Fixed now comes last, at 10 +
    // 410 + 10 = 430.
    EXPECT_EQ(AreaOf("Three"), (Area{{10, 10}, {410, 40}}));
    EXPECT_EQ(AreaOf("Fixed").corner.x, 430);

    app.Get<HorizontalLayout>("Row")->SetEnabled(false);
    EXPECT_EQ(AreaOf("Fixed").corner.x, 430) << "a disabled group leaves its children where they are";

    app.Get<HorizontalLayout>("Row")->SetEnabled(true);
    app.Find("Fixed")->GetTransform().SetParent(app.Find("Canvas")->GetTransform());
    app.Step();
    EXPECT_EQ(AreaOf("Three").size.x, 520);
    // Outside the row it follows its own anchor again and sits in the middle of the canvas.
    EXPECT_EQ(AreaOf("Fixed").Center(), Vector2(640, 400));
}

TEST_F(Layout, AFittedColumnGrowsWithItsWrappedText) {
    Show(R"(
        - name: Card
          components: [{ Rectangle: { anchor: Top, width: 220 } }, { VerticalLayout: { padding: 10 } }, ContentFitter]
          children:
            - { name: Body, components: [{ Text: { text: Short, fontSize: 20, lineSpacing: 1.5 } }] }
            - { name: Footer, components: [{ Rectangle: { height: 40 } }] }
    )");
    // One line of text is 20 * 1.5 = 30 high, between the padding and above the footer.
    EXPECT_EQ(AreaOf("Card").size.y, 10 + 30 + 40 + 10);

    const auto body = app.Get<Text>("Body");
    body->SetText("A text that is much too long for a single line of this card");
    const int lines = body->Layout().LineCount();
    // Where the text breaks depends on the font, so the count is read back and only its lower
    // bound is fixed.
    EXPECT_GE(lines, 3);
    EXPECT_EQ(AreaOf("Footer").corner.y, 10 + 30 * lines);
}

TEST_F(Layout, AGridWrapsByItsConstraint) {
    // Each case gives the corner of the fifth cell, with steps of 110 across and 55 down. Three
    // columns fill 320 exactly, so it lands in the second column of the second row. A single row
    // runs on past the grid's width to 4 * 110 = 440. A count of 0 acts as 1, which gives one
    // column and 4 * 55 = 220.
    const std::pair<const char*, Vector2> cases[]{
        {"constraint: Flexible", {110, 55}},
        {"constraint: FixedColumnCount, constraintCount: 2", {0, 110}},
        {"constraint: FixedRowCount, constraintCount: 1", {440, 0}},
        {"constraint: FixedColumnCount, constraintCount: 0", {0, 220}},
    };
    for (const auto& [constraint, fifth] : cases) {
        Show(fmt::format(R"(
            - name: Grid
              components:
                - Rectangle: {{ anchor: TopLeft, width: 320 }}
                - GridLayout: {{ cellSize: [100, 50], spacing: [10, 5], {} }}
              children: [{{ name: Cell, components: [Rectangle] }}])",
                         constraint));
        Ref<Rectangle> last;
        // The cell from the scene is the first, so the last of four copies is the fifth.
        for (int i = 0; i < 4; ++i) last = Instantiate(app.Get<Rectangle>("Cell"), app.Find("Grid")->GetTransform());
        EXPECT_EQ(last->OnScreen(), (Area{fifth, {100, 50}})) << constraint;
    }
}

TEST_F(Layout, AScrollViewMovesClipsAndKeepsItsBarInStep) {
    Show(R"(
        - name: List
          components: [{ Rectangle: { anchor: Top, height: 200 } }, { ScrollView: { verticalScrollbar: //Bar } }]
          children:
            - name: Content
              components: [VerticalLayout]
              children:
                - { name: First, components: [{ Rectangle: { height: 100 } }, Button] }
                - { name: Filler, components: [{ Rectangle: { height: 800 } }] }
                - { name: Last, components: [{ Rectangle: { height: 100 } }, Button] }
        - name: Bar
          components: [{ Rectangle: { anchor: BottomRight, width: 10, height: 100 } }, { Scrollbar: { vertical: true, handle: Handle } }]
          children: [{ name: Handle, components: [Rectangle] }]
    )");
    const auto list = app.Get<ScrollView>("List");
    Spy firstClicks(app.Get<Button>("First")->OnClick), lastClicks(app.Get<Button>("Last")->OnClick);
    EXPECT_EQ(list->VerticalNormalizedPosition(), 1);
    // The content is 1000 high in a view of 200, so the handle takes a fifth of the bar's 100.
    EXPECT_NEAR(AreaOf("Handle").size.y, 20, 0.01);

    UiDriver::Drag("First", {0, -40});
    EXPECT_EQ(firstClicks.Count(), 0) << "a drag is no click";
    UiDriver::Scroll("List", -2);
    // The drag moved the content by 40 and the scroll by another 160. Of the 800 that can be
    // scrolled, 200 is a quarter, which leaves the bar at 0.75.
    EXPECT_EQ(AreaOf("First").corner.y, -200);
    EXPECT_EQ(app.Get<Scrollbar>("Bar")->Value(), 0.75f);

    // The handle has 100 - 20 = 80 to travel, so 40 is half of the range and takes 0.75 to 0.25.
    UiDriver::Drag("Handle", {0, 40});
    EXPECT_NEAR(list->VerticalNormalizedPosition(), 0.25f, 1e-4);
    EXPECT_FALSE(Compositor::Current().HitTest(AreaOf("Last").Center())) << "clipped";
    // The driver scrolls the button into view before it clicks, which takes the list to its end.
    UiDriver::Click("Last");
    EXPECT_EQ(lastClicks.Count(), 1);
    EXPECT_EQ(list->VerticalNormalizedPosition(), 0);

    app.Get<Rectangle>("Filler")->SetHeight(0);
    app.Find("Last")->SetActive(false);
    app.Step();
    EXPECT_EQ(AreaOf("First").corner.y, 0) << "content that has shrunk comes back";
    list->Content()->SetPivot({0.5f, 0.5f});
    // The content is now 100 high and shorter than the view, so its pivot decides where it rests:
    // (200 - 100) / 2 = 50.
    EXPECT_EQ(AreaOf("First").corner.y, 50);
}

TEST_F(Layout, OnlyWhatChangedIsDrawnAgain) {
    Show(R"(
        - { name: Back, components: [Image] }
        - { name: Dot, components: [{ Rectangle: { anchor: TopLeft, width: 10, height: 10, margin: 20 } }, Image] }
        - { name: Label, components: [{ Text: { text: Hello } }] }
    )");
    Compositor& compositor = Compositor::Current();
    const DrawList before = compositor.Paint();
    const std::uint64_t version = compositor.Version();
    // Setting the text that is already there must not count as a change.
    app.Get<Text>("Label")->SetText("Hello");
    app.Step(3);
    EXPECT_EQ(compositor.Version(), version);

    app.Find("Dot")->GetTransform().SetLocalPosition({5, 0, 0});
    app.Step();
    EXPECT_NE(compositor.Version(), version);
    // The dot covered 20 to 30 and now covers 25 to 35 across. The changed area joins both places
    // and adds one pixel on each side: 19 to 36 across and 19 to 31 down.
    EXPECT_EQ(Difference(before, compositor.Paint()), (Area{{19, 19}, {17, 12}}));
}

} // namespace
} // namespace Zelvo::Testing
