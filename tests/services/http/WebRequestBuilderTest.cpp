#include "services/http/WebRequestBuilder.h"

#include "HttpTest.h"
#include "services/http/WebRequestController.h"

namespace Zelvo::Testing {
namespace {

using namespace Utils;
using Controller = WebRequestController;

struct RoutineOwner : Component {};

struct WebRequestBuilderTest : HttpTest {
    WebRequestBuilderTest() {
        App().Types().Add<RoutineOwner>();
        app.Load("- {name: Owner, components: [RoutineOwner]}");
        server.Route("/call", Response{.body = "ok"});
    }

    RoutineHandle Start(Routine routine) { return app.Get<RoutineOwner>("Owner")->StartRoutine(std::move(routine)); }

    /// Gives the calls that the routine made.
    std::vector<std::string> Run(Routine routine) {
        const RoutineHandle handle = Start(std::move(routine));
        EXPECT_TRUE(app.Await([&] { return !handle.IsRunning(); }));
        return std::exchange(calls, {});
    }

    WebRequestBuilder Builder() {
        return WebRequestBuilder()
            .WithUrl(url)
            .WithSuccessCallback(Note("text"))
            .WithBinarySuccessCallback(Note("bytes"))
            .WithTimeOutCallback(Note("timeout"))
            .WithNetworkErrorCallback(Note("network"))
            .WithProtocolErrorCallback(Note("protocol"))
            .WithUnhandledErrorCallback(Note("unhandled"))
            .WithWhateverErrorCallback(Note("whatever"));
    }

