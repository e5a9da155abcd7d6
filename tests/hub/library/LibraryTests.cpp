/*
 * Exercises the library of applications on a headset: the buttons made from the catalogue, the
 * filters that hide them, the popup beside a button and the menu for uninstalling. The fixture
 * declares assets and a button template, and Open adds the library's components to the scene of
 * the base class before it launches. Install and download states travel through the shared
 * Statuses asset, while flags such as Library and Details tell which view is visible. What a test
 * installs or downloads before Open is there from the start; later changes have to reach the
 * buttons by themselves.
 */
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/events/UiDriver.h"
#include "engine/ui/text/Text.h"
#include "hub/library/AppButtons.h"
#include "hub/simulations/ControllerTest.h"
#include "state/spatial/TransformVariable.h"

namespace Zelvo::Testing {
namespace {

struct Library : ControllerTest {
    Library() {
        app.AddAssets(R"(
            Dictionary: StringDictionary
            Installed: { AppInstalledFilter: { appStatusObject: asset:Statuses } }
            Downloaded: { AppDownloadedFilter: { appStatusObject: asset:Statuses } }
            All: AppTrueFilter
            Empty: BoolVariable
            MenuButton: TransformVariable
            Origin: AssetObjectVariable
            MenuShown: BoolVariable
        )");
        // The order of the children matters: the popup test reaches the More toggle as child 2,
        // after Title and Overlay.
        app.AddTemplate("Button", R"(
            components:
              - Toggle: { OnValueChanged: [{ call: AppLibraryButton.HandleButtonClick }] }
              - RuntimeTranslatableText: { translationDictionary: asset:Dictionary, textComponent: Title }
              - AppLibraryButton:
                  { _appTitleText: ., _installOverlayIcon: Overlay, contextMenuToggle: More, appStatusObject: asset:Statuses }
            children:
              - { name: Title, components: [Text] }
              - { name: Overlay }
              - { name: More, components: [Rectangle: { width: 20, height: 20, anchor: TopRight }, Toggle] }
        )");
    }

    // Both arguments are pasted into the scene as text, so they must be valid in its notation,
    // such as "[asset:Installed]". FILTERS is replaced first, so a filter text that contained the
    // word OPERATION would be changed by the second replacement.
    void Open(std::string_view filters = "[asset:All]", std::string_view operation = "AND") {
        // This text continues the last component list of LibraryScene, so its indentation has to
        // fit the end of that scene. Once the buttons are loaded, Init comes before Refresh.
        std::string scene = LibraryScene() + std::string(R"(
                    OnAppButtonsLoaded:
                      - { call: AppPlatformVisibilityController.Init }
                      - { call: AppPlatformVisibilityController.Refresh }
                - AppPlatformVisibilityController:
                    visibilityFilters: FILTERS
                    filterOperation: OPERATION
                    subscribeToAppChanges: true
                    onNotProductsAvailableEvent: [{ target: asset:Empty, call: SetValue, with: true }]
                - LibraryContextMenuFacade:
                    { parentRT: Popup, scrollRect: Scroll, containerXPos: 5, containerYPos: -7, detailsToggle_lb: Popup }
              children:
                - name: Scroll
                  components: [ScrollView]
                  children: [{ name: Grid, components: [GridLayout: { cellSize: [600, 300] }] }]
                - name: Popup
                  active: false
                  components: [Rectangle: { width: 100, height: 50, anchor: TopLeft }, Toggle]
            - name: Menu
              active: false
              components:
                - LibraryContextMenu:
                    uninstallButtons: [Uninstall]
                    openSimulationViewButtons: [Open]
                    confirmUninstallToggle: /Confirm
                    libraryButtonTransformVariable: asset:MenuButton
                    appStatusObject: asset:Statuses
                    libraryContextMenuVisible: asset:MenuShown
                    simulationViewApp: asset:Shown
                    originalViewVariable: asset:Origin
                    libraryViewVisible: asset:Library
                    simulationViewVisible: asset:Details
              children: [{ name: Uninstall, components: [Toggle] }, { name: Open, components: [Toggle] }]
            - { name: Confirm, components: [Toggle] }
        )");
        Launch("pico", ReplaceAll(ReplaceAll(scene, "FILTERS", filters), "OPERATION", operation));
    }

