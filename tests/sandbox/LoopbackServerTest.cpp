#include "sandbox/server/LoopbackServer.h"

#include "base/text/Text.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>

namespace Zelvo::Servers {
namespace {

using testing::ElementsAre;

struct LoopbackServerTest : testing::Test {
    LoopbackServerTest() {
        server.Route("/hello", Response{.body = "hello"});
        client.set_keep_alive(true);
    }

    /// The status and the body, or "broken".
    std::string Get(const std::string& path) {
        const auto answer = client.Get(path);
        return answer ? std::to_string(answer->status) + " " + answer->body : "broken";
    }

    LoopbackServer server;
    httplib::Client client{server.Url()};
};

TEST_F(LoopbackServerTest, RoutesBySegmentAndTheLastRouteWins) {
    const auto echo = [](const Request& request) { return Response{.body = Join(request.arguments, "|")}; };
    server.Route("GET /a/*/**", echo);
    server.Route("GET /a/fixed/*", Response{.body = "later"});
    server.Route("POST /posted", echo);
    server.Route("/throws", [](const Request&) -> Response { throw std::runtime_error("oops"); });
    server.Route("/file", Response{.file = "/no/such/file"});

    const std::pair<const char*, const char*> cases[] = {{"/a/x%2Fy/b/c%20d?q=1", "200 x/y|b/c d"},
                                                         {"/a/fixed/b", "200 later"},
                                                         {"/a/x", "404 "},
                                                         {"/hello/more", "404 "},
                                                         {"/posted", "404 "},
                                                         {"/throws", "500 oops"},
                                                         {"/file", "404 "}};
    for (const auto& [path, expected] : cases) EXPECT_EQ(Get(path), expected) << path;
    EXPECT_EQ(server.Requests("GET /a/**").at(0).Parameter("q"), "1");
}

TEST_F(LoopbackServerTest, ACountedFaultWearsOffAndUncoversTheOneBeneath) {
    server.Inject("/hello", Fault::Fail(503), 2);
    server.Inject("GET /**", Fault::CutShort(2), 1);
    const std::vector answers{Get("/hello"), Get("/hello"), Get("/hello"), Get("/hello")};
    EXPECT_THAT(answers, ElementsAre("broken", "503 ", "503 ", "200 hello"));
}

TEST_F(LoopbackServerTest, StoppingCutsOpenConnectionsAndStartingTakesThePortAgain) {
    std::promise<void> arrived;
    server.Route("/slow", [&](const Request&) {
        arrived.set_value();
        return Response{.body = "never whole"};
    });
    server.Inject("/slow", Fault::StallAfter(1));
    httplib::Client idle(server.Url());
    idle.set_keep_alive(true);
    ASSERT_TRUE(idle.Get("/hello"));
    auto stalled = std::async(std::launch::async, [&] { return Get("/slow"); });
    arrived.get_future().wait();

    server.Stop();
    EXPECT_EQ(stalled.get(), "broken");
    EXPECT_EQ(Get("/hello"), "broken");
    server.Start();
    EXPECT_EQ(Get("/hello"), "200 hello");
    EXPECT_THROW(LoopbackServer({.port = server.Port()}), std::system_error);
}

} // namespace
} // namespace Zelvo::Servers
