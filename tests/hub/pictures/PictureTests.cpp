/*
 * Checks how widgets get their pictures: from a shared load, from the thumbnails stored on the
 * device, or from the server again. The fixture publishes images whose width tells them apart, and
 * opens a scene of inactive widgets that a test switches on when it wants a load to begin. Faults
 * injected into the sandbox server then decide which requests succeed, and the tests compare the
 * sprites, request lines and files that result.
 */
#include "hub/LibraryTest.h"
#include "hub/pictures/SpriteLoaders.h"

namespace Zelvo::Testing {
namespace {

struct Pictures : LibraryTest {
    // Must agree with the file name a.png that Publish gives the picture.
    static constexpr const char* Address = "/pictures/Fire/a.png";

    // The template is inactive, so a widget does not start by itself when the scene opens. Its
    // type is Platform unless the scene passes another, as Fifth and Tile do.
    Pictures() {
        Publish(2);
        app.AddTemplate("Picture", R"(
            parameters: { type: Platform }
            active: false
            components:
              - Image
              - SpriteLoader: { spriteType: $type, simulationApp: asset:Shown, spriteDataObject: asset:Sprites }
        )");
    }

    /// A thumbnail of that width. Each width has another file size.
    void Publish(int width) {
        // Four bytes per pixel: width 2 gives the eight values 0, 1, 4, 9, 16, 25, 36 and 49. From
        // i = 16 on the squares no longer fit a byte and wrap, 256 becoming 0.
        Bitmap bitmap{width, 1};
        for (int i = 0; i < 4 * width; ++i) bitmap.rgba.push_back(static_cast<std::uint8_t>(i * i));
        // Replaces the whole list, so a picture that a test has added besides this one is dropped
        // by another call.
        content.catalogue[0].pictures = {{"platform", {"a.png", bitmap.EncodePng()}}};
    }

    void Open() {
        Launch("pico", R"(
            - { name: First, template: Picture }
            - { name: Second, template: Picture }
            - { name: Fifth, template: Picture, with: { type: Image5 } }
            - { name: Tile, template: Picture, with: { type: Library } }
            - name: Button
              components: [Image, AppButtonSpriteLoader: { imageComp: ., spriteDataObject: asset:Sprites }]
        )");
    }

    Ref<Sprite> SpriteOn(std::string_view widget) const { return app.Get<Image>(widget)->OverrideSprite(); }
    bool AwaitSpriteOn(std::string_view widget) {
        return app.Await([&] { return static_cast<bool>(SpriteOn(widget)); }, 20);
    }

