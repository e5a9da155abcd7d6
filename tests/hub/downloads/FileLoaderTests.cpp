/*
 * Checks when a file is downloaded, what stays on the disk and what the caller gets back when a
 * transfer fails, is cancelled or is refused. A load asks for the size with HEAD, goes on to GET
 * if the size differs or it is forced, and returns the local path, or an empty text when it has no
 * file to give. The tests prepare the server's answer or a fault and the local file, await the
 * load, and compare path, content, requests and log. JsonDownloader and ImageLoader are shown to
 * make the same requests.
 */
#include "engine/net/WebClient.h"
#include "hub/HubTest.h"
#include "hub/downloads/FileLoader.h"
#include "hub/downloads/ImageLoader.h"
#include "hub/downloads/JsonDownloader.h"
#include "hub/status/AppSteps.h"

namespace Zelvo::Testing {
namespace {

struct Downloads : HubTest {
    Downloads() { sandbox.Route("GET /file", Response{.body = fresh}); }

    std::vector<std::string> LocalFiles() const { return Files::List(folder.Path()); }

    // Filled with n, where older local files of the same size are filled with o, so the content
    // tells which one is there. The order of these members counts: `path` is made from `folder`,
    // which has to exist by then.
    const std::string fresh = std::string(300'000, 'n');
    const TemporaryFolder folder;
    const std::string url = sandbox.Url("/file"), path = folder / "App.apk";
};

TEST_F(Downloads, AFileIsFetchedOnlyWhenItsSizeDiffersOrItIsForced) {
    const struct {
        const char* name;
        std::string local;
        bool statesLength, force, isFetched;
    } cases[] = {
        {"another size", "old", true, false, true},
        {"the same size", std::string(fresh.size(), 'o'), true, false, false},
        {"the same size, forced", std::string(fresh.size(), 'o'), true, true, true},
        {"an unknown size", "old", false, false, false},
        {"an unknown size, forced", "old", false, true, true},
    };
    for (const auto& [name, local, statesLength, force, isFetched] : cases) {
        SCOPED_TRACE(name);
        sandbox.Route("GET /file", Response{.body = fresh, .statesLength = statesLength});
        folder.Write("App.apk", local);
        // A leftover part file has to go even in the cases that fetch nothing, as LocalFiles may
        // hold only the one path.
        folder.Write("tmp_App.apk", "left by a run that was killed");

        // The loader is a temporary that is gone after this line, so the load has to carry on
        // without it.
        const Async<std::string> load = FileLoader().Load(url, folder.Path(), "App.apk", force);
        EXPECT_EQ(app.Await(load), path);
        EXPECT_TRUE(Files::ReadBytes(path) == (isFetched ? fresh : local));
        EXPECT_THAT(LocalFiles(), ElementsAre(path));
    }
}

TEST_F(Downloads, AFailedTransferLeavesTheOlderFileWhichOnlyLoadSettlesFor) {
    folder.Write("App.apk", "old");
    sandbox.Inject("GET /file", Fault::CutShort(1000));

    // Load falls back on the older file and gives its path; LoadLatest gives an empty text, so its
    // caller can tell that the latest file did not arrive.
    EXPECT_EQ(app.Await(FileLoader().Load(url, folder.Path(), "App.apk")), path);
    EXPECT_EQ(app.Await(FileLoader().LoadLatest(url, folder.Path(), "App.apk")), "");
    EXPECT_EQ(app.Logged("Download failed: "), 2);
    EXPECT_EQ(Files::ReadBytes(path), "old");
    EXPECT_THAT(LocalFiles(), ElementsAre(path));
}

TEST_F(Downloads, ATransferEndsByCancellationOrTimeoutAndTheLoaderServesAgain) {
    std::vector<float> progress;
    const FileLoader loader([&](float percent) { progress.push_back(percent); });
    // A cancellation with nothing under way must not end the load that comes next.
    loader.CancelDownload();
    // Half of the 300,000 bytes arrive and no more: progress rises above 0, and then only
    // CancelDownload or the time limit of 1 below ends the transfer.
    sandbox.Inject("GET /file", Fault::StallAfter(fresh.size() / 2));

    const Async<std::string> cancelled = loader.Load(url, folder.Path(), "App.apk");
    ASSERT_TRUE(app.Await([&] { return !progress.empty() && progress.back() > 0; }));
    loader.CancelDownload();
    EXPECT_EQ(app.Await(cancelled), "");
    EXPECT_EQ(app.Await(loader.Load(url, folder.Path(), "App.apk", false, 1)), "");
    EXPECT_EQ(app.Logged("Download cancelled"), 2);
    EXPECT_THAT(LocalFiles(), IsEmpty());

    sandbox.ClearFaults();
    EXPECT_EQ(app.Await(loader.Load(url, folder.Path(), "App.apk")), path);
    EXPECT_EQ(progress.back(), 100);
}

TEST_F(Downloads, ADownloadStopsAtItsAnnouncedSizeOrTheSettingAndLeavesRoomOnTheDisk) {
    // Three mebibytes, more than either bound in the cases: the 1000 bytes announced by HEAD and
    // the setting of 1 megabyte, which is 1,048,576 bytes. The last case announces the true size
    // and fails instead because 2^30 megabytes have to stay free.
    const std::string large(std::size_t{3} << 20, 'x');
    const struct {
        const char* name;
        std::optional<std::size_t> announced; ///< By the answer to HEAD.
        bool statesLength;                    ///< By the answer to GET.
        Json packages;
        const char* line;
    } cases[] = {
        {"more than the size asked for", 1000, true, Json::Object(), "The download is larger than 1000 bytes."},
        {"more than it said, in chunks", 1000, false, Json::Object(), "The download is larger than 1000 bytes."},
        {"no size, more than the setting", std::nullopt, false, Json::Object({{"largestDownloadMegabytes", 1}}),
         "The download is larger than 1048576 bytes."},
        {"no room to spare", large.size(), true, Json::Object({{"spareMegabytes", std::int64_t{1} << 30}}),
         "bytes would stay free"},
    };
    for (const auto& [name, announced, statesLength, packages, line] : cases) {
        SCOPED_TRACE(name);
        app.Restart([&](Settings& settings) { settings.values.Set("packages", packages); });
        sandbox.Route("GET /file", Response{.body = large, .statesLength = statesLength});
        sandbox.Route("HEAD /file",
                      Response{.body = std::string(announced.value_or(0), 'h'), .statesLength = announced.has_value()});
        // The first two cases log the same line, so only what this case adds is counted.
        const int before = app.Logged(line);
        EXPECT_EQ(app.Await(FileLoader().LoadLatest(url, folder.Path(), "App.apk")), "");
        EXPECT_EQ(app.Await(FileLoader().Load(url, folder.Path(), "App.apk", true)), "");
        EXPECT_EQ(app.Logged(line) - before, announced ? 2 : 1) << "without a size, only the forced one downloads";
        EXPECT_THAT(LocalFiles(), IsEmpty());
    }
}

TEST_F(Downloads, NothingIsTransferredWhenTheSizeCannotBeAskedOrTheNameIsUnsafe) {
    // Forced, so only the name can be the reason; it is refused before even the size is asked for.
    for (const char* name : {"", "..", "../App.apk", "a\\b"}) {
        EXPECT_EQ(app.Await(FileLoader().Load(url, folder.Path(), name, true)), "") << name;
    }
    EXPECT_THAT(RequestLines(), IsEmpty());

    // A forced load goes ahead when HEAD answers without a length, but not when HEAD itself fails.
    // The first load has no local file and gives an empty text, the second gives the older file,
    // and neither sends a GET.
    sandbox.Inject("HEAD /file", Fault::Fail(404));
    EXPECT_EQ(app.Await(FileLoader().Load(url, folder.Path(), "App.apk", true)), "");
    folder.Write("App.apk", "old");
    EXPECT_EQ(app.Await(FileLoader().Load(url, folder.Path(), "App.apk", true)), path);
    EXPECT_THAT(RequestLines(), ElementsAre("HEAD /file", "HEAD /file"));
}

TEST_F(Downloads, TheFramesGoOnWhileTheServerHoldsBackTheSizeOrTheConnectionTest) {
    folder.Write("App.apk", "old");
    sandbox.Inject("HEAD /file", Fault::Stall());
    sandbox.Inject("GET " + Servers::Paths::ConnectionTest, Fault::Stall());
    const auto start = std::chrono::steady_clock::now();
    const Async<std::string> load = FileLoader().Load(url, folder.Path(), "App.apk", true);
    const Async<bool> isOnline = Hub::AppSteps::IsInternetConnectionAvailable();
    // Frames that waited for an answer would end only once the server let go, so none would see both held.
    ASSERT_TRUE(app.Await([&] { return RequestLines().size() == 2; }));
    for (int frame = 0; frame < 3; ++frame) {
        app.Step();
        EXPECT_FALSE(load.IsDone() || isOnline.IsDone()) << "frame " << frame;
    }
    EXPECT_FALSE(app.Await(isOnline));
    EXPECT_GE(std::chrono::steady_clock::now() - start, WebClient::DefaultTimeout) << "the answers are waited for";
    EXPECT_EQ(app.Await(load), path);
    EXPECT_EQ(app.Logged("FAIL GetRemoteFileSize"), 1);
    EXPECT_THAT(RequestLines(), testing::UnorderedElementsAre("HEAD /file", "GET " + Servers::Paths::ConnectionTest))
        << "no download is tried, even when forced";
    EXPECT_EQ(Files::ReadBytes(path), "old");
}

TEST_F(Downloads, ACancellationWhileTheSizeIsAskedForEndsTheLoad) {
    folder.Write("App.apk", "old");
    const FileLoader loader;
    const Async<std::string> load = loader.Load(url, folder.Path(), "App.apk");
    // No frame runs between Load and this, so the cancellation comes before the app can act on an
    // answer to HEAD. The load ends with the older file and sends no GET.
    loader.CancelDownload();
    EXPECT_EQ(app.Await(load), path);
    EXPECT_EQ(app.Logged("Download cancelled"), 1);
    EXPECT_THAT(RequestLines(), ElementsAre("HEAD /file"));
    EXPECT_EQ(Files::ReadBytes(path), "old");

    EXPECT_EQ(app.Await(loader.Load(url, folder.Path(), "App.apk")), path) << "the next load is not cancelled";
    EXPECT_EQ(Files::ReadBytes(path), fresh);
}

TEST_F(Downloads, ALoadBegunAfterACancellationIsNotCancelledByItThoughTheCancelledOneStillAsks) {
    folder.Write("App.apk", "old");
    // The 1 limits the fault to one request, so the second load's HEAD is answered while the first
    // is still held.
    sandbox.Inject("HEAD /file", Fault::Stall(), 1);
    const FileLoader loader;
    const Async<std::string> cancelled = loader.Load(url, folder.Path(), "App.apk");
    // Waits until the server has the first HEAD, or the second load's might take the stall
    // instead.
    ASSERT_TRUE(app.Await([&] { return sandbox.Requests("HEAD /file").size() == 1; }));
    loader.CancelDownload();

    const Async<std::string> again = loader.Load(url, folder.Path(), "App.apk");
    EXPECT_EQ(app.Await(again), path);
    EXPECT_FALSE(cancelled.IsDone()) << "the first still waits for its size";
    EXPECT_TRUE(Files::ReadBytes(path) == fresh) << "the load asked for after the cancellation fetches the file";
    // Lets the first HEAD go. That load ends with the path of the file but sends no GET of its
    // own: the one in the list is the second load's.
    sandbox.ClearFaults();
    EXPECT_EQ(app.Await(cancelled), path);
    EXPECT_THAT(RequestLines(), ElementsAre("HEAD /file", "HEAD /file", "GET /file"));
}

TEST_F(Downloads, ASharedFileIsAskedForOnlyOnlineUnlessForced) {
    app.AddAssets(fmt::format(R"(
        Online: BoolVariable
        Url: {{ StringVariable: {{ _value: "{}" }} }}
        Folder: {{ StringVariable: {{ _value: "{}" }} }}
        Name: {{ StringVariable: {{ _value: levels.json }} }}
    )",
                              url, folder.Path()));
    app.Load(R"(
        - name: Levels
          components:
            - JsonDownloader: { IsOnlineSession: asset:Online, url: asset:Url, destinyPath: asset:Folder, fileName: asset:Name }
    )");
    const auto downloader = app.Get<JsonDownloader>("Levels");
    const Spy finished(downloader->OnFinishDownload);

