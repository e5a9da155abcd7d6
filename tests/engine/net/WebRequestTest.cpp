/*
 * Sends single requests and checks the result, error text and answer that each outcome leaves
 * behind. The fixture's Run waits for Send to finish and then reads the result, so a failure is
 * seen as a value and not as an exception. Web addresses go to the loopback server, while paths
 * and file addresses are read from disk only after SetReadsFiles. The last test needs no server
 * and checks how a form is encoded.
 */
#include "engine/net/WebRequest.h"

#include "NetTest.h"
#include "base/files/FileFaults.h"

namespace Zelvo::Testing {
namespace {

using Result = WebRequest::Result;

struct WebRequestTest : NetTest {
    Result Run(WebRequest& request) {
        // The request goes in as a parameter because parameters are copied into the coroutine's
        // frame, while captures would live in the lambda object, which ends with this statement.
        app.Await([](WebRequest* sent) -> Async<> { co_await sent->Send(); }(&request));
        return request.GetResult();
    }
};

TEST_F(WebRequestTest, KeepsTheBodyOfAnErrorStatus) {
    server.Route("/gone", Response{.status = 404, .body = "no such thing"});
    WebRequest request(server.Url("/gone?sig=hidden"), "DELETE", Enough);

    EXPECT_EQ(Run(request), Result::ProtocolError);
    EXPECT_EQ(request.Error(), "HTTP/1.1 404 Not Found");
    EXPECT_EQ(request.Response().body, "no such thing");
    EXPECT_EQ(server.Requests().at(0).method, "DELETE");
    // A request can be sent once; the second Send throws at the call itself, before anything is
    // awaited.
    EXPECT_THROW(request.Send(), std::logic_error);
}

TEST_F(WebRequestTest, ShowsProgressAndAnAbortIsFinal) {
    server.Route("/file", Response{.body = std::string(1000, 'x')});
    server.Inject("/file", Fault::StallAfter(250));
    WebRequest request(server.Url("/file"), "GET", Enough), later(server.Url("/hello"), "GET", Enough);
    request.Send();
    // 250 of 1000 bytes is 0.25, which a float holds exactly, so comparing with == is sound.
    ASSERT_TRUE(app.Await([&] { return request.DownloadProgress() == 0.25f; }));
    EXPECT_FALSE(request.IsDone());

    request.Abort();
    server.ClearFaults();
    // Running another request to its end gives the event loop time to deliver anything late for
    // the aborted one, whose result must still not change.
    EXPECT_EQ(Run(later), Result::Success);
    EXPECT_EQ(request.GetResult(), Result::ConnectionError);
    EXPECT_EQ(request.Error(), "Request aborted");
}

TEST_F(WebRequestTest, ReadsLocalFilesWhenAllowedButNeverTakesAnUploadToOneForASuccess) {
    const std::string path = app.AddFile("a b.json", "{}");
    const struct {
        std::string url, method;
        Result result;
        std::string body;
    } cases[] = {{path, "GET", Result::Success, "{}"},
                 {"file://" + path, "GET", Result::Success, "{}"},
                 {"file://" + ReplaceAll(path, " ", "%20"), "GET", Result::Success, "{}"},
                 {path + ".missing", "GET", Result::ProtocolError},
                 {"/dev/zero", "GET", Result::ProtocolError},
                 {path, "PUT", Result::ConnectionError}};
    // Cases that name no body expect an empty one. A space in the path is accepted both as it is
    // and as %20, and /dev/zero, which would never end, counts as a failed read of the address.
    for (const auto& [url, method, result, body] : cases) {
        WebRequest request(url, method, Enough);
        request.SetReadsFiles(true);
        EXPECT_EQ(Run(request), result) << url;
        EXPECT_EQ(request.Response().body, body) << url;
    }

    // The file holds two bytes, one more than this limit.
    WebRequest tooLarge(path, "GET", 1);
    tooLarge.SetReadsFiles(true);
    EXPECT_EQ(Run(tooLarge), Result::DataProcessingError);
    EXPECT_EQ(tooLarge.Error(), "The answer is larger than 1 bytes.");

    // The file opens but reading fails, which gives a different result from a missing file's
    // ProtocolError.
    const FileFaults unreadable(
        [](FileOperation operation, const std::string&) { return operation == FileOperation::Read ? EIO : 0; });
    WebRequest request(path, "GET", Enough);
    request.SetReadsFiles(true);
    EXPECT_EQ(Run(request), Result::DataProcessingError);
}

TEST_F(WebRequestTest, RefusesAnyAddressButHttpAndHttpsUnlessAllowedFiles) {
    const std::string path = app.AddFile("token.txt", "secret");
    const std::string relative = std::filesystem::relative(path).string();
    // SetReadsFiles is not called here, so local paths are refused in each spelling, upper case
    // and relative included. Status 0 and an empty body show that no part of the file came
    // through.
    for (const std::string& url : std::vector<std::string>{path, "file://" + path, relative, "FILE://" + path,
                                                           "ftp://127.0.0.1/token.txt", "gopher://127.0.0.1/", ""}) {
        for (const std::string method : {"GET", "HEAD"}) {
            WebRequest request(url, method, Enough);
            EXPECT_EQ(Run(request), Result::ConnectionError) << url;
            EXPECT_EQ(request.Error(), "Refused: not an http or https address") << url;
            EXPECT_EQ(request.Response().status, 0) << url;
            EXPECT_EQ(request.Response().body, "") << url;
        }
    }
    // An http address still works under the same default.
    WebRequest web(server.Url("/hello"), "GET", Enough);
    EXPECT_EQ(Run(web), Result::Success);
}

TEST(WebForm, BecomesMultipartWithAFileAndKeepsNamesInsideTheirQuotes) {
    WebForm form;
    form.AddField("a b", "1&2");
    form.AddField("c", "");
    EXPECT_EQ(form.ContentType(), "application/x-www-form-urlencoded");
    EXPECT_EQ(form.Body(), "a%20b=1%262&c=");

    // Adding a file turns the whole form into multipart, and the earlier fields move along
    // unescaped. In the file name the quote, CR and LF become %22, %0D and %0A, so the name cannot
    // end its quotes or its header line.
    form.AddFile("file", "bytes", "x\"\r\n.txt");
    EXPECT_THAT(form.ContentType(), testing::StartsWith("multipart/form-data; boundary="));
    EXPECT_THAT(form.Body(), HasSubstr("name=\"a b\"\r\n\r\n1&2\r\n--"));
    EXPECT_THAT(form.Body(), HasSubstr("filename=\"x%22%0D%0A.txt\"\r\n"));
}

} // namespace
} // namespace Zelvo::Testing
