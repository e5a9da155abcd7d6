#include "services/http/HttpClientBuilder.h"

#include "HttpTest.h"
#include "services/http/ApiController.h"

namespace Zelvo::Testing {

struct WithoutJsonForm {};

namespace {

using namespace Utils;

struct Login {
    static void Describe(Type<Login>& type) { type.Field("email", &Login::email).Field("roles", &Login::roles); }

    std::string email = "ana@example.com";
    std::vector<int> roles{1};
};

constexpr const char* LoginJson = "{\n  \"email\": \"ana@example.com\",\n  \"roles\": [\n    1\n  ]\n}";

struct HttpClientBuilderTest : HttpTest {
    HttpClientBuilder Builder() {
        return HttpClientBuilder()
            .WithUrl(server.Url("/api/"))
            .WithEndpoint("call")
            .WithTimeOutDefault()
            .WithSuccessCallback(Note("success"))
            .WithJsonResponseBroken(Note("broken"))
            .WithJsonResponseEmpty(Note("empty"))
            .WithUnhandledErrorCallback(Note("unhandled"))
            .WithUnauthorizedErrorCallback(Note("unauthorized"))
            .WithInternalServerErrorCallback(Note("internal"))
            .WithTimeOutCallback(Note("timeout"))
            .WithWhateverErrorCallback(Note("whatever"));
    }
};

TEST_F(HttpClientBuilderTest, PostsIndentedJsonAndKeepsTokensOutOfTheLog) {
    server.Route("POST /api/call", Response{.body = "\xEF\xBB\xBF{\"accessToken\":\"hidden\"}"});
    const HTTPResponse response = app.Await(Builder()
                                                .WithPostMethod()
                                                .WithAuthorization(AuthorizationScheme::Bearer, "t")
                                                .WithJsonBodyBySerializableObject(Login())
                                                .WithHeader("x-kind", "a")
                                                .WithHeader("x-kind", "b")
                                                .WithHeader("x-api-key", "k1")
                                                .WithHeader("x-api-key", "k2")
                                                .WithJsonBodyBySerializableObject(WithoutJsonForm())
                                                .BuildAsync());

    EXPECT_TRUE(response.succeeded);
    EXPECT_EQ(response.data, R"({"accessToken":"hidden"})");
    EXPECT_EQ(response.builderUsed->EndPoint, "call");
    EXPECT_EQ(LastRequest().body, LoginJson);
    EXPECT_EQ(LastRequest().Header("Authorization"), "Bearer t");
    EXPECT_EQ(LastRequest().Header("Content-Type"), "application/json");
    EXPECT_EQ(LastRequest().Header("x-kind"), "b");
    EXPECT_THAT(app.Messages(),
                ElementsAre("[HttpClientBuilder] Key x-kind already exist. Replace value from a to b.",
                            "[HttpClientBuilder] Key x-api-key already exist. Replace value from *** to ***.",
                            "[HttpClientBuilder] Object Zelvo.Testing.WithoutJsonForm Is not serializable.",
                            "[HttpClientBuilder] Build POST request to URL call",
                            R"([HttpClientBuilder] Success Request. {"accessToken":"***"})"));
}

TEST_F(HttpClientBuilderTest, SendsPutAsGetAndNoEmptyCredential) {
    app.Await(Builder().WithWebMethod(WebMethod::PUT).WithAuthorization(AuthorizationScheme::Basic, "").BuildAsync());
    EXPECT_EQ(LastRequest().method, "GET");
    EXPECT_FALSE(LastRequest().Header("Authorization"));
}

TEST_F(HttpClientBuilderTest, EachAnswerReachesItsCallbacksInOrder) {
    const struct {
        Response answer;
        std::vector<std::string> calls;
        std::string line;
    } cases[] = {
        {{200, " [ ] "}, {"empty  [ ] ", "success  [ ] "}, "JsonResponseEmpty.  [ ] "},
        {{200, ""}, {"broken ", "empty ", "success "}, "JsonResponseBroken. "},
        {{200, "null"}, {"success null"}, "Success Request. null"},
        {{200, "{\"token\":\"x"},
         {"broken {\"token\":\"x", "success {\"token\":\"x"},
         "JsonResponseBroken. {\"token\":\"***"},
        {{401, "body"},
         {"unauthorized 401 Unauthorized", "whatever 401 Unauthorized"},
         "Fail Request. 401 Unauthorized"},
        {{404}, {"unhandled 404 NotFound", "whatever 404 NotFound"}, "Fail Request. Unhandled error. 404 NotFound"},
        {{500},
         {"internal 500 InternalServerError", "whatever 500 InternalServerError"},
         "Fail Request. 500 InternalServerError"},
        {{504}, {"timeout -1 GatewayTimeout", "whatever 504 GatewayTimeout"}, "Fail Request. TimeOut. GatewayTimeout"},
        {{520}, {"unhandled 520 520", "whatever 520 520"}, "Fail Request. Generic error. 520 520"}};
    for (const auto& expected : cases) {
        server.Route("/api/call", expected.answer);
        const HTTPResponse response = app.Await(Builder().BuildAsync());
        EXPECT_EQ(response.succeeded, expected.answer.status == 200);
        EXPECT_EQ(response.httpStatusCode, expected.answer.status);
        EXPECT_EQ(std::exchange(calls, {}), expected.calls);
        EXPECT_THAT(app.Messages(), testing::Contains("[HttpClientBuilder] " + expected.line));
    }
}

TEST_F(HttpClientBuilderTest, AStalledOrCutAnswerIsAFailure) {
    server.Route("/api/call", Response{.body = "[1, 2, 3]"});
    server.Inject("/api/call", Fault::Stall());
    app.Await(Builder().WithTimeOut(30).BuildAsync());
    EXPECT_THAT(std::exchange(calls, {}), ElementsAre("timeout -1 Request timeout", "whatever 0 Request timeout"));

    server.Inject("/api/call", Fault::CutShort(4));
    EXPECT_FALSE(app.Await(Builder().BuildAsync()).succeeded);
    EXPECT_THAT(calls, ElementsAre(HasSubstr("unhandled 200 "), HasSubstr("whatever 200 ")));
}

TEST_F(HttpClientBuilderTest, AnAnswerPastTheLimitIsRefusedAndALongOneIsLoggedCutAndMasked) {
    app.Restart([](Settings& settings) {
        settings.values = Json::Parse(R"({"limits": {"answerBytes": 10000, "loggedBodyBytes": 100}})");
    });
    const auto answer = [](int padding) {
        return R"({"accessToken":"hidden","pad":")" + std::string(static_cast<std::size_t>(padding), 'x') + "\"}";
    };
    for (const bool statesLength : {true, false}) {
        server.Route("/api/call", Response{.body = answer(20'000), .statesLength = statesLength});
        const HTTPResponse response = app.Await(Builder().BuildAsync());
        EXPECT_FALSE(response.succeeded);
        EXPECT_EQ(response.data, "The answer is larger than 10000 bytes.");
        EXPECT_THAT(std::exchange(calls, {}), ElementsAre("unhandled 200 The answer is larger than 10000 bytes.",
                                                          "whatever 200 The answer is larger than 10000 bytes."));
    }

    server.Route("/api/call", Response{.status = 404, .body = answer(20'000)});
    EXPECT_EQ(app.Await(Builder().BuildAsync()).data, "NotFound") << "the body of a failure is not read";
    calls.clear();

    const std::string fits = answer(5000);
    server.Route("/api/call", Response{.body = fits});
    EXPECT_EQ(app.Await(Builder().BuildAsync()).data, fits);
    const std::string shown = ReplaceAll(fits.substr(0, 100), "hidden", "***");
    EXPECT_THAT(app.Messages(), testing::Contains(fmt::format("[HttpClientBuilder] Success Request. {}... ({} bytes)",
                                                              shown, fits.size())));
}

TEST_F(HttpClientBuilderTest, BadSettingsAndThrowingCallbacksFailTheWork) {
    EXPECT_THROW(app.Await(Builder().WithUrl("").BuildAsync()), std::invalid_argument);
    EXPECT_THROW(app.Await(Builder().Reset().WithUrl(server.Url()).BuildAsync()), std::invalid_argument);
    const auto refuse = [](int, const std::string&) { throw std::domain_error("no"); };
    EXPECT_THROW(app.Await(Builder().WithUnhandledErrorCallback(refuse).BuildAsync()), std::domain_error);
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(HttpClientBuilderTest, NoCallbackRunsForAnOwnerThatHasDied) {
    auto owner = std::make_unique<Tracked>();
    const auto work = Builder().BuildAsync(*owner);
    owner.reset();
    EXPECT_THROW(app.Await(work), Cancelled);
    EXPECT_THAT(calls, IsEmpty());
}

using ApiControllerTest = HttpTest;

TEST_F(ApiControllerTest, PostsWithItsDefaultHeadersEvenWhenItIsGone) {
    server.Route("POST /v1/logins", Response{.status = 201, .body = "made"});
    auto api = std::make_unique<ApiController>();
    api->GetHttpClient().DefaultHeaders().Set("Authorization", "Basic abc");
    const auto work = api->PostDataToAPI(server.Url("/v1/other"), "logins", Login(), 5000);
    api.reset();

    EXPECT_TRUE(app.Await(work).succeeded);
    EXPECT_EQ(work.Result().data, "made");
    EXPECT_EQ(LastRequest().body, LoginJson);
    EXPECT_EQ(LastRequest().Header("Authorization"), "Basic abc");
    EXPECT_EQ(LastRequest().Header("Accept"), "application/json");
    EXPECT_EQ(LastRequest().Header("Content-Type"), "application/json");
}

TEST_F(ApiControllerTest, WordsEveryOutcomeWithoutFailingOrLogging) {
    server.Route("/none", Response{.status = 204});
    server.Route("/bad", Response{.status = 400, .body = "a body that never comes"});
    server.Route("/cut", Response{.body = "[1, 2, 3]"});
    server.Inject("/bad", Fault::StallAfter(1));
    server.Inject("/cut", Fault::CutShort(4));
    const struct {
        std::string url;
        bool succeeded;
        testing::Matcher<std::string> data;
    } cases[] = {{server.Url("/none"), true, ""},
                 {server.Url("/bad"), false, "BadRequest"},
                 {server.Url("/cut"), false, HasSubstr("partial")},
                 {"no address", false, HasSubstr("Invalid URI")}};
    for (const auto& [url, succeeded, data] : cases) {
        const ApiResponse response = app.Await(ApiController().GetDataFromAPI(url, "", 100'000));
        EXPECT_EQ(response.succeeded, succeeded) << url;
        EXPECT_THAT(response.data, data);
    }
    EXPECT_THAT(app.Messages(), IsEmpty());
}

} // namespace
} // namespace Zelvo::Testing
