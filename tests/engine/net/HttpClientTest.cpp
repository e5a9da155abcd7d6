/*
 * Sends real requests from HttpClient to loopback servers and checks both the answers and what
 * those servers received. The fixture gives each test an app that waits for asynchronous work, a
 * server whose routes and faults can be set, and a client with a bound on the size of an answer.
 * Where a request must be refused, tests also look at the server's list of requests, because an
 * error alone would not show that nothing was sent. The last test uses a Transport directly to
 * cover its shutdown.
 */
#include "engine/net/HttpClient.h"

#include "NetTest.h"
#include "engine/net/Transport.h"
#include "support/HeapPeak.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <filesystem>

namespace Zelvo::Testing {
namespace {

using Kind = HttpError::Kind;

struct HttpClientTest : NetTest {
    // Waits for the work and returns its HttpError. Success throws a logic_error instead, so a
    // request that unexpectedly works fails the test, and other exceptions pass through.
    HttpError FailureOf(const Async<HttpResponse>& work) {
        try {
            app.Await(work);
        } catch (const HttpError& error) {
            return error;
        }
        throw std::logic_error("The request did not fail.");
    }

    HttpClient client{Enough};
};

TEST(Url, ResolvesReferencesAndEscapesOnlyWhatIsNotEscaped) {
    // Resolved against /b/c?q: an empty reference keeps the query, "?y" replaces only the query,
    // ".." stops at the root, and a fragment is dropped. "%2F" and "%25" stay as they are, while
    // the space and the two UTF-8 bytes of "ñ" are escaped.
    const std::pair<const char*, const char*> cases[] = {
        {"", "http://a/b/c?q"},         {"g", "http://a/b/g"},
        {"/g", "http://a/g"},           {"../../g?y#s", "http://a/g?y"},
        {"?y", "http://a/b/c?y"},       {"//other/g", "http://other/g"},
        {"https://x/y", "https://x/y"}, {"A%2FB/ñ x%25", "http://a/b/A%2FB/%C3%B1%20x%25"}};
    const Url base = Url::Parse("http://a/b/c?q").value();
    for (const auto& [reference, expected] : cases) EXPECT_EQ(base.Resolve(reference).value().Text(), expected);

    // Only an absolute http or https address with a host is accepted.
    for (const char* bad : {"", "/path", "host/path", "http://", "file:///etc/passwd", "ftp://a/b"}) {
        EXPECT_FALSE(Url::Parse(bad)) << bad;
    }
}

TEST_F(HttpClientTest, SendsDefaultsAndReusesItsConnection) {
    // The closing slash matters: "missing" is resolved inside /api/, and "../hello" climbs out of
    // it to /hello.
    client.SetBaseAddress(server.Url("/api/"));
    client.DefaultHeaders().Set("Accept", "application/json");
    client.DefaultHeaders().Set("X-Kind", "default");
    HttpRequest request{.method = "POST", .url = "../hello", .body = ""};
    // Header names match regardless of case, so this replaces the default X-Kind rather than
    // adding a second one.
    request.headers.Set("x-kind", "own");

    EXPECT_EQ(app.Await(client.Send(request)).body, "hello world");
    EXPECT_EQ(app.Await(client.Get("missing")).status, 404);

    const auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].Header("Accept"), "application/json");
    EXPECT_EQ(seen[0].Header("X-Kind"), "own");
    EXPECT_EQ(seen[1].path, "/api/missing");
    EXPECT_EQ(seen[0].connection, seen[1].connection);
}

