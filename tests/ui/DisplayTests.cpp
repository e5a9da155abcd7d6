/*
 * Checks display and layout components in small interfaces loaded from text. Values are set
 * through variables or direct calls, some time or a few frames pass, and the resulting scroll
 * position, fill, text or spacing is read back. Where a change is animated, it is read once on the
 * way and once after the end, which must be hit exactly.
 */
#include "UiKitTest.h"
#include "ui/displays/AutoScrollText.h"
#include "ui/displays/Fillers.h"
#include "ui/displays/TextDisplays.h"
#include "ui/fading/UIMethods.h"
#include "ui/layout/LayoutHelpers.h"

namespace Zelvo::Testing {
namespace {

using namespace Interfaces;
using namespace Utils::UI;

class AutoScroll : public UiKitTest {
protected:
    /// In a view that is 100 high.
    void ShowLines(int count, std::string_view settings) {
        Show(fmt::format(R"(
            - name: View
              components:
                - Rectangle: {{ height: 100 }}
                - ScrollView
                - AutoScrollText:
                    {{ myScrollRect: ., contentFitter: Lines, availableVisibleSpace: 100, mustRenderOnCamera: false, {} }}
              children:
                - name: Lines
                  components: [ContentFitter, PlainText: {{ text: {}, fontSize: 20, lineSpacing: 1 }}]
        )",
                         settings, Join(std::vector<std::string>(count, "x"), "<br>")));
    }

    // Time adds up over successive calls, so each argument counts from the previous reading. A
    // position of 1 is the top and 0 the bottom.
    float PositionAfter(float seconds) {
        app.RunFor(seconds);
        return app.Get<ScrollView>("View")->VerticalNormalizedPosition();
    }
};

TEST_F(AutoScroll, ATimedPassWaitsAtBothEndsAndBeginsAgain) {
    // The 4 seconds include both waits, which leaves 2 for the movement. The readings fall at 1,
    // 2, 3.5 and 4.5 seconds: still waiting at the top, halfway, waiting at the bottom, and back
    // at the top in the next pass.
    ShowLines(10, "scrollSeconds: 4, waitTimeToStart: 1, waitTimeAtFinish: 1");
    EXPECT_EQ(PositionAfter(1), 1);
    EXPECT_NEAR(PositionAfter(1), 0.5f, 0.02f);
    EXPECT_EQ(PositionAfter(1.5f), 0);
    EXPECT_EQ(PositionAfter(1), 1);
}

TEST_F(AutoScroll, BySpeedItCanBePausedAndMayStayAtTheBottom) {
    ShowLines(10, "scrollSpeed: 5, loopScrolling: false");
    EXPECT_NEAR(PositionAfter(1), 0.75f, 0.01f);
    app.Get<AutoScrollText>("View")->PauseScroll(true);
    EXPECT_NEAR(PositionAfter(1), 0.75f, 0.01f);
    app.Get<AutoScrollText>("View")->PauseScroll(false);
    // A quarter is covered per second, so three of these seconds finish the pass and the last one
    // shows that it does not loop.
    EXPECT_EQ(PositionAfter(4), 0);
}

TEST_F(AutoScroll, ATextThatFitsIsCentred) {
    ShowLines(2, "");
    EXPECT_FALSE(app.Get<AutoScrollText>("View")->isScrolleable);
    EXPECT_EQ(app.Get<Rectangle>("Lines")->OnScreen().Center().y, 50);
    EXPECT_EQ(UIUtils::GetReadingSeconds("Mind the ñandú!!"), 1);
}

using Displays = UiKitTest;

TEST_F(Displays, FillersMapAVariableThroughTheirRanges) {
    app.AddAssets("Pressure: FloatVariable");
    Show(R"(
        - name: Dial
          components:
            - Image
            - Scrollbar
            - RadialUIFiller:
                valueToDisplay: asset:Pressure
                radialImage: .
                fillRanges: [{ maxValue: 10, maxAmount: 0.5 }, { minValue: 20, maxValue: 30, minAmount: 0.5, maxAmount: 1 }]
            - ScrollBarFiller:
                { valueToDisplay: asset:Pressure, scrollbar: ., animateScroll: true, scrollRanges: [{ maxValue: 40, maxAmount: 1 }] }
    )");
    // A value between the two ranges, like 15, empties the dial, while 40, beyond the last range,
    // keeps that range's final amount. 25 is halfway from 20 to 30 and so halfway from 0.5 to 1.
    for (const auto& [value, fill] : {std::pair{5.0f, 0.25f}, {15, 0}, {25, 0.75f}, {-1, 0}, {40, 1}}) {
        app.GetAsset<FloatVariable>("Pressure")->SetValue(value);
        EXPECT_EQ(app.Get<Image>("Dial")->FillAmount(), fill) << value;
    }
    // No frame ran during the loop, so the animated bar sets out from 0 towards 1 only now, and
    // takes about half a second.
    app.RunFor(0.25f);
    EXPECT_NEAR(app.Get<Scrollbar>("Dial")->Value(), 0.5f, 0.07f);
    app.RunFor(0.3f);
    EXPECT_EQ(app.Get<Scrollbar>("Dial")->Value(), 1);
}

TEST_F(Displays, AProgressBarEasesAndThenSnaps) {
    Show("- { name: Bar, components: [Image: { fillAmount: 0 }, ProgressBar] }");
    // The percentage is limited to 1. The bar closes in exponentially, 1 - 1/e = 0.63 after a
    // second, and by that curve alone would still be short of 1 after five, so the end has to be
    // snapped to.
    app.Get<ProgressBar>("Bar")->UpdatePercentage("Hub", 1.5f);
    app.RunFor(1);
    EXPECT_NEAR(app.Get<Image>("Bar")->FillAmount(), 0.63f, 0.01f);
    app.RunFor(4);
    EXPECT_EQ(app.Get<Image>("Bar")->FillAmount(), 1);
}

TEST_F(Displays, ATimeShowsItsMinutesAndSeconds) {
    Show(R"(
        - { name: Clock, components: [Text, TimeDisplay: { timeElementType: TwoPoints, timeText: . }] }
        - { name: Lap, components: [Text, TimeDisplay: { timeTextProUGUI: . }] }
    )");
    app.Get<TimeDisplay>("Clock")->SetTime(125.9f);
    app.Get<TimeDisplay>("Lap")->SetTime(65 * 60 + 7.0f);
    EXPECT_EQ(TextOf("Clock"), "02:05");
    // The 65 minutes wrap at the hour, leaving 5. In the other display the fraction of 125.9 is
    // dropped, not rounded.
    EXPECT_EQ(TextOf("Lap"), "05'07''");
}

TEST_F(Displays, ACountFollowsAdditionsAndAnAlignmentIsCopiedOnRequest) {
    app.AddAssets("{ Tools: SceneObjectRuntimeSet, Changed: ScriptableEvent }");
    Show(R"(
        - { name: Title, components: [Text] }
        - name: Count
          components:
            - Text
            - RuntimeSetCountDisplay: { _textBox: ., _runtimeSet: asset:Tools }
            - TextConfigImitator: { OnCopyRequest: asset:Changed, targetText: ../Title, copyAlignment: true }
    )");
    const auto tools = app.GetAsset<RuntimeSet>("Tools");
    EXPECT_EQ(TextOf("Count"), "0");
    tools->Add(app.Find("Title"));
    tools->Remove(app.Find("Title"));
    // Only an addition refreshes the text, so it still shows 1 although the set is empty again.
    EXPECT_EQ(TextOf("Count"), "1");

    app.Step();
    app.GetAsset<ScriptableEvent>("Changed")->Raise(nullptr);
    // The alignment changes after the request was raised and is still picked up, since the copy is
    // made in a later frame.
    app.Get<Text>("Title")->SetHorizontalAlignment(HorizontalAlignment::Right);
    app.Step(2);
    EXPECT_EQ(app.Get<Text>("Count")->GetHorizontalAlignment(), HorizontalAlignment::Right);
}

using Layouts = UiKitTest;

TEST_F(Layouts, FreeRoomGoesToTheSpacingAndThenToTheSides) {
    // The row is 1000 wide with three items. Optimizing counts what would fit at the minimum
    // spacing: nine items of 100 leave 100 for eight gaps, 12.5 each. Otherwise the two real gaps
    // would get 350 each, are held to 50, and the remaining 600 is split between the sides. Items
    // of 900 do not fit and get the minimum.
    const struct {
        const char* settings;
        int itemWidth;
        float spacing;
        int padding;
    } cases[] = {
        {"_minWidthSpacing: 10, _optimizeWidthSpacing: true", 100, 12.5f, 0},
        {"_minWidthSpacing: 10", 100, 50, 300},
        {"_minWidthSpacing: 10", 900, 10, 0},
        {"_minWidthSpacing: 0", 0, 7, 0}, // nothing to go by, so as it was
    };
    for (const auto& [settings, itemWidth, spacing, padding] : cases) {
        app.AddTemplate(fmt::format("Item{}", itemWidth),
                        fmt::format("components: [Rectangle: {{ width: {}, height: 40 }}]", itemWidth));
        Show(fmt::format(R"(
            - name: Row
              components: [Rectangle: {{ height: 40 }}, HorizontalLayout: {{ spacing: 7 }}, JustifyLayout: {{ _maxWidthSpacing: 50, {0} }}]
              children: [{{ name: A, template: Item{1} }}, {{ name: B, template: Item{1} }}, {{ name: C, template: Item{1} }}]
        )",
                         settings, itemWidth));
        app.Get<Rectangle>("Row")->SetWidth(1000);
        app.Step(3);
        EXPECT_EQ(app.Get<HorizontalLayout>("Row")->Spacing(), spacing) << settings;
        EXPECT_EQ(app.Get<HorizontalLayout>("Row")->GetPadding()->left, padding) << settings;
    }
}

