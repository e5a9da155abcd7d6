/*
 * Runs downloads against the loopback server and checks that the target file changes only when a
 * download has completed. The fixture serves a body of known size, so the byte count given to a
 * fault decides the percentage at which the transfer stands still. From there the tests cancel,
 * retry, quit or break the disk, then look at what the folder holds. The last test asks for
 * headers without waiting for a body.
 */
#include "engine/net/WebClient.h"

#include "NetTest.h"
#include "base/files/FileFaults.h"

namespace Zelvo::Testing {
namespace {

struct WebClientTest : NetTest {
    WebClientTest() {
        // A line is nine digits and a newline, so the loop ends at exactly 1,000,000 bytes and a
        // stall after 400,000 stands at 40 percent.
        for (int i = 0; package.size() < 1'000'000; ++i) package += fmt::format("{:09}\n", i);
        server.Route("GET /package", Response{.file = app.Folder().Write("served", package)});
    }

    Async<> Download() {
        const auto note = [this](int percent) {
            EXPECT_TRUE(App().IsMainThread());
            percents.push_back(percent);
        };
        return client.DownloadFile({server.Url("/package"), path, folder / "tmp_app.apk", note, 2'000'000});
    }

    bool Reaches(int percent) {
        return app.Await([&] { return !percents.empty() && percents.back() == percent; });
    }

    // Listing the folder also proves that no tmp_app.apk is left beside the target.
    void ExpectOnlyFileHolds(const std::string& bytes) {
        EXPECT_THAT(Files::List(folder.Path()), ElementsAre(path));
        EXPECT_TRUE(Files::ReadBytes(path) == bytes);
    }

    TemporaryFolder folder;
    // Written into folder, so it must be declared after it.
    std::string path = folder.Write("app.apk", "old");
    std::string package;
    std::vector<int> percents;
    WebClient client;
};

TEST_F(WebClientTest, ReplacesTheFileOnlyWhenAllHasComeAndRefusesASecondWriter) {
    server.Inject("/package", Fault::StallAfter(400'000));
    const auto download = Download();
    ASSERT_TRUE(Reaches(40));
    EXPECT_EQ(Files::ReadBytes(path), "old");
    // The first download still stands at 40 percent; refusing the second must not disturb it, as
    // it finishes below.
    EXPECT_THROW(app.Await(Download()), FileError);

    server.ClearFaults();
    app.Await(download);
    ExpectOnlyFileHolds(package);
    EXPECT_EQ(percents.back(), 100);
    // Finds a neighbour that fails to rise, so a repeated percentage fails the test as well as a
    // falling one.
    EXPECT_EQ(std::ranges::adjacent_find(percents, std::greater_equal()), percents.end());
}

TEST_F(WebClientTest, ACancelledDownloadLeavesTheOldFileAndCanBeBegunAgain) {
    // The 1 limits the fault to one request: the second download gets through without ClearFaults.
    server.Inject("/package", Fault::StallAfter(400'000), 1);
    const auto download = Download();
    ASSERT_TRUE(Reaches(40));
    client.Cancel();
    EXPECT_THROW(app.Await(download), Cancelled);
    ExpectOnlyFileHolds("old");

    app.Await(Download());
    ExpectOnlyFileHolds(package);
}

TEST_F(WebClientTest, AFailingServerOrDiskLeavesTheOldFile) {
    // CutShort(999'999) lacks a single byte of the package.
    for (const Fault fault : {Fault::Fail(404), Fault::CutShort(999'999), Fault::Drop()}) {
        server.Inject("/package", fault);
        EXPECT_THROW(app.Await(Download()), HttpError);
        ExpectOnlyFileHolds("old");
    }
    server.ClearFaults();
    for (const auto failing :
         {FileOperation::OpenToWrite, FileOperation::Write, FileOperation::Sync, FileOperation::Rename}) {
        const FileFaults full(
            [&](FileOperation operation, const std::string&) { return operation == failing ? ENOSPC : 0; });
        EXPECT_THAT([&] { app.Await(Download()); }, testing::ThrowsMessage<std::exception>(HasSubstr("No space")));
        ExpectOnlyFileHolds("old");
    }
}

TEST_F(WebClientTest, QuittingMidwayLeavesTheOldFile) {
    server.Inject("/package", Fault::StallAfter(400'000));
    Download();
    ASSERT_TRUE(Reaches(40));
    app.Close();
    ExpectOnlyFileHolds("old");
}

TEST_F(WebClientTest, HeadAndOpenWaitForTheHeadersAlone) {
    server.Route("/chunked", Response{.body = "abc", .statesLength = false});
    // One byte of the body comes and no more, so Open can return only if it does not wait for the
    // rest.
    server.Inject("GET /package", Fault::StallAfter(1));
    EXPECT_EQ(WebClient::Head(server.Url("/package")).ContentLength(), 1'000'000);
    EXPECT_EQ(WebClient::Head(server.Url("/chunked")).ContentLength(), std::nullopt);
    EXPECT_EQ(WebClient::Open(server.Url("/package")).status, 200);

    EXPECT_THROW(WebClient::Head(server.Url("/missing")), HttpError);
    server.Inject("/hello", Fault::Stall());
    EXPECT_THROW(WebClient::Open(server.Url("/hello"), std::chrono::milliseconds(20)), HttpError);
}

} // namespace
} // namespace Zelvo::Testing
