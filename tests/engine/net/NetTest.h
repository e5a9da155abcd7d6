#pragma once

#include "sandbox/server/LoopbackServer.h"
#include "support/Testing.h"

namespace Zelvo::Testing {

using Servers::Fault;
using Servers::LoopbackServer;
using Servers::Response;

/// An application beside a server that answers "hello world" at /hello.
struct NetTest : testing::Test {
    /// What a request of these tests may hold of an answer.
    static constexpr std::int64_t Enough = std::int64_t{1} << 20;

    NetTest() { server.Route("/hello", Response{.body = "hello world"}); }

    static Response RedirectTo(std::string location, int status = 302) {
        return {.status = status, .headers = {{"Location", std::move(location)}}};
    }

    LoopbackServer server;
    TestApp app;
};

} // namespace Zelvo::Testing