    /// The widths of the pictures that a widget shows in a new run, until it has made up its mind and shown `count`.
    std::vector<int> WidthsShown(int count) {
        Open();
        std::vector<int> widths;
        const Spy loaded(app.Get<SpriteLoader>("First")->OnSpriteLoaded,
                         [&](Ref<Sprite> sprite) { widths.push_back(sprite->Area().width); });
        // The log count is cumulative, so the level before activation is kept and the wait looks
        // for a rise above it.
        const int decisions = app.Logged("Need to download");
        app.Find("First")->SetActive(true);
        // Both conditions are needed: a stored picture can show before the decision about
        // downloading is logged, and a decision alone does not mean that the expected pictures
        // have arrived.
        EXPECT_TRUE(
            app.Await([&] { return app.Logged("Need to download") > decisions && loaded.Count() >= count; }, 20));
        return widths;
    }
};

TEST_F(Pictures, WidgetsForOnePictureShareOneLoadAndOneSprite) {
    Open();
    app.Find("First")->SetActive(true);
    app.Find("Fifth")->SetActive(true);
    app.Get<AppButtonSpriteLoader>("Button")->Init("Fire");
    ASSERT_TRUE(AwaitSpriteOn("Button"));
    app.Find("Second")->SetActive(true);

    EXPECT_EQ(SpriteOn("First"), SpriteOn("Button"));
    EXPECT_EQ(SpriteOn("Second"), SpriteOn("Button"));
    // Nothing is published for Image5, so this widget stays without a sprite.
    EXPECT_FALSE(SpriteOn("Fifth"));
    EXPECT_THAT(RequestLines(), ElementsAre(std::string("GET ") + Address));
    EXPECT_TRUE(Files::Exists(DataPath("thumbnails/Fire/a.png")));
}

TEST_F(Pictures, AStoredPictureShowsAtOnceAndIsFetchedAgainOnlyWhenItsSizeHasChanged) {
    EXPECT_THAT(WidthsShown(1), ElementsAre(2));
    EXPECT_THAT(WidthsShown(1), ElementsAre(2));
    // The second run shows the stored file and asks for the headers alone, without a GET.
    EXPECT_THAT(RequestLines(), ElementsAre(std::string("HEAD ") + Address));

    // The new size is noticed in steps. A failed HEAD leaves the stored picture alone, a GET cut
    // short shows the old one a second time, and the undisturbed run shows 2 and then 30.
    Publish(30);
    sandbox.Inject(std::string("HEAD ") + Address, Fault::Fail(500), 1);
    EXPECT_THAT(WidthsShown(1), ElementsAre(2));
    sandbox.Inject(std::string("GET ") + Address, Fault::CutShort(10), 1);
    EXPECT_THAT(WidthsShown(2), ElementsAre(2, 2));
    EXPECT_THAT(WidthsShown(2), ElementsAre(2, 30));

    // An unreadable stored file is not shown, so the first and only width is that of the new
    // download.
    Files::Replace(DataPath("thumbnails/Fire/a.png"), "damaged");
    EXPECT_THAT(WidthsShown(1), ElementsAre(30));
}

TEST_F(Pictures, ATileWithoutItsOwnPictureKeepsThePlatformsUntilItsOwnCanBeHad) {
    Bitmap library{5, 1};
    library.rgba.assign(20, 7);
    content.catalogue[0].pictures.push_back({"library", {"b.png", library.EncodePng()}});
    Open();
    app.Find("First")->SetActive(true);
    ASSERT_TRUE(AwaitSpriteOn("First"));

    // Without a count the fault stays until ClearFaults, so a repeated request would fail too.
    sandbox.Inject("GET /pictures/Fire/b.png", Fault::Fail(503));
    app.Find("Tile")->SetActive(true);
    ASSERT_TRUE(AwaitSpriteOn("Tile"));
    EXPECT_EQ(SpriteOn("Tile")->Area().width, 2);
    EXPECT_FALSE(Files::Exists(DataPath("thumbnails/Fire/b.png")));

    sandbox.ClearFaults();
    // Switching the widget off and on makes it try for its own picture again.
    app.Find("Tile")->SetActive(false);
    app.Find("Tile")->SetActive(true);
    EXPECT_TRUE(app.Await([&] { return SpriteOn("Tile") && SpriteOn("Tile")->Area().width == 5; }, 20));
}

TEST_F(Pictures, AWaitEndsWithItsWidgetAndALoadThatIsGivenUpIsTakenOver) {
    Open();
    // The stall hits one GET, so a load started anew by the remaining widget can finish.
    sandbox.Inject(std::string("GET ") + Address, Fault::Stall(), 1);
    app.Find("First")->SetActive(true);
    app.Find("Second")->SetActive(true);
    app.Get<AppButtonSpriteLoader>("Button")->Init("Fire");
    ASSERT_TRUE(app.Await([&] { return !RequestLines().empty(); }));
    // First and Second give up in different ways, by deactivation and by disabling, which leaves
    // Button as the one still waiting for Fire.
    TextVariable("Shown")->SetValue("Crane");
    app.Find("First")->SetActive(false);
    app.Get<SpriteLoader>("Second")->SetEnabled(false);

    EXPECT_TRUE(AwaitSpriteOn("Button"));
    // Leaves time for a late result to reach the disabled widget, which must stay empty.
    app.RunFor(1);
    EXPECT_FALSE(SpriteOn("Second"));
}

TEST_F(Pictures, ANameFromTheServerCannotLeadOutOfItsFolder) {
    // The three cases are a parent step in the simulation's name, a file name that is itself the
    // parent folder, and a backslash path.
    for (const auto& [name, file] : {std::pair("../x", "a.png"), {"Fire", ".."}, {"Fire", R"(..\a.png)"}}) {
        content.catalogue[0].name = name;
        content.catalogue[0].pictures[0].image.name = file;
        Open();
        TextVariable("Shown")->SetValue(name);
        app.Find("First")->SetActive(true);
        app.Step(3);
        EXPECT_THAT(Files::ListFolders(App().PersistentDataPath()), IsEmpty()) << name << " " << file;
    }
    // Counted over the three runs together, one refusal for each case.
    EXPECT_EQ(app.Logged("Picture refused"), 3);
}

} // namespace
} // namespace Zelvo::Testing
