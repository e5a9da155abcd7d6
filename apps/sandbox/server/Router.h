#pragma once

#include "sandbox/server/Messages.h"

#include <condition_variable>
#include <functional>
#include <mutex>

namespace Zelvo::Servers {

/// The routes of a server, the faults laid over them and the requests that came. Any thread may call it.
///
/// A pattern is a path, with a method in front where only that one is meant: "/Status", "PUT /blobs/*". A `*` stands
/// for one segment and a final `**` for all that remain. Where several patterns fit, the one given last counts.
class Router {
public:
    /// Runs on a thread of the server, beside other handlers. An exception is answered with 500.
    using Handler = std::function<Response(const Request&)>;

    /// A GET route answers HEAD too. A request that no route takes gets 404.
    void Route(std::string pattern, Handler handler);
    void Route(std::string pattern, Response response);

    /// Spoils the requests that fit, all of them or only the next `times`.
    void Inject(std::string pattern, Fault fault, std::optional<int> times = std::nullopt);
    /// Also lets the stalled requests go on.
    void ClearFaults();

    /// In order of arrival. A request is listed before it is served, so also while it stalls.
    std::vector<Request> Requests(std::string_view pattern = "/**") const;
    void ClearRequests();
    /// For a server that runs for long: lists no more requests.
    void StopRecording();

protected:
    /// Lets stalled requests go while `isClosing`, and keeps others from stalling.
    void SetClosing(bool isClosing);

private:
    friend class Connection;

    struct Injected {
        std::string pattern;
        Fault fault;
        std::optional<int> times;
    };

    /// What has been decided about one request.
    struct Admission {
        std::optional<Fault> fault;
        int clearings = 0;
    };

    Admission Admit(const Request& request);
    Response Serve(Request request) const;
    /// Blocks until the faults are cleared. False when the server is closing instead.
    bool Stall(const Admission& admission);

    mutable std::mutex _mutex;
    std::condition_variable _released;
    std::vector<std::pair<std::string, Handler>> _routes;
    std::vector<Injected> _faults;
    std::vector<Request> _requests;
    int _clearings = 0;
    bool _isClosing = false;
    bool _isRecording = true;
};

} // namespace Zelvo::Servers
