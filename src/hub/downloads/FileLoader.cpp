#include "hub/downloads/FileLoader.h"

#include "base/files/Files.h"
#include "engine/net/WebClient.h"
#include "hub/downloads/DownloadTarget.h"
#include "services/http/Limits.h"
#include "state/logging/DebugManager.h"

namespace ZelvoLauncher::Utils {
namespace {

/// Goes by the stopwatch, as the frame in which a download begins has also waited for its size.
Async<> CancelAfter(int milliseconds, WebClient client, Async<> transfer) {
    const double due = App().GetClock().Uptime() + milliseconds / 1000.0;
    co_await Until([&] { return transfer.IsDone() || App().GetClock().Uptime() >= due; });
    client.Cancel();
}

} // namespace

struct FileLoader::State {
    ProgressCallback _downloadProgressChangeCallback;
    WebClient currentClient;
    /// How often the loader has been cancelled. A load that was cancelled while it asked for the size downloads
    /// nothing; one that began after the cancellation is not touched by it.
    int cancellations = 0;
};

struct FileLoader::Order {
    std::string url, folder, fileName;
    bool force = false;
    int timeoutMs = NoTimeout;
    bool settlesForOlderFile = false;
};

FileLoader::FileLoader(ProgressCallback downloadProgressChangeCallback)
    : _state(std::make_shared<State>(std::move(downloadProgressChangeCallback))) {}

Async<std::string> FileLoader::Load(std::string url, std::string path, std::string fileNameWithExtension, bool force,
                                    int timeoutMs) const {
    return Run(*this, {std::move(url), std::move(path), std::move(fileNameWithExtension), force, timeoutMs, true});
}

Async<std::string> FileLoader::LoadLatest(std::string url, std::string path, std::string fileNameWithExtension) const {
    return Run(*this, {std::move(url), std::move(path), std::move(fileNameWithExtension)});
}

Async<bool> FileLoader::Download(std::string url, std::string tmpPath, std::string filePath, int timeoutMs) const {
    return Transfer(_state, std::move(url), std::move(tmpPath), std::move(filePath), timeoutMs, -1);
}

void FileLoader::CancelDownload() const {
    _state->currentClient.Cancel();
    ++_state->cancellations;
}

Async<std::int64_t> FileLoader::GetRemoteFileSize(std::string url) {
    co_return (co_await WebClient::AwaitHead(std::move(url))).ContentLength().value_or(-1);
}

Async<bool> FileLoader::IsRemoteSizeDifferentFromLocal(std::string url, std::string localFilepath,
                                                       std::string fileNameWithExtension) {
    co_return (co_await CompareSizes(std::move(url), std::move(localFilepath), std::move(fileNameWithExtension)))
        .hasChanged;
}

Async<FileLoader::Sizes> FileLoader::CompareSizes(std::string url, std::string localFilepath,
                                                  std::string fileNameWithExtension) {
    const std::int64_t remote = co_await GetRemoteFileSize(std::move(url));
    const std::int64_t local = Files::Exists(localFilepath) ? Files::Size(localFilepath) : -1;
    Log::Info(fmt::format("{}: localSize={} remoteSize={}", fileNameWithExtension, local, remote));
    co_return Sizes{remote, remote > 0 && remote != local};
}

Async<std::string> FileLoader::Run(FileLoader loader, Order order) {
    const std::optional<DownloadTarget> target = DownloadTarget::In(order.folder, order.fileName);
    if (!target) co_return "";

    const int cancellationsBefore = loader._state->cancellations;
    Sizes sizes;
    try {
        sizes = co_await CompareSizes(order.url, target->filePath, order.fileName);
    } catch (const std::exception&) {
        DebugManager::LogWarning("FAIL GetRemoteFileSize");
        co_return target->PathIfPresent();
    }
    const bool hasChanged = sizes.hasChanged;
    // The size is asked for while the frames go on, so a cancellation may come before the download does.
    if (loader._state->cancellations != cancellationsBefore && (hasChanged || order.force)) {
        Log::Info("Download cancelled");
        target->LogTransfer(false);
        co_return order.settlesForOlderFile ? target->PathIfPresent() : "";
    }
    if (!hasChanged && !order.force) {
        target->SkipTransfer();
        co_return target->PathIfPresent();
    }

    const bool succeeded =
        co_await Transfer(loader._state, order.url, target->tmpPath, target->filePath, order.timeoutMs, sizes.remote);
    target->LogTransfer(succeeded);
    co_return succeeded || order.settlesForOlderFile ? target->PathIfPresent() : "";
}

Async<bool> FileLoader::Transfer(std::shared_ptr<State> state, std::string url, std::string tmpPath,
                                 std::string filePath, int timeoutMs, std::int64_t announcedBytes) {
    // A server that answers the size with one length and the download with more gets no further than the first.
    const Async<> transfer = state->currentClient.DownloadFile({
        .url = std::move(url),
        .path = std::move(filePath),
        .temporaryPath = std::move(tmpPath),
        .onProgress = state->_downloadProgressChangeCallback,
        .largestBytes = announcedBytes > 0 ? announcedBytes : Zelvo::Utils::Limits::UnannouncedDownloadBytes(),
        .spareBytes = Zelvo::Utils::Limits::SpareDiskBytes(),
    });
    if (timeoutMs >= 1) CancelAfter(timeoutMs, state->currentClient, transfer);
    try {
        co_await transfer;
        Log::Info("Download completed successfully");
        co_return true;
    } catch (const Cancelled&) {
        Log::Info("Download cancelled");
    } catch (const std::exception& error) {
        Log::Info(fmt::format("Download failed: {}", error.what()));
    }
    co_return false;
}

} // namespace ZelvoLauncher::Utils