    // Offline, TryDownload reports false and asks for nothing, while ForceDownload fetches and
    // reports true. The later TryDownload, online, needs only a HEAD, because the size is already
    // right.
    downloader->TryDownload();
    downloader->ForceDownload();
    ASSERT_TRUE(app.Await([&] { return finished.Count() == 2; }));
    Flag("Online")->SetValue(true);
    downloader->TryDownload();
    ASSERT_TRUE(app.Await([&] { return finished.Count() == 3; }));

    EXPECT_THAT(finished.Values(), ElementsAre(false, true, true));
    EXPECT_THAT(RequestLines(), ElementsAre("HEAD /file", "GET /file", "HEAD /file"));
}

TEST_F(Downloads, APictureIsFetchedOnceAndDecodedFromDisk) {
    sandbox.Route("GET /my logo", Response{.body = Bitmap{2, 1, std::vector<std::uint8_t>(8, 255)}.EncodePng()});
    EXPECT_FALSE(ImageLoader::LoadImageFromDisk("logo.png", folder.Path()));

    // The second round asks only for the size, which matches, and gives the same file.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(app.Await(ImageLoader::LoadImage(sandbox.Url("/my logo"), folder.Path(), "logo.png")),
                  folder / "logo.png");
    }
    EXPECT_THAT(RequestLines(), ElementsAre("HEAD /my%20logo", "GET /my%20logo", "HEAD /my%20logo"));
    EXPECT_EQ(ImageLoader::LoadImageFromDisk("logo.png", folder.Path())->Width(), 2);
}

} // namespace
} // namespace Zelvo::Testing
