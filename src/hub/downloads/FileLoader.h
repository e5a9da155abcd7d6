#pragma once

#include "hub/Namespaces.h"

namespace ZelvoLauncher::Utils {

/// Keeps a local copy of a remote file, which is fetched again only when the two differ in size.
///
/// A download stops at the size that the server announced for it, or at the setting
/// "packages.largestDownloadMegabytes" when it announced none, and before it would leave less than
/// "packages.spareMegabytes" free on the disk.
///
/// A loader serves one download at a time, and its copies are the same loader. A download goes on when its loader is
/// gone. The size is asked for first, for up to WebClient::DefaultTimeout, while the frames go on.
class FileLoader {
public:
    /// From 0 to 100, on the main thread.
    using ProgressCallback = std::function<void(float percent)>;
    static constexpr int NoTimeout = 0;

    explicit FileLoader(ProgressCallback downloadProgressChangeCallback = {});

    /// Gives the file's path if it exists afterwards, even if it is an older one, and else the empty text. The folder
    /// `path` must exist. A name that is not safe as part of a path is refused.
    Async<std::string> Load(std::string url, std::string path, std::string fileNameWithExtension, bool force = false,
                            int timeoutMs = NoTimeout) const;
    /// As Load, but a transfer that fails or is cancelled gives the empty text, whatever older file there is.
    Async<std::string> LoadLatest(std::string url, std::string path, std::string fileNameWithExtension) const;
    /// False when it failed or was cancelled; `filePath` is then as it was.
    Async<bool> Download(std::string url, std::string tmpPath, std::string filePath, int timeoutMs) const;
    void CancelDownload() const;

    /// -1 when the server does not say. Fails with HttpError.
    static Async<std::int64_t> GetRemoteFileSize(std::string url);
    /// False for a remote size that is unknown or 0. Fails with HttpError.
    static Async<bool> IsRemoteSizeDifferentFromLocal(std::string url, std::string localFilepath,
                                                      std::string fileNameWithExtension);

private:
    struct State;
    struct Order;
    struct Sizes {
        std::int64_t remote = -1;
        bool hasChanged = false;
    };

    static Async<Sizes> CompareSizes(std::string url, std::string localFilepath, std::string fileNameWithExtension);
    static Async<std::string> Run(FileLoader loader, Order order);
    /// `announcedBytes` is what the server said the file has, or -1.
    static Async<bool> Transfer(std::shared_ptr<State> state, std::string url, std::string tmpPath,
                                std::string filePath, int timeoutMs, std::int64_t announcedBytes);

    std::shared_ptr<State> _state;
};

} // namespace ZelvoLauncher::Utils
