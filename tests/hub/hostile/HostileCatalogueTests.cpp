/*
 * Checks that a catalogue server with broken, huge or slow answers costs the hub little: bad
 * entries are passed over, pictures come only over http or https, and memory, disk and
 * simultaneous downloads stay within bounds. A test builds entries with Entry or EntryWith, gives
 * them to Serve, publishes pictures at matching paths, and calls Open, which launches the hub and
 * loads that catalogue. Routes and settings have to be in place before Open. Pictures arrive
 * later, so the tests wait on Shown, Kept or the log before they compare.
 */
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
        // The text carries on the YAML of LibraryScene, so its indentation has to fit the
        // component list there.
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
    // Takes the finished text, for a test that needs control over its length.
    void ServeText(std::string body) {
        sandbox.Route("GET " + Paths::Catalogue + "/**",
                      Response{.body = std::move(body), .contentType = "application/json"});
    }

    /// An entry with a build for Pico, whose pictures are at `pictures` followed by the keys' files.
    static Json Entry(const std::string& name, std::string pictures, const std::string& thumbnail = "a.png") {
        // `pictures` is put in front of the file name as it stands, so a folder has to end with a
        // slash. The images are a JSON text inside the JSON entry, hence the Dump.
        const Json images = Json::Object({{"platform", thumbnail}});
        return EntryWith(name, Json::Object({{"DownloadUrlBase", std::move(pictures)}, {"Images", images}}).Dump());
    }
    // `images` and `versions` go in unparsed, which lets a test serve broken JSON in either. An
    // empty `versions` stands for one good build for Pico, so an entry whose builds are an empty
    // text cannot be made here.
    static Json EntryWith(const std::string& name, std::string images, std::string versions = "") {
        if (versions.empty()) {
            const Json variant = Json::Object(
                {{"platform", "pico"}, {"version", "1.0"}, {"bundleId", "com.zelvo.x"}, {"filename", "x.apk"}});
            versions =
                Json::Object({{"downloadUrlBase", "http://127.0.0.1:9/"}, {"variants", Json::Array({variant})}}).Dump();
        }
        // The entries share the Id 1, so the name has to tell them apart.
        return Json::Object({{"Id", "1"},
                             {"Visible", true},
                             {"AppName", name},
                             {"Versions", std::move(versions)},
                             {"Images", std::move(images)}});
    }

    std::string PicturesUrl() const { return sandbox.Url(Paths::Pictures); }
    /// A picture of `side` x `side` pixels that does not compress, so that its file is about 4 * side * side bytes.
    static std::string NoisyPng(int side, int seed) {
        Bitmap bitmap{side, side};
        // A fixed start and the seed give the same bytes on every run. The state must not be 0,
        // since the shifts and xors would keep it there.
        std::uint32_t state = 2463534242u + static_cast<std::uint32_t>(seed);
        for (int i = 0; i < 4 * side * side; ++i) {
            state ^= state << 13, state ^= state >> 17, state ^= state << 5;
            bitmap.rgba.push_back(static_cast<std::uint8_t>(state));
        }
        return bitmap.EncodePng();
    }
    /// The files under "thumbnails", and what they take.
    std::pair<std::vector<std::string>, std::int64_t> Kept() const {
        const std::string root = DataPath("thumbnails");
        std::pair<std::vector<std::string>, std::int64_t> kept;
        if (!Files::FolderExists(root)) return kept;
        for (const std::string& path : Files::ListRecursive(root)) {
            kept.first.push_back(std::filesystem::relative(path, root).string());
            kept.second += Files::Size(path);
        }
        return kept;
    }
    // The parameter `app` hides the fixture's `app` in here. The path matches an entry whose
    // pictures are at PicturesUrl(), then the name, then a slash.
    void PublishPicture(const std::string& app, const std::string& file, std::string bytes) {
        sandbox.Route("GET " + Paths::Pictures + app + "/" + file, Response{.body = std::move(bytes)});
    }

    /// The pictures that the buttons show, by application.
    std::map<std::string, Ref<Sprite>> Shown() const {
        std::map<std::string, Ref<Sprite>> shown;
        for (const Ref<Transform>& child : app.Find("Grid")->GetTransform().Children()) {
            const auto button = child->Owner().GetComponent<AppLibraryButton>();
            // Children without the button are left out. A null picture means that nothing was put
            // on the button, while a simulation without a button has no key at all, so `at` throws
            // for it.
            if (button) shown[button->AppName()] = child->Owner().GetComponent<Image>()->OverrideSprite();
        }
        return shown;
    }
};

