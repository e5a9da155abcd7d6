#include "engine/ui/drawing/Image.h"
#include "hub/downloads/FileLoader.h"
#include "hub/library/AppButtons.h"
#include "hub/pictures/SpriteLoaders.h"
#include "hub/simulations/ControllerTest.h"
#include "support/BlankPng.h"
#include "support/HeapPeak.h"

namespace Zelvo::Testing {
namespace {

/// A catalogue server that answers with what each test makes up, before a hub whose library shows a picture on each
/// button.
struct HostileCatalogue : ControllerTest {
    HostileCatalogue() {
        app.AddAssets("{ All: AppTrueFilter, Dictionary: StringDictionary }");
        app.AddTemplate("Button", R"(
            components:
              - Toggle
              - Image
              - AppLibraryButton: { _appTitleText: ., appStatusObject: asset:Statuses }
              - AppButtonSpriteLoader: { imageComp: ., spriteDataObject: asset:Sprites }
              - RuntimeTranslatableText: { translationDictionary: asset:Dictionary, textComponent: Title }
            children: [{ name: Title, components: [Text] }]
        )");
    }

    void Open() {
        Launch("pico", LibraryScene() + std::string(R"(
                - LibraryContextMenuFacade: { parentRT: Grid, scrollRect: Grid, detailsToggle_lb: Grid }
              children: [{ name: Grid, components: [ScrollView, Rectangle: { anchor: TopLeft }, Toggle] }]
        )"));
    }

    /// Serves these entries as the catalogue, in place of what the sandbox would make of `content`.
    void Serve(const std::vector<Json>& entries) {
        Json list = Json::Array();
        for (const Json& entry : entries) list.Add(entry);
        ServeText(list.Dump());
    }
    void ServeText(std::string body) {
        sandbox.Route("GET " + Paths::Catalogue + "/**",
                      Response{.body = std::move(body), .contentType = "application/json"});
    }

    /// An entry with a build for Pico, whose pictures are at `pictures` followed by the keys' files.
    static Json Entry(const std::string& name, std::string pictures, const std::string& thumbnail = "a.png") {
        const Json images = Json::Object({{"platform", thumbnail}});
        return EntryWith(name, Json::Object({{"DownloadUrlBase", std::move(pictures)}, {"Images", images}}).Dump());
    }
    static Json EntryWith(const std::string& name, std::string images, std::string versions = "") {
        if (versions.empty()) {
            const Json variant = Json::Object(
                {{"platform", "pico"}, {"version", "1.0"}, {"bundleId", "com.zelvo.x"}, {"filename", "x.apk"}});
            versions =
                Json::Object({{"downloadUrlBase", "http://127.0.0.1:9/"}, {"variants", Json::Array({variant})}}).Dump();
        }
        return Json::Object({{"Id", "1"},
                             {"Visible", true},
                             {"AppName", name},
                             {"Versions", std::move(versions)},
                             {"Images", std::move(images)}});
    }

    std::string PicturesUrl() const { return sandbox.Url(Paths::Pictures); }
    void PublishPicture(const std::string& app, const std::string& file, std::string bytes) {
        sandbox.Route("GET " + Paths::Pictures + app + "/" + file, Response{.body = std::move(bytes)});
    }

    /// The pictures that the buttons show, by application.
    std::map<std::string, Ref<Sprite>> Shown() const {
        std::map<std::string, Ref<Sprite>> shown;
        for (const Ref<Transform>& child : app.Find("Grid")->GetTransform().Children()) {
            const auto button = child->Owner().GetComponent<AppLibraryButton>();
            if (button) shown[button->AppName()] = child->Owner().GetComponent<Image>()->OverrideSprite();
        }
        return shown;
    }
};

TEST_F(HostileCatalogue, APictureAtAnAddressThatIsNotHttpIsNeitherReadNorWritten) {
    Files::Replace(DataPath("token.txt"), "the user's tokens", Files::Access::OwnerOnly);
    const std::string data = App().PersistentDataPath() + "/";
    const std::string relative = std::filesystem::relative(data).string() + "/";
    for (const std::string& pictures : std::vector<std::string>{"file://" + data, data, relative, "ftp://127.0.0.1/"}) {
        Serve({Entry("Fire", pictures, "token.txt")});
        Open();
        app.RunFor(1);
        EXPECT_FALSE(Files::FolderExists(DataPath("thumbnails"))) << pictures;
        EXPECT_EQ(Shown().at("Fire"), nullptr) << pictures;
    }
    EXPECT_EQ(app.Logged("is not an http or https address"), 4);
}

TEST_F(HostileCatalogue, AnAddressOfAServerAnswerIsFetchedOnlyOverHttp) {
    Files::Replace(DataPath("token.txt"), "the user's tokens");
    const std::string folder = app.Folder() / "downloads";
    Files::CreateFolder(folder);
    for (const std::string& url :
         std::vector<std::string>{"file://" + DataPath("token.txt"), DataPath("token.txt"), "ftp://127.0.0.1/x"}) {
        EXPECT_EQ(app.Await(Hub::FileLoader([](float) {}).Load(url, folder, "token.txt", true, 1000)), "") << url;
    }
    EXPECT_THAT(Files::List(folder), IsEmpty());
}

TEST_F(HostileCatalogue, AnEntryThatCannotBeReadIsPassedOverWithAWarningThatNamesIt) {
    const std::string longName(5000, 'N');
    PublishPicture("Fire", "a.png", BlankPng(4, 4));
    PublishPicture(longName, "a.png", BlankPng(4, 4));
    PublishPicture("Smoke", longName, BlankPng(4, 4));
    Serve({EntryWith("Broken builds", "{}", "{\"variants\": [1,"), EntryWith("Broken pictures", "[1,"),
           Entry(longName, PicturesUrl() + longName + "/"), Entry("Smoke", PicturesUrl() + "Smoke/", longName),
           Entry("Fire", PicturesUrl() + "Fire/")});
    Open();
    ASSERT_TRUE(app.Await([&] { return Shown().contains("Fire") && Shown().at("Fire"); }, 20));
    app.RunFor(1);

    EXPECT_THAT(app.TakeExceptions(), IsEmpty());
    const auto warnings = app.Messages(LogLevel::Warning);
    for (const std::string& name : {std::string("Broken builds"), std::string("Broken pictures"), longName}) {
        EXPECT_THAT(warnings, Contains(HasSubstr(name))) << name.substr(0, 20);
    }
    EXPECT_FALSE(Shown().contains("Broken builds"));
    EXPECT_EQ(Shown().at("Broken pictures"), nullptr);
    EXPECT_EQ(Shown().at("Smoke"), nullptr) << "a picture whose name is too long for a file";
}

TEST_F(HostileCatalogue, APictureRequestGivesUpAsSoonAsTheCataloguesWould) {
    PublishPicture("Fire", "a.png", BlankPng(4, 4));
    Serve({Entry("Fire", PicturesUrl() + "Fire/")});
    sandbox.Inject("GET " + Paths::Pictures + "Fire/a.png", Fault::Stall());
    Open();
    ASSERT_TRUE(app.Await([&] { return !RequestLines().empty(); }));
    // The server never answers, so only the request's own time limit, the catalogue's, ends it.
    ASSERT_TRUE(app.Await([&] { return app.Logged("timeout") > 0; }));
    EXPECT_FALSE(Files::Exists(DataPath("thumbnails/Fire/a.png")));
}

TEST_F(HostileCatalogue, SevenHugePicturesCostWhatTheScreensShow) {
    const std::string huge = BlankPng(8192, 8192);
    std::vector<Json> entries;
    for (int i = 1; i <= 7; ++i) {
        const std::string name = fmt::format("Drill{}", i);
        PublishPicture(name, "a.png", huge);
        entries.push_back(Entry(name, PicturesUrl() + name + "/"));
    }
    Serve(entries);
    const HeapPeak peak;
    Open();
    ASSERT_TRUE(app.Await(
        [&] { return std::ranges::all_of(Shown(), [](const auto& shown) { return bool(shown.second); }); }, 120));

    EXPECT_EQ(Shown().size(), 7u);
    for (const auto& [name, sprite] : Shown()) {
        EXPECT_EQ(sprite->GetTexture()->Width(), 2048) << name;
        EXPECT_EQ(sprite->GetTexture()->Height(), 2048) << name;
    }
    if (HeapPeak::IsMeasured()) EXPECT_LT(peak.Bytes(), std::int64_t{200} << 20);
}

TEST_F(HostileCatalogue, ACatalogueTooLargeToHoldIsRefusedAndTheLogKeepsOnlyTheStartOfOne) {
    app.Restart([](Settings& settings) { settings.values.Set("limits", Json::Object({{"answerBytes", 100'000}})); });
    const auto padded = [](int bytes) {
        Json entry = Entry("Fire", "http://127.0.0.1:9/");
        entry.Set("MoreInfo", std::string(static_cast<std::size_t>(bytes), 'x'));
        return Json::Array({entry}).Dump();
    };
    ServeText(padded(90'000));
    Open();
    EXPECT_TRUE(Shown().contains("Fire"));
    for (const std::string& message : app.Messages()) EXPECT_LT(message.size(), 5000u) << message.substr(0, 100);

    ServeText(padded(200'000));
    const int refusals = app.Logged("The answer is larger than 100000 bytes.");
    Open();
    EXPECT_GT(app.Logged("The answer is larger than 100000 bytes."), refusals);
    EXPECT_TRUE(Shown().contains("Fire")) << "from the copy on the device";
}

} // namespace
} // namespace Zelvo::Testing
