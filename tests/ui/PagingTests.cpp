/*
 * Drives a paged strip of offers, a panel of picked offers and two iterators through clicks and
 * direct calls, and checks what is shown and which events are raised. In the PagedSelection scene
 * the parts meet in shared assets: the panel writes the number of picks to Picks, and the start
 * button depends on that and on AtLastPage, which the tests set themselves. Spies are connected
 * after the scene is built, so events raised while it is being built are not recorded.
 */
#include "UiKitTest.h"
#include "ui/paging/Carousel.h"
#include "ui/paging/IteratorController.h"
#include "ui/paging/IteratorIndexController.h"

namespace Zelvo::Testing {
namespace {

using namespace Interfaces;
using namespace Utils::Iterator;

/// Seven offers, three to a page, of which the first two can be picked.
class PagedSelection : public UiKitTest {
protected:
    PagedSelection() {
        app.AddAssets("{ Picks: IntVariable, AtLastPage: BoolVariable }");
        app.AddTemplate("Entry", "{ components: [VerticalLayout], children: [{ name: Button, template: Button }] }");
        Show(R"(
            - name: Strip
              components:
                - GridLayout: { cellSize: [100, 40], spacing: [10, 0], constraint: FixedRowCount }
                - Carousel:
                    itemsPerPage: 3
                    itemsMoved: 3
                    movementSpeed: 8
                    paginationButtons: [../Next]
                    OnPageChangeSendCurrentPage: [{ target: ../Page, call: Text.SetText }]
                    OnPageChangeSendMaxPages: [{ target: ../Pages, call: Text.SetText }]
              children: [{ name: A, template: Entry }, { name: B, template: Entry }, name: C, name: D, name: E, name: F, name: G]
            - name: Next
              template: Button
              components: [SyncedCarousel, Button: { OnClick: [call: SyncedCarousel.NextSlide] }]
            - { name: Page, components: [Text] }
            - { name: Pages, components: [Text] }
            - name: Picked
              components:
                - VerticalLayout
                - SelectionPanel:
                    _selectableButtons: [//A/Button, //B/Button]
                    _selectedButtons: [PickedA/Button, PickedB/Button]
                    _itemsSelected: asset:Picks
                - StartButtonActivator: { _atLastPage: asset:AtLastPage, _itemsSelected: asset:Picks, _startButton: ../Start }
              children: [{ name: PickedA, template: Entry }, { name: PickedB, template: Entry }]
            - { name: Start, template: Button }
        )");
    }
};

// Seven items in steps of three make three pages, which begin at the items 0, 3 and 6. The
// percentages match these over the 4 items beyond one page: 0/4, 3/4 and 6/4. Clicks on the last
// page raise nothing more.
TEST_F(PagedSelection, PagesUpToTheLastItemAndSnapsThere) {
    const auto carousel = app.Get<Carousel>("Strip");
    Spy percentages(carousel->OnPageChange);
    carousel->UpdatePercentage();
    for (const char* page : {"1", "2", "3", "3"}) {
        EXPECT_EQ(TextOf("Page"), page);
        UiDriver::Click("Next");
    }
    EXPECT_EQ(TextOf("Pages"), "3");
    EXPECT_THAT(percentages.Values(), ElementsAre(0, 0.75f, 1.5f));
    app.RunFor(2);
    // A cell of 100 and a gap of 10 make 110 for each item, so item 6 lies at -660. The strip
    // needs time to slide there, hence the two seconds before.
    EXPECT_EQ(app.Get<Rectangle>("Strip")->AnchoredPosition(), Vector2(-660, 0));

    carousel->Focus(-1);
    EXPECT_THAT(app.Messages(LogLevel::Error), ElementsAre("[CAROUSEL] Index -1 is out of range!"));
}

// The first round leaves A, B and C, a single page, and the second leaves nothing; Next is hidden
// both times. Despite its name, OnCarouselIsEmpty passes true while there are items and false when
// there are none.
TEST_F(PagedSelection, NoticesThatItemsHaveGone) {
    const auto carousel = app.Get<Carousel>("Strip");
    Spy percentages(carousel->OnPageChange);
    Spy hasItems(carousel->OnCarouselIsEmpty);
    for (const std::string_view names : {"GFED", "CBA"}) {
        for (const char name : names) DestroyNow(app.Find(std::string(1, name)));
        app.Step();
        EXPECT_FALSE(IsShown("Next"));
    }
    EXPECT_THAT(percentages.Values(), ElementsAre(1, 1));
    EXPECT_THAT(hasItems.Values(), ElementsAre(true, false));
}

// Picked entries line up in the order of the clicks, so PickedB comes first here. Taking back A
// leaves one pick, which is enough for Start; taking back B leaves none.
TEST_F(PagedSelection, OffersToStartOnlyWithAPickOnTheLastPage) {
    UiDriver::Click("B/Button");
    UiDriver::Click("A/Button");
    EXPECT_FALSE(IsShown("A"));
    EXPECT_EQ(app.Find("Picked")->GetTransform().Child(0).Name(), "PickedB");
    EXPECT_FALSE(IsShown("Start"));
    app.GetAsset<BoolVariable>("AtLastPage")->SetValue(true);
    UiDriver::Click("PickedA/Button");
    EXPECT_TRUE(IsShown("Start"));
    UiDriver::Click("PickedB/Button");
    EXPECT_FALSE(IsShown("Start"));
}

// Hiding the panel drops its picks, so A can be picked again and the count is 1, not 2.
TEST_F(PagedSelection, BeginsAfreshWhenShownAgain) {
    UiDriver::Click("A/Button");
    app.Find("Picked")->SetActive(false);
    app.Find("Picked")->SetActive(true);
    EXPECT_FALSE(IsShown("PickedA"));
    UiDriver::Click("A/Button");
    EXPECT_EQ(app.GetAsset<IntVariable>("Picks")->Value(), 1);
}

using Iterators = UiKitTest;

TEST_F(Iterators, ShowOneChildAtATimeAndWrapAround) {
    Show(R"(
        - name: Pages
          components: [IteratorController, IteratorSceneObjectEnablerAction]
          children: [name: A, name: B, name: C]
    )");
    const auto pages = app.Get<IteratorController>("Pages");
    Spy first(pages->onFirstItemReachedEvent), last(pages->onLastItemReachedEvent),
        only(pages->onUniqueItemReachedEvent);
    const auto shown = [&] { return std::vector{IsShown("A"), IsShown("B"), IsShown("C")}; };
    EXPECT_THAT(shown(), ElementsAre(true, false, false));
    pages->Previous();
    EXPECT_THAT(shown(), ElementsAre(false, false, true));
    pages->Next();
    EXPECT_THAT(shown(), ElementsAre(true, false, false));

    pages->ClearSceneObjects();
    pages->Next();
    pages->AddSceneObject(app.Find("B"));
    pages->Next();
    // Next on the emptied list raises nothing. With B alone the event for a unique item is raised
    // in place of those for the first and the last, so each count stays at 1.
    EXPECT_THAT((std::vector{first.Count(), last.Count(), only.Count()}), ElementsAre(1, 1, 1));
}

TEST_F(Iterators, ByIndexMayBeginWithNothingAndOutrunTheirEntries) {
    Show(R"(
        - name: Steps
          components:
            - IteratorIndexController: { _pageCount: 2, initialiceInitialItem: false }
            - IteratorIndexEnablerAction: { _entries: [objects: [A, null]] }
          children: [name: A]
    )");
    // Two pages face a single entry. Nothing is chosen at first, index 0 shows A, index 1 has no
    // entry and hides it, and the third step wraps round to 0.
    for (const bool isShown : {false, true, false, true}) {
        EXPECT_EQ(IsShown("A"), isShown);
        app.Get<IteratorIndexController>("Steps")->Next();
    }
}

} // namespace
} // namespace Zelvo::Testing