TEST_F(HostileCatalogue, APictureAtAnAddressThatIsNotHttpIsNeitherReadNorWritten) {
    // The thumbnail is called token.txt too, so in the first three rounds the address put together
    // leads to this very file.
    Files::Replace(DataPath("token.txt"), "the user's tokens", Files::Access::OwnerOnly);
    const std::string data = App().PersistentDataPath() + "/";
    const std::string relative = std::filesystem::relative(data).string() + "/";
    for (const std::string& pictures : std::vector<std::string>{"file://" + data, data, relative, "ftp://127.0.0.1/"}) {
        Serve({Entry("Fire", pictures, "token.txt")});
        Open();
        // Nothing is expected to happen, so there is no event to wait for, only time to let pass.
        app.RunFor(1);
        EXPECT_FALSE(Files::FolderExists(DataPath("thumbnails"))) << pictures;
        EXPECT_EQ(Shown().at("Fire"), nullptr) << pictures;
    }
    EXPECT_EQ(app.Logged("is not an http or https address"), 4);
}

TEST_F(HostileCatalogue, AnAddressOfAServerAnswerIsFetchedOnlyOverHttp) {
    Files::Replace(DataPath("token.txt"), "the user's tokens");
    // A folder apart from the token's, so that a copy of the file would show up in it.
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
    // Fire stands last, so its picture shows that the entries before it did not stop the reading.
    // The long name is used once for a simulation and once for a picture's file.
    Serve({EntryWith("Broken builds", "{}", "{\"variants\": [1,"), EntryWith("Broken pictures", "[1,"),
           Entry(longName, PicturesUrl() + longName + "/"), Entry("Smoke", PicturesUrl() + "Smoke/", longName),
           Entry("Fire", PicturesUrl() + "Fire/")});
    Open();
    ASSERT_TRUE(app.Await([&] { return Shown().contains("Fire") && Shown().at("Fire"); }, 20));
    // Each picture comes when its server answers, which a busy machine does in its own time.
    const std::string names[] = {"Broken builds", "Broken pictures", longName};
    const auto isWarned = [&](const std::string& name) {
        return std::ranges::any_of(app.Messages(LogLevel::Warning),
                                   [&](const std::string& warning) { return warning.find(name) != std::string::npos; });
    };
    EXPECT_TRUE(app.Await([&] { return std::ranges::all_of(names, isWarned); }, 20));
    app.RunFor(1);

    EXPECT_THAT(app.TakeExceptions(), IsEmpty());
    const auto warnings = app.Messages(LogLevel::Warning);
    for (const std::string& name : names) EXPECT_THAT(warnings, Contains(HasSubstr(name))) << name.substr(0, 20);
    // Unreadable builds cost the entry its button, unreadable pictures only its picture.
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
    // Decoded in full at four bytes a pixel, one picture takes 8192 x 8192 x 4 bytes, which is 256
    // MiB and over the bound of 200 MiB below. At 2048 x 2048 one takes 16 MiB, so seven come to
    // 112 MiB and fit.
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

TEST_F(HostileCatalogue, OnlyWhatIsAPictureIsKeptAndAPictureTooLargeIsCutOff) {
    // Sparse: a gibibyte of zeros that takes no room on the disk.
    const std::string endless = app.Folder() / "endless";
    // Creates the file, as resize_file needs one that exists.
    Files::Append(endless, "");
    std::filesystem::resize_file(endless, std::uint64_t{1} << 30);
    std::string noise = NoisyPng(160, 1);
    noise[0] = 'x'; // which no decoder takes for a picture
    PublishPicture("Fire", "a.png", BlankPng(4, 4));
    PublishPicture("Noise", "a.png", noise);
    // The length is not stated, so the picture can only be cut off while it is being received: at
    // 16,777,216 bytes, or 16 MiB, of the gibibyte.
    sandbox.Route("GET " + Paths::Pictures + "Huge/a.png", Response{.file = endless, .statesLength = false});
    Serve({Entry("Fire", PicturesUrl() + "Fire/"), Entry("Noise", PicturesUrl() + "Noise/"),
           Entry("Huge", PicturesUrl() + "Huge/")});
    const HeapPeak peak;
    Open();
    ASSERT_TRUE(app.Await(
        [&] {
            return Shown().contains("Fire") && Shown().at("Fire") && app.Logged("is not a picture") > 0 &&
                   app.Logged("The answer is larger than 16777216 bytes.") > 0;
        },
        20));
    app.RunFor(0.5);

    EXPECT_THAT(Kept().first, ElementsAre("Fire/a.png"));
    // Not even an empty folder may be left for the two refused pictures.
    EXPECT_THAT(Files::ListFolders(DataPath("thumbnails")), ElementsAre(DataPath("thumbnails/Fire")));
    EXPECT_EQ(Shown().at("Noise"), nullptr);
    EXPECT_EQ(Shown().at("Huge"), nullptr);
    if (HeapPeak::IsMeasured()) EXPECT_LT(peak.Bytes(), std::int64_t{100} << 20);
}

TEST_F(HostileCatalogue, ThePicturesKeptAreOnlyThoseThatTheCatalogueNamesAndWithinTheirBound) {
    // A picture from NoisyPng(160, i) takes about 4 x 160 x 160 = 102,400 bytes, so two fit into
    // 300,000 and three, at about 307,200, do not. That is why at least 2 files are expected
    // below, and no more than this many bytes.
    app.Restart(
        [](Settings& settings) { settings.values.Set("limits", Json::Object({{"pictureFolderBytes", 300'000}})); });
    // What an earlier run left: the picture of a simulation no longer offered, one that a simulation no longer has,
    // and a file that is no picture's.
    Files::CreateFolder(DataPath("thumbnails/Gone"));
    Files::Replace(DataPath("thumbnails/Gone/a.png"), BlankPng(4, 4));
    Files::CreateFolder(DataPath("thumbnails/Drill5"));
    Files::Replace(DataPath("thumbnails/Drill5/old.png"), BlankPng(4, 4));
    // The newest, so that the bound alone would keep it longest.
    std::filesystem::last_write_time(DataPath("thumbnails/Drill5/old.png"),
                                     std::filesystem::file_time_type::clock::now() + std::chrono::hours(1));
    Files::Replace(DataPath("thumbnails/stray.bin"), "x");
    std::vector<Json> entries;
    for (int i = 0; i < 6; ++i) {
        const std::string name = fmt::format("Drill{}", i);
        PublishPicture(name, "a.png", NoisyPng(160, i)); // 100 kB each
        entries.push_back(Entry(name, PicturesUrl() + name + "/"));
    }
    Serve(entries);
    Open();
    const auto allShown = [&] {
        const auto shown = Shown();
        // all_of is true for an empty map, hence the check that there are buttons.
        return !shown.empty() && std::ranges::all_of(shown, [](const auto& entry) { return bool(entry.second); });
    };
    // All six are shown though only two fit in the folder: a button goes on showing a picture
    // whose file is gone or was not kept.
    ASSERT_TRUE(app.Await(allShown, 30));
    ASSERT_TRUE(app.Await([&] { return !Files::FolderExists(DataPath("thumbnails/Gone")); }));
    EXPECT_EQ(Shown().size(), 6u);
    const auto [files, bytes] = Kept();
    EXPECT_GE(files.size(), 2u);
    EXPECT_THAT(files, Each(AllOf(testing::StartsWith("Drill"), testing::EndsWith("/a.png"))))
        << testing::PrintToString(files);
    EXPECT_LE(bytes, 300'000);

    // With Drill5 alone in the catalogue, the files of the others have to go even where they would
    // fit within the bound.
    Serve({entries[5]});
    Open();
    ASSERT_TRUE(app.Await(allShown, 30));
    EXPECT_TRUE(app.Await([&] { return Kept().first == std::vector<std::string>{"Drill5/a.png"}; }))
        << testing::PrintToString(Kept().first);
}

TEST_F(HostileCatalogue, ALibraryOfManySimulationsDownloadsOnlyAFewPicturesAtOnce) {
    std::vector<Json> entries;
    for (int i = 0; i < 8; ++i) {
        const std::string name = fmt::format("Drill{}", i);
        PublishPicture(name, "a.png", BlankPng(4, 4));
        entries.push_back(Entry(name, PicturesUrl() + name + "/"));
    }
    Serve(entries);
    // Held answers keep the first downloads open, so they pile up to the limit and can be counted.
    sandbox.Inject("GET " + Paths::Pictures + "**", Fault::Stall());
    Open();
    const auto downloads = [&] {
        return std::ranges::count_if(
            RequestLines(), [](const std::string& line) { return line.starts_with("GET " + Paths::Pictures); });
    };
    ASSERT_TRUE(app.Await([&] { return downloads() >= 4; }));
    // A fifth request would have time to come in this second.
    app.RunFor(1);
    EXPECT_EQ(downloads(), 4);

    sandbox.ClearFaults();
    EXPECT_TRUE(app.Await(
        [&] { return std::ranges::all_of(Shown(), [](const auto& shown) { return bool(shown.second); }); }, 30));
    // Eight requests for eight pictures: the four that were held are not asked for again.
    EXPECT_EQ(downloads(), 8);
}

TEST_F(HostileCatalogue, APictureIsNotKeptWhenTheDiskWouldKeepTooLittleRoom) {
    app.Restart([](Settings& settings) {
        // The spare room asked for, 2^30 megabytes, is more than a disk has, so no file may be
        // added. Open restarts the app once more, and the setting has to outlast that.
        settings.values.Set("packages", Json::Object({{"spareMegabytes", std::int64_t{1} << 30}}));
    });
    PublishPicture("Fire", "a.png", BlankPng(4, 4));
    Serve({Entry("Fire", PicturesUrl() + "Fire/")});
    Open();
    ASSERT_TRUE(app.Await([&] { return app.Logged("Picture not kept") > 0; }, 20));
    EXPECT_THAT(Kept().first, IsEmpty());
    EXPECT_EQ(app.Logged("Picture not kept"), 1);
    EXPECT_EQ(Shown().at("Fire"), nullptr);
}

TEST_F(HostileCatalogue, ACatalogueTooLargeToHoldIsRefusedAndTheLogKeepsOnlyTheStartOfOne) {
    app.Restart([](Settings& settings) { settings.values.Set("limits", Json::Object({{"answerBytes", 100'000}})); });
    // The text is longer than `bytes` by the rest of the entry, which is short: 90,000 stays below
    // the limit of 100,000 and 200,000 goes over it.
    const auto padded = [](int bytes) {
        Json entry = Entry("Fire", "http://127.0.0.1:9/");
        entry.Set("MoreInfo", std::string(static_cast<std::size_t>(bytes), 'x'));
        return Json::Array({entry}).Dump();
    };
    ServeText(padded(90'000));
    Open();
    EXPECT_TRUE(Shown().contains("Fire"));
    // Looks at the whole log, into which an answer of over 90,000 bytes could have gone in full.
    for (const std::string& message : app.Messages()) EXPECT_LT(message.size(), 5000u) << message.substr(0, 100);

    // The accepted answer has to come first, since it leaves the copy that the second Open falls
    // back on.
    ServeText(padded(200'000));
    const int refusals = app.Logged("The answer is larger than 100000 bytes.");
    Open();
    EXPECT_GT(app.Logged("The answer is larger than 100000 bytes."), refusals);
    EXPECT_TRUE(Shown().contains("Fire")) << "from the copy on the device";
}

} // namespace
} // namespace Zelvo::Testing