TEST_F(HttpClientTest, TellsFailuresApartWithoutQuotingTheAddress) {
    const struct {
        Fault fault;
        Kind kind;
        // 200 where the fault comes after five bytes, since the status had already arrived; 0
        // where no answer began.
        int status;
    } cases[] = {{Fault::Drop(), Kind::Transport, 0},
                 {Fault::CutShort(5), Kind::Transport, 200},
                 {Fault::Stall(), Kind::Timeout, 0},
                 {Fault::StallAfter(5), Kind::Timeout, 200}};
    for (const auto& [fault, kind, status] : cases) {
        // A short limit only where a timeout is expected; the long one keeps a slow run from
        // turning a dropped connection into a timeout.
        client.SetTimeout(kind == Kind::Timeout ? 1000 : 60'000);
        server.Inject("/hello", fault);
        // The query holds both words looked for below: "hidden" must not show up in the message,
        // and "timeout" may come only from the kind of failure, not from a quoted address.
        const HttpError error = FailureOf(client.Get(server.Url("/hello?sig=hidden-timeout")));
        EXPECT_EQ(error.GetKind(), kind) << error.what();
        EXPECT_EQ(error.Status(), status) << error.what();
        EXPECT_EQ(Contains(error.what(), "timeout"), kind == Kind::Timeout) << error.what();
        EXPECT_THAT(error.what(), Not(HasSubstr("hidden")));
    }
    server.Stop();
    EXPECT_EQ(FailureOf(client.Get(server.Url("/hello"))).GetKind(), Kind::Transport);
}

TEST_F(HttpClientTest, RefusesWhatCannotBeSentSafely) {
    EXPECT_THROW(client.SetBaseAddress("not a url"), std::invalid_argument);
    EXPECT_THROW(client.SetTimeout(0), std::invalid_argument);
    // The file exists, so the failure comes from the scheme and not from a missing file.
    EXPECT_EQ(FailureOf(client.Get("file://" + app.AddFile("private.txt", "x"))).GetKind(), Kind::Other);

    // The line break would end this header and begin another in the request. The request fails
    // before anything reaches the server.
    client.DefaultHeaders().Set("X-Name", "a\r\nX-Smuggled: b");
    EXPECT_EQ(FailureOf(client.Get(server.Url("/hello"))).GetKind(), Kind::Other);
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(HttpClientTest, HoldsNoAnswerBeyondItsBoundsAndStopsReadingOneAtOnce) {
    // Sparse: a quarter of a gibibyte of zeros that takes no room on the disk.
    const std::string endless = app.Folder() / "endless";
    // Creates the empty file, which must exist before it can be resized.
    Files::Append(endless, "");
    std::filesystem::resize_file(endless, std::uint64_t{256} << 20);
    server.Route("/stated", Response{.file = endless});
    // Without a stated length the client can notice the excess only while reading, whereas /stated
    // announces it up front.
    server.Route("/chunked", Response{.file = endless, .statesLength = false});
    Servers::HeaderList crowd;
    // 300 fields exceed the limit of 256, though at about ten bytes each they stay far below 65536
    // bytes.
    for (int i = 0; i < 300; ++i) crowd.emplace_back(fmt::format("X-{}", i), "x");
    server.Route("/crowded", Response{.headers = crowd});
    const struct {
        std::string path, error;
    } cases[] = {{"/stated", "The answer is larger than 1048576 bytes."},
                 {"/chunked", "The answer is larger than 1048576 bytes."},
                 {"/crowded", "The answer's headers are larger than 65536 bytes or 256 fields."}};
    for (const auto& [path, message] : cases) {
        const HeapPeak peak;
        const HttpError error = FailureOf(client.Get(server.Url(path)));
        EXPECT_EQ(error.GetKind(), Kind::Other) << path;
        EXPECT_EQ(error.what(), message) << path;
        // 16 MiB leaves ample room above the bound of 1 MiB but would be passed if the 256 MiB
        // answer were gathered first.
        if (HeapPeak::IsMeasured()) EXPECT_LT(peak.Bytes(), std::int64_t{16} << 20) << path;
    }

    server.ClearRequests();
    // A bound of 0 is refused before sending, not taken to mean unlimited.
    EXPECT_EQ(std::string(FailureOf(HttpClient(0).Get(server.Url("/hello"))).what()),
              "The request has no bound for its answer.");
    EXPECT_THAT(server.Requests(), IsEmpty());
    // "hello world" is exactly 11 bytes: an answer as large as the bound is still accepted.
    EXPECT_EQ(app.Await(HttpClient(11).Get(server.Url("/hello"))).body, "hello world");
}

TEST_F(HttpClientTest, ARequestThatCarriesAnythingOfItsOwnIsRedirectedOnlyWithinItsServer) {
    LoopbackServer other;
    // The differing statuses, 201 here and 202 on the first server, show which of them answered.
    other.Route("/there", Response{.status = 201});
    server.Route("/there", Response{.status = 202});
    server.Route("/here", RedirectTo("/there", 308));
    server.Route("/loop", RedirectTo("/loop"));
    for (const int status : {301, 302, 303, 307, 308}) {
        server.Route(fmt::format("/away/{}", status), RedirectTo(other.Url("/there"), status));
    }
    const auto away = [&](int status) { return server.Url(fmt::format("/away/{}", status)); };

    // Within the server, a body goes along; to another, only a request of nothing but its address.
    const HttpResponse within = app.Await(client.Send({.method = "PUT", .url = server.Url("/here"), .body = "record"}));
    EXPECT_EQ(within.status, 202);
    // Only the final answer's headers are kept; Location belonged to the redirect.
    EXPECT_FALSE(within.headers.Find("Location"));
    EXPECT_EQ(server.Requests("PUT /there").at(0).body, "record");
    HttpRequest plain{.url = away(302)};
    plain.headers.Set("Accept", "application/json");
    EXPECT_EQ(app.Await(client.Send(plain)).status, 201);
    ASSERT_THAT(other.Requests(), testing::SizeIs(1));
    // Clears the one permitted request, so that the check after the loop counts only those that
    // should have been refused.
    other.ClearRequests();

    const auto with = [](std::string method, std::optional<std::string> body, std::string header = {}) {
        HttpRequest request{.method = std::move(method), .body = std::move(body)};
        if (!header.empty()) request.headers.Set(header, "Basic Y2xpZW50OnNlY3JldA==");
        return request;
    };
    // A body or a header such as Authorization, x-api-key or x-refresh each counts as something of
    // the request's own, even a body of just "{}". Accept, used above, does not.
    const HttpRequest ownRequests[] = {with("POST", R"({"email": "a@x", "password": "s3cret"})", "Authorization"),
                                       with("POST", "{}"),
                                       with("PUT", "record"),
                                       with("GET", {}, "Authorization"),
                                       with("GET", {}, "x-api-key"),
                                       with("GET", {}, "x-refresh")};
    // The rule holds for every status, including 303, where following would mean a GET without the
    // body.
    for (const int status : {301, 302, 303, 307, 308}) {
        for (HttpRequest request : ownRequests) {
            request.url = away(status);
            EXPECT_THAT(FailureOf(client.Send(request)).what(), HasSubstr("redirect")) << status << request.method;
        }
    }
    EXPECT_THAT(other.Requests(), IsEmpty());

    EXPECT_EQ(FailureOf(client.Get(server.Url("/loop"))).GetKind(), Kind::Transport);
}

TEST_F(HttpClientTest, ItsConnectionsAreNotHandedToTheProgramsThatTheApplicationStarts) {
    EXPECT_EQ(app.Await(client.Get(server.Url("/hello"))).status, 200);
    int connections = 0;
    // Linux lists the process's open descriptors here. Those that are not IPv4 sockets connected
    // to the server's port are skipped.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int descriptor = std::stoi(entry.path().filename());
        sockaddr_in peer{};
        socklen_t size = sizeof peer;
        if (getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &size) != 0 || peer.sin_family != AF_INET ||
            ntohs(peer.sin_port) != server.Port()) {
            continue;
        }
        ++connections;
        // With FD_CLOEXEC the descriptor is closed when a started program replaces the process
        // image; without it that program would inherit the connection.
        EXPECT_TRUE(fcntl(descriptor, F_GETFD) & FD_CLOEXEC) << "descriptor " << descriptor;
    }
    // Also makes sure that the loop found a connection at all, as its check would otherwise pass
    // without having run.
    EXPECT_EQ(connections, 1) << "the connection is kept for the next request";
}

