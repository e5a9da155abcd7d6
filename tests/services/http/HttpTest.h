#pragma once

#include "sandbox/server/LoopbackServer.h"
#include "support/Testing.h"

namespace Zelvo::Testing {

using Servers::Fault;
using Servers::Response;

/// An application beside a server, with callbacks that note how they were called.
struct HttpTest : testing::Test {
    /// Notes its name and its arguments, with blanks between them.
    auto Note(std::string name) {
        return [this, name](const auto&... arguments) {
            EXPECT_TRUE(App().IsMainThread());
            calls.push_back(Join({name, ToText(arguments)...}, " "));
        };
    }

    Servers::Request LastRequest() const { return server.Requests().at(server.Requests().size() - 1); }

    Servers::LoopbackServer server;
    TestApp app;
    std::vector<std::string> calls;
};

} // namespace Zelvo::Testing
