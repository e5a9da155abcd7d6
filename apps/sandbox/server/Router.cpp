#include "sandbox/server/Router.h"

#include "base/text/Encoding.h"
#include "base/text/Text.h"

#include <algorithm>

namespace Zelvo::Servers {
namespace {

/// What the wildcards stand for, or none when the request does not fit.
std::optional<std::vector<std::string>> Match(std::string_view pattern, std::string_view method,
                                              std::string_view path) {
    if (const auto blank = pattern.find(' '); !pattern.starts_with('/') && blank != std::string_view::npos) {
        if (pattern.substr(0, blank) != method) return std::nullopt;
        pattern.remove_prefix(blank + 1);
    }

    const auto wanted = Split(pattern, "/");
    const auto given = Split(path, "/");
    std::vector<std::string> arguments;
    std::size_t offset = 0;
    for (std::size_t i = 0; i < std::min(wanted.size(), given.size()); offset += given[i++].size() + 1) {
        if (wanted[i] == "**") {
            arguments.push_back(UnescapeUri(path.substr(offset)));
            return arguments;
        }
        std::string segment = UnescapeUri(given[i]);
        if (wanted[i] == "*") {
            arguments.push_back(std::move(segment));
        } else if (wanted[i] != segment) {
            return std::nullopt;
        }
    }
    if (wanted.size() != given.size()) return std::nullopt;
    return arguments;
}

} // namespace

void Router::Route(std::string pattern, Handler handler) {
    const std::scoped_lock lock(_mutex);
    _routes.emplace(_routes.begin(), std::move(pattern), std::move(handler));
}

void Router::Route(std::string pattern, Response response) {
    Route(std::move(pattern), [response = std::move(response)](const Request&) { return response; });
}

void Router::Inject(std::string pattern, Fault fault, std::optional<int> times) {
    const std::scoped_lock lock(_mutex);
    _faults.insert(_faults.begin(), {std::move(pattern), fault, times});
}

void Router::ClearFaults() {
    const std::scoped_lock lock(_mutex);
    _faults.clear();
    ++_clearings;
    _released.notify_all();
}

std::vector<Request> Router::Requests(std::string_view pattern) const {
    const std::scoped_lock lock(_mutex);
    std::vector<Request> found;
    for (const Request& request : _requests) {
        if (auto arguments = Match(pattern, request.method, request.path)) {
            found.emplace_back(request).arguments = std::move(*arguments);
        }
    }
    return found;
}

void Router::ClearRequests() {
    const std::scoped_lock lock(_mutex);
    _requests.clear();
}

void Router::StopRecording() {
    const std::scoped_lock lock(_mutex);
    _isRecording = false;
}

void Router::SetClosing(bool isClosing) {
    const std::scoped_lock lock(_mutex);
    _isClosing = isClosing;
    _released.notify_all();
}

Router::Admission Router::Admit(const Request& request) {
    const std::scoped_lock lock(_mutex);
    if (_isRecording) _requests.push_back(request);
    for (auto& [pattern, fault, times] : _faults) {
        if (times == 0 || !Match(pattern, request.method, request.path)) continue;
        if (times) --*times;
        return {fault, _clearings};
    }
    return {};
}

Response Router::Serve(Request request) const {
    std::unique_lock lock(_mutex);
    for (const auto& [pattern, routeHandler] : _routes) {
        auto arguments = Match(pattern, request.method, request.path);
        if (!arguments && request.method == "HEAD") arguments = Match(pattern, "GET", request.path);
        if (!arguments) continue;

        request.arguments = std::move(*arguments);
        const Handler handler = routeHandler;
        lock.unlock();
        try {
            return handler(request);
        } catch (const std::exception& error) {
            return {.status = 500, .body = error.what()};
        }
    }
    return {.status = 404};
}

bool Router::Stall(const Admission& admission) {
    std::unique_lock lock(_mutex);
    _released.wait(lock, [&] { return _isClosing || _clearings != admission.clearings; });
    return !_isClosing;
}

} // namespace Zelvo::Servers
