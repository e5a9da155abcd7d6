#pragma once

#include "engine/net/Http.h"
#include "engine/scene/waiting/Async.h"

namespace Zelvo::Engine {

/// What to fetch, and where to.
struct DownloadOrder {
    std::string url;
    /// Its folder must exist. It is replaced all at once, and only by a whole download.
    std::string path;
    /// Where the bytes gather meanwhile; by default beside `path`. The file is gone when the download has ended.
    std::string temporaryPath;
    /// Whole percents, on the main thread, when they change; 100 last. Not called after a cancellation.
    std::function<void(int percent)> onProgress;
    /// The download fails as soon as more bytes than this have come, whatever the server announced; unless it is above
    /// zero, at once.
    std::int64_t largestBytes = 0;
    /// The download fails before a write would leave less than this free on the disk of `path`. 0 is no check.
    std::int64_t spareBytes = 0;
};

/// Downloads into files without holding them in memory, and asks about them. To it, any status but 2xx is a failure.
class WebClient {
public:
    static constexpr std::chrono::milliseconds DefaultTimeout{5000};

    /// Blocks, on any thread, until the answer to a HEAD request has come. Throws HttpError.
    static HttpResponse Head(std::string url, std::chrono::milliseconds timeout = DefaultTimeout);
    /// As Head, but sends a GET and hangs up before the body.
    static HttpResponse Open(std::string url, std::chrono::milliseconds timeout = DefaultTimeout);
    // As these two, from the main thread, which goes on with its frames until the answer has come.
    static Async<HttpResponse> AwaitHead(std::string url, std::chrono::milliseconds timeout = DefaultTimeout);
    static Async<HttpResponse> AwaitOpen(std::string url, std::chrono::milliseconds timeout = DefaultTimeout);

    /// From the main thread. It has no time limit, and goes on when the client is gone. Fails with HttpError, FileError
    /// or Cancelled; also when another download to the same path is under way.
    Async<> DownloadFile(DownloadOrder order);
    /// Cancels the latest download, unless its file is already being put in place.
    void Cancel();

private:
    struct Download;

    static Async<> Run(std::shared_ptr<Download> download);

    std::weak_ptr<Download> _latest;
};

} // namespace Zelvo::Engine