TEST_F(HttpClientTest, VerifiesCertificatesAndNeverStepsDownToHttp) {
    LoopbackServer secure({.usesTls = true});
    secure.Route("/hello", Response{.body = "secure"});
    secure.Route("/down", RedirectTo(server.Url("/hello")));
    server.Route("/up", RedirectTo(secure.Url("/down")));

    EXPECT_THAT(FailureOf(client.Get(secure.Url("/hello"))).what(), HasSubstr("certificate"));
    // The handshake fails first, so the request itself is never sent.
    EXPECT_THAT(secure.Requests(), IsEmpty());

    Transport::Shared().Trust(secure.Certificate());
    EXPECT_EQ(app.Await(client.Get(secure.Url("/hello"))).body, "secure");
    // The same server under another name: its certificate is trusted by now but does not cover
    // localhost.
    const std::string otherName = ReplaceAll(secure.Url("/hello"), "127.0.0.1", "localhost");
    EXPECT_THAT(FailureOf(client.Get(otherName)).what(), HasSubstr("certificate"));

    // One address leads straight from https to http; the other starts on http, goes up to https
    // and is then sent down again. Having begun on http does not permit the step down.
    for (const std::string& url : {secure.Url("/down"), server.Url("/up")}) {
        EXPECT_THAT(FailureOf(client.Get(url)).what(), HasSubstr("redirect"));
    }
    EXPECT_THAT(server.Requests("/hello"), IsEmpty());
}