    Ref<AppLibraryButton> ButtonOf(const std::string& name) const {
        return app.Get<SimulationView>("VR")->GetLibraryButtonFromAppName(name);
    }
};

TEST_F(Library, EachApplicationForThisHeadsetGetsAButtonThatFollowsItsState) {
    // The application is both installed and downloaded before the launch. After the uninstall
    // further down the download is still there, so the state falls back to DownloadedState and the
    // overlay for installing appears.
    InstallFire("1.10");
    DownloadFire();
    Open();
    ASSERT_EQ(ShownIn("Grid"), "Button(Clone)");
    EXPECT_EQ(app.Get<Text>("Title")->GetText(), "Fire drill");
    EXPECT_FALSE(app.Find("Overlay")->IsActiveSelf());
    EXPECT_FALSE(Flag("Empty")->Value());

    Click("Button(Clone)");
    EXPECT_EQ(Record().intents.size(), 1u);
    // The click has started the application, so the hub has to come back to the front and run on
    // before it can take note of the uninstall.
    app.Device().ReturnToFront();
    app.Step(3);
    Fire().Uninstall();
    ASSERT_TRUE(AwaitState("DownloadedState"));
    EXPECT_TRUE(app.Find("Overlay")->IsActiveSelf());

    // With no products left the controller raises its event, which sets Empty. The flag was still
    // false above, so it is this reload that sets it.
    content.catalogue.clear();
    LoadCatalogue();
    EXPECT_TRUE(Flag("Empty")->Value());
}

TEST_F(Library, FiltersDecideWhichButtonsShowAndAreAskedAgainAtEachChange) {
    // The two flags say whether Fire's button shows while it is downloaded, and again once it is
    // installed as well. With both filters, OR is content with the download alone, while AND has
    // to wait for the installation. An empty list of filters shows nothing, even under AND.
    struct Case {
        const char *filters, *operation;
        bool whenDownloaded, whenInstalledToo;
    };
    DownloadFire();
    for (const Case& c : {Case{"[asset:Installed, asset:Downloaded]", "OR", true, true},
                          {"[asset:Installed, asset:Downloaded]", "AND", false, true},
                          {"[]", "AND", false, false},
                          {"[]", "OR", false, false}}) {
        SCOPED_TRACE(std::string(c.filters) + c.operation);
        // The case before has left Fire installed. Taking the package away, with the download
        // kept, gives each round the same start.
        app.Device().Packages().Uninstall(FireId);
        Open(c.filters, c.operation);
        EXPECT_EQ(ButtonOf("Fire")->Owner().IsActiveSelf(), c.whenDownloaded);
        // This click installs the downloaded application. The scene is not opened again
        // afterwards, so the new visibility comes from the controller's subscription to
        // application changes.
        Fire().Click();
        ASSERT_TRUE(AwaitState("InstalledState"));
        EXPECT_EQ(ButtonOf("Fire")->Owner().IsActiveSelf(), c.whenInstalledToo);
    }
}

TEST_F(Library, TheOptionsPopupStandsBesideItsButtonInTheScrolledGrid) {
    // Nine more entries make the grid longer than its view, so that App7 has to be scrolled to.
    for (int i = 1; i < 10; ++i) content.catalogue.push_back({.name = fmt::format("App{}", i), .builds = {{"pico"}}});
    Open();
    const Ref<AppLibraryButton> button = ButtonOf("App7");
    UiDriver::Hover(button);
    UiDriver::Click(button->GetTransform().Child(2).GetComponent<Toggle>());
    // Guards the premise of the test: in a grid that has not scrolled, a popup placed without
    // regard to the scrolling would pass too.
    ASSERT_GT(app.Get<Rectangle>("Grid")->AnchoredPosition().y, 0);
    // The offsets are 5 and -7 in the scene, where y grows upwards, but screen positions grow
    // downwards, hence +7. A button with its centre at (300, 400) has the popup's corner at (305,
    // 407).
    EXPECT_EQ(app.Get<Rectangle>("Popup")->OnScreen().corner,
              button->GetComponent<Rectangle>()->OnScreen().Center() + Vector2(5, 7));

    UiDriver::Click("Popup");
    EXPECT_EQ(TextVariable("Shown")->Text(), "App7");
    // Going back must lead to the library, from which the details were opened, and not to the list
    // of platforms.
    Controller()->BackToggleClick();
    EXPECT_TRUE(Flag("Library")->Value());
    EXPECT_FALSE(Flag("PlatformList")->Value());
}

TEST_F(Library, TheContextMenuOffersToUninstallOnlyWhatIsInstalled) {
    Open();
    // The variable tells the menu which button it serves, so it is set before the menu is
    // activated.
    app.GetAsset<TransformVariable>("MenuButton")->SetValue(ButtonOf("Fire")->GetTransform());
    app.Find("Menu")->SetActive(true);
    EXPECT_EQ(ShownIn("Menu"), "Open");
    Click("Menu/Open");
    // Opening the details stores the flag of the view that was left, so Origin holds the Library
    // flag itself and not a copy of its value.
    EXPECT_EQ(app.GetAsset<AssetObjectVariable>("Origin")->Value(), Flag("Library"));
    EXPECT_TRUE(Flag("Details")->Value());

    app.Find("Menu")->SetActive(false);
    InstallFire("1.10"); // behind the state machine's back
    // The menu is closed and has not yet seen the installation, so a confirmation must not ask for
    // an uninstall. Once the menu has been opened again it offers Uninstall, and the same click
    // leads to exactly one request, for Fire's id.
    Click("Confirm");
    EXPECT_THAT(Record().pluginUninstalls, IsEmpty());
    app.Find("Menu")->SetActive(true);
    EXPECT_EQ(ShownIn("Menu"), "Uninstall Open");
    Click("Confirm");
    EXPECT_THAT(Record().pluginUninstalls, ElementsAre(FireId));
}

} // namespace
} // namespace Zelvo::Testing