    const std::string url = server.Url("/call");
};

TEST_F(WebRequestBuilderTest, ReportsProgressThenSuccessAndKeepsSecretsOutOfTheLog) {
    server.Route("/call", Response{.body = "token=t"});
    EXPECT_THAT(Run(Builder()
                        .WithUrl(url + "?sig=s")
                        .WithPutMethod()
                        .WithWebMethod(WebMethod{9})
                        .WithProgressCallback(Note("progress"))
                        .WithHeader("Authorization", "a")
                        .WithHeader("Authorization", "b")
                        .BuildRoutine()),
                ElementsAre("progress 1", "text token=t", "bytes token=t"));
    EXPECT_THAT(app.Messages(),
                ElementsAre("[WebRequestBuilder] Key Authorization already exist. Replace value from *** to ***",
                            "[WebRequestBuilder] Build PUT request to URL " + url + "?sig=***",
                            "[WebRequestBuilder] Success Request. token=***"));
}

TEST_F(WebRequestBuilderTest, EachFailureReachesOneCallbackAndThenTheGeneralOne) {
    server.Route("/call", Response{.status = 401, .body = "who?"});
    EXPECT_THAT(Run(Builder().BuildRoutine()),
                ElementsAre("protocol 401 HTTP/1.1 401 Unauthorized", "whatever 401 who?"));
    EXPECT_THAT(app.Messages(LogLevel::Error),
                ElementsAre("[WebRequestBuilder] Fail Request. ProtocolError. 401 HTTP/1.1 401 Unauthorized",
                            "[WebRequestBuilder] Fail Request. Generic error. 401 HTTP/1.1 401 Unauthorized"));
    EXPECT_THAT(Run(Builder().WithUnauthorizedErrorCallback(Note("unauthorized")).BuildRoutine()),
                ElementsAre(HasSubstr("unauthorized 401"), "whatever 401 who?"));

    server.Inject("/call", Fault::Stall());
    EXPECT_THAT(Run(Builder().WithTimeOut(1).BuildRoutine()), ElementsAre("timeout 0 Request timeout", "whatever 0 "));
    server.Stop();
    EXPECT_THAT(Run(Builder().BuildRoutine()), ElementsAre(HasSubstr("network 0 "), "whatever 0 "));
}

TEST_F(WebRequestBuilderTest, AFileArrivesByteForByteAndIsTheOnlyBody) {
    const std::string bytes("\x89PNG\r\n\0\xFF", 8);
    const auto image = Multipart::MultipartFieldName::IMAGE;
    const auto png = Multipart::MultipartMimetype::PNG;
    WebRequestBuilder builder = Builder().WithPostMethod();
    EXPECT_THROW(builder.WithFile(app.Folder() / "missing", image, png), FileError);
    builder.WithFile(app.AddFile("shots/a.png", bytes), image, png);
    EXPECT_THROW(builder.WithJsonBody("{}"), std::invalid_argument);
    Run(builder.BuildRoutine());

    const std::string type = LastRequest().Header("Content-Type").value();
    ASSERT_THAT(type, testing::MatchesRegex("multipart/form-data; boundary=----[A-Za-z]+[0-9a-f]{32}"));
    EXPECT_EQ(LastRequest().body,
              fmt::format("--{0}\r\nContent-Disposition: form-data; name=\"image\"; filename=\"a.png\"\r\n"
                          "Content-Type: image/png\r\n\r\n{1}\r\n--{0}--\r\n",
                          Split(type, "=")[1], bytes));
}

TEST_F(WebRequestBuilderTest, StoppingTheRoutineAbortsItsRequest) {
    server.Inject("/call", Fault::Stall());
    const auto request = std::make_shared<WebRequest>(url, "GET", 1000);
    const RoutineHandle routine = Start(Controller::C_Request(request, Note("ok"), Note("failed")));
    ASSERT_TRUE(app.Await([&] { return !server.Requests().empty(); }));
    routine.Stop();
    app.Step(2);
    EXPECT_EQ(request->Error(), "Request aborted");
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(WebRequestBuilderTest, TheReadyMadeRoutinesSendWhatTheyAreGiven) {
    const auto ok = Note("ok"), failed = Note("failed");
    struct {
        Routine routine;
        std::string method, body;
        OptionalText authorization, apiKey;
    } cases[] = {{Controller::C_Get(url, ok, failed), "GET"},
                 {Controller::C_Post(url, "{}", ok, failed), "POST", "{}"},
                 {Controller::C_Post(url, "{}", "t", ok, failed), "POST", "{}", "t"},
                 {Controller::C_Put(url, "[]", ok, failed), "PUT", "[]"},
                 {Controller::C_Delete(url, ok, failed), "DELETE"},
                 {Controller::C_Download(url, ok, failed, nullptr), "GET"},
                 {Controller::C_Download(url, "{}", ok, failed, nullptr), "POST", "{}"},
                 {Controller::C_Download(url, "{}", "k", ok, failed, nullptr), "POST", "{}", {}, "k"}};
    for (auto& [routine, method, body, authorization, apiKey] : cases) {
        EXPECT_THAT(Run(std::move(routine)), ElementsAre("ok ok"));
        const Servers::Request sent = LastRequest();
        EXPECT_EQ(sent.method, method);
        EXPECT_EQ(sent.body, body);
        EXPECT_EQ(sent.Header("Content-Type"), body.empty() ? OptionalText() : "application/json");
        EXPECT_EQ(sent.Header("Authorization"), authorization);
        EXPECT_EQ(sent.Header("x-api-key"), apiKey);
    }
}

TEST_F(WebRequestBuilderTest, ADownloadReadsALocalFileOnlyWhereItsCallerAsks) {
    const auto ok = Note("ok"), failed = Note("failed");
    const std::filesystem::path file = app.Folder() / "here.json";
    Files::Replace(file, "{}");
    constexpr auto Read = Controller::LocalFiles::Read;
    for (const std::string& address : {file.string(), "file://" + file.string()}) {
        EXPECT_THAT(Run(Controller::C_Download(address, ok, failed, nullptr)), ElementsAre("failed 0 "));
        EXPECT_THAT(Run(Controller::C_Download(address, ok, failed, nullptr, Read)), ElementsAre("ok {}"));
    }
    EXPECT_THAT(Run(Controller::C_Download(app.Folder() / "missing.json", ok, failed, Note("progress"), Read)),
                ElementsAre("progress 1", "failed 404 "));
}

TEST_F(WebRequestBuilderTest, AFormPostCountsOnly200AsSuccess) {
    WebForm form;
    form.AddField("name", "Ana");
    const auto post = [&] { return Run(Controller::C_Post(url, form, Note("ok"), Note("failed"))); };
    const std::pair<int, const char*> cases[] = {{200, "ok body"},
                                                 {201, "failed 201 Error (201): body"},
                                                 {401, "failed 401 Error (401): Unauthorized. Resubmitted request"}};
    for (const auto& [status, call] : cases) {
        server.Route("POST /call", Response{status, "body"});
        EXPECT_THAT(post(), ElementsAre(call));
    }
    EXPECT_EQ(LastRequest().body, "name=Ana");
    EXPECT_EQ(app.Messages().back(), "[WebRequestController] URL: " + url);
    server.Stop();
    EXPECT_THAT(post(), ElementsAre("failed 1 Error: No internet connection"));
}

} // namespace
} // namespace Zelvo::Testing