TEST_F(HttpClientTest, AStalledRequestHoldsUpNeitherOthersNorTheEnd) {
    server.Inject("/slow", Fault::Stall());
    const auto slow = client.Get(server.Url("/slow"));
    // Waits until the server has the stalled request, so the twenty that follow really run beside
    // it.
    ASSERT_TRUE(app.Await([&] { return !server.Requests("/slow").empty(); }));

    std::vector<Async<HttpResponse>> others;
    others.reserve(20);
    for (int i = 0; i < 20; ++i) others.push_back(client.Get(server.Url("/hello")));
    for (const auto& other : others) EXPECT_EQ(app.Await(other).status, 200);
    EXPECT_FALSE(slow.IsDone());

    // Closing the app ends the stalled request as Cancelled instead of waiting for it.
    app.Close();
    EXPECT_THROW(slow.Result(), Cancelled);
}

TEST_F(HttpClientTest, ATransferStartedWhileTheTransportStopsStillEnds) {
    server.Inject("/slow", Fault::Stall());
    // Declared outside the block because the callbacks write to it while the transport is being
    // destroyed at the block's end.
    std::optional<HttpError> retried;
    {
        Transport transport;
        // A listener that answers the cancellation by trying again, on the network thread as it winds down.
        transport.Start({.request = {.url = server.Url("/slow")}, .largestBody = Enough, .onEnd = [&](TransferResult) {
                             transport.Start({.request = {.url = server.Url("/hello")},
                                              .largestBody = Enough,
                                              .onEnd = [&](TransferResult result) { retried = result.error; }});
                         }});
        // The first transfer must be under way when the block ends, so that it is the shutdown
        // that cancels it and sets off the retry.
        ASSERT_TRUE(app.Await([&] { return !server.Requests("/slow").empty(); }));
    }
    // The retry's end has been reported by the time the destructor returns, and as a cancellation,
    // although /hello would have answered.
    ASSERT_TRUE(retried);
    EXPECT_EQ(retried->GetKind(), Kind::Cancelled);
}

} // namespace
} // namespace Zelvo::Testing
