#include "engine/net/WebClient.h"

#include "base/ScopeExit.h"
#include "base/files/Files.h"
#include "base/files/Path.h"
#include "engine/net/Transport.h"
#include "engine/scene/waiting/Completion.h"

#include <filesystem>
#include <future>
#include <set>

namespace Zelvo::Engine {
namespace {

/// Two downloads of one file would share a temporary path, and one could put the other's half in place.
struct PathsInUse : std::set<std::string> {};

HttpResponse RequireSuccess(TransferResult result) {
    HttpResponse response = std::move(result).Take();
    if (response.IsSuccess()) return response;
    const int status = response.status;
    throw HttpError(HttpError::Kind::Status,
                    fmt::format("The remote server returned an error: ({}) {}.", status, HttpStatusName(status)),
                    status);
}

HttpResponse AwaitHeaders(HttpRequest request, std::chrono::milliseconds timeout, HttpReading reading) {
    const auto ending = std::make_shared<std::promise<TransferResult>>();
    auto result = ending->get_future();
    Transport::Shared().Start({
        .request = std::move(request),
        .timeout = timeout,
        .reading = reading,
        .onEnd = [ending](TransferResult ended) { ending->set_value(std::move(ended)); },
    });
    return RequireSuccess(result.get());
}

Async<HttpResponse> AwaitHeadersOnMainThread(HttpRequest request, std::chrono::milliseconds timeout,
                                             HttpReading reading) {
    const Completion<TransferResult> ending(Completion<TransferResult>::Counted::No);
    Transport::Shared().Start({
        .request = std::move(request),
        .timeout = timeout,
        .reading = reading,
        .onEnd = [ending](TransferResult ended) { ending.Resolve(std::move(ended)); },
    });
    co_return RequireSuccess(co_await ending.Awaitable());
}

/// What a download's sink does on the network thread: writes, within the order's bounds.
class BoundedWriter {
public:
    BoundedWriter(const DownloadOrder& order, std::shared_ptr<AtomicFile> file)
        : _file(std::move(file)),
          _folder(Path::Parent(order.path)),
          _largest(order.largestBytes),
          _spare(order.spareBytes) {}

    void operator()(std::string_view bytes) {
        _written += std::ssize(bytes);
        if (_written > _largest) {
            throw std::length_error(fmt::format("The download is larger than {} bytes.", _largest));
        }
        // Asking the file system is cheap, but not free: once a mebibyte is enough.
        if (_spare > 0 && (_checkedAt < 0 || _written - _checkedAt >= CheckEvery)) {
            _checkedAt = _written;
            std::error_code error;
            const auto space = std::filesystem::space(_folder.empty() ? "." : _folder, error);
            const auto free = static_cast<std::int64_t>(std::min<std::uintmax_t>(space.available, INT64_MAX));
            if (!error && free - CheckEvery < _spare) {
                throw std::runtime_error(
                    fmt::format("The download stops: less than {} bytes would stay free.", _spare));
            }
        }
        _file->Write(bytes);
    }

private:
    static constexpr std::int64_t CheckEvery = std::int64_t{1} << 20;

    std::shared_ptr<AtomicFile> _file;
    std::string _folder;
    std::int64_t _largest, _spare, _written = 0, _checkedAt = -1;
};

} // namespace

/// The main thread's side of a download.
struct WebClient::Download {
    void Report(int percent) {
        if (isCancelled || std::exchange(lastPercent, percent) == percent || !order.onProgress) return;
        order.onProgress(percent);
    }

    /// A function for the network thread that has Report called.
    static auto ProgressRelay(std::weak_ptr<Download> download) {
        return [download = std::move(download), mailbox = App().GetMailbox(), last = -1](double share) mutable {
            const int percent = static_cast<int>(share * 100);
            if (std::exchange(last, percent) == percent) return;
            mailbox->Post([download, percent] {
                if (const auto running = download.lock()) running->Report(percent);
            });
        };
    }

    DownloadOrder order;
    Transport::Handle transfer;
    bool isCancelled = false;
    int lastPercent = -1;
};

HttpResponse WebClient::Head(std::string url, std::chrono::milliseconds timeout) {
    return AwaitHeaders({"HEAD", std::move(url)}, timeout, HttpReading::Everything);
}

HttpResponse WebClient::Open(std::string url, std::chrono::milliseconds timeout) {
    return AwaitHeaders({"GET", std::move(url)}, timeout, HttpReading::HeadersOnly);
}

Async<HttpResponse> WebClient::AwaitHead(std::string url, std::chrono::milliseconds timeout) {
    return AwaitHeadersOnMainThread({"HEAD", std::move(url)}, timeout, HttpReading::Everything);
}

Async<HttpResponse> WebClient::AwaitOpen(std::string url, std::chrono::milliseconds timeout) {
    return AwaitHeadersOnMainThread({"GET", std::move(url)}, timeout, HttpReading::HeadersOnly);
}

Async<> WebClient::DownloadFile(DownloadOrder order) {
    auto download = std::make_shared<Download>(std::move(order));
    _latest = download;
    return Run(std::move(download));
}

void WebClient::Cancel() {
    const auto download = _latest.lock();
    if (!download) return;
    download->isCancelled = true;
    download->transfer.Cancel();
}

Async<> WebClient::Run(std::shared_ptr<Download> download) {
    const DownloadOrder& order = download->order;
    if (order.largestBytes <= 0) throw HttpError(HttpError::Kind::Other, "The download has no bound for its size.");
    auto& pathsInUse = App().Shared<PathsInUse>();
    if (!pathsInUse.insert(order.path).second) throw FileError("download to", order.path, EBUSY);
    const ScopeExit release([&] {
        download->transfer.Cancel();
        pathsInUse.erase(order.path);
    });

    const auto file = std::make_shared<AtomicFile>(order.path, Files::Access::Default, order.temporaryPath);
    const Completion<TransferResult> ending(Completion<TransferResult>::Counted::No);
    download->transfer = Transport::Shared().Start({
        .request = {.url = order.url},
        .reading = HttpReading::BodyOfSuccessOnly,
        .sink = BoundedWriter(order, file),
        .onProgress = Download::ProgressRelay(download),
        .onEnd = [ending](TransferResult result) { ending.Resolve(std::move(result)); },
    });

    TransferResult result = co_await ending.Awaitable();
    if (download->isCancelled) throw Cancelled();
    RequireSuccess(std::move(result));
    download->Report(100);
    // Syncing a large file takes many frames. The job lets go first, so that a failure leaves no file behind.
    co_await OnWorker([held = file]() mutable { std::exchange(held, nullptr)->Commit(); });
}

} // namespace Zelvo::Engine
