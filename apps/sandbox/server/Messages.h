#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Zelvo::Servers {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

/// A request as it arrived.
struct Request {
    std::string method;
    std::string path;  ///< Still escaped.
    std::string query; ///< Still escaped, and without its "?".
    HeaderList headers;
    std::string body;
    /// What the route's wildcards stood for, unescaped.
    std::vector<std::string> arguments;
    /// The same number for requests that came over the same connection.
    int connection = 0;

    /// The name is matched ignoring case.
    std::optional<std::string> Header(std::string_view name) const;
    /// The unescaped value of a query parameter.
    std::optional<std::string> Parameter(std::string_view name) const;
};

/// What a route answers. A HEAD request gets the same without the body.
struct Response {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    HeaderList headers;
    /// When set, this file is streamed in place of `body`; a missing one is answered with 404.
    std::string file;
    /// False sends the body in chunks, without a Content-Length.
    bool statesLength = true;
};

/// A way for a route to go wrong.
struct Fault {
    enum class Kind { Fail, Drop, Stall, CutShort, StallAfter };

    /// Answers with this status. The route does not run.
    static Fault Fail(int status) { return {.kind = Kind::Fail, .status = status}; }
    /// Runs the route, then hangs up without an answer.
    static Fault Drop() { return {.kind = Kind::Drop}; }
    /// Holds the request until the faults are cleared, then serves it.
    static Fault Stall() { return {.kind = Kind::Stall}; }
    /// Promises the whole body, sends this much of it and hangs up.
    static Fault CutShort(std::uint64_t bytes) { return {.kind = Kind::CutShort, .bytes = bytes}; }
    /// Sends this much of the body, and the rest when the faults are cleared.
    static Fault StallAfter(std::uint64_t bytes) { return {.kind = Kind::StallAfter, .bytes = bytes}; }

    Kind kind;
    int status = 0;
    std::uint64_t bytes = 0;
};

} // namespace Zelvo::Servers