TEST_F(Layouts, CellsShareTheParentAndARebuildEndsWithTheGroupsOn) {
    Show(R"(
        - name: Frame
          components: [Rectangle: { width: 320, height: 50 }, RebuildLayoutHelper: { targetRects: [Three], targetLayoutGroups: [Three] }]
          children:
            - name: Three
              components: [GridLayout: { constraint: FixedRowCount, spacing: [10, 0] }, GridLayoutCellSizeSetter: { desiredElements: 3 }]
            - name: Zero
              components: [GridLayout: { constraint: FixedRowCount }, GridLayoutCellSizeSetter: { desiredElements: 0 }]
    )");
    const auto grid = app.Get<GridLayout>("Three");
    // Two gaps of 10 leave 300 of the frame's 320 for three cells, and the one row takes the full
    // height of 50. Asking for 0 elements leaves the cell size as it was.
    EXPECT_EQ(grid->CellSize(), Vector2(100, 50));
    EXPECT_EQ(app.Get<GridLayout>("Zero")->CellSize(), Vector2(100, 100));

    const auto helper = app.Get<RebuildLayoutHelper>("Frame");
    Spy finished(helper->OnRebuildLayoutFinished);
    helper->RebuildLayout();
    // The groups go off at once and come back on within the next two frames, with one finished
    // event.
    EXPECT_FALSE(grid->IsActiveAndEnabled());
    app.Step(2);
    EXPECT_TRUE(grid->IsActiveAndEnabled());
    EXPECT_EQ(finished.Count(), 1);
}

} // namespace
} // namespace Zelvo::Testing
