#pragma once

#include "hub/Namespaces.h"
#include "services/network/ComponentWithNetworkFeatures.h"
#include "state/variables/StringVariable.h"

namespace ZelvoLauncher::Utils {

/// Keeps a local copy of one shared file, such as the network levels.
class JsonDownloader : public ComponentWithNetworkFeatures {
public:
    static void Describe(Type<JsonDownloader>& type);

    /// Offline it finishes at once, with false.
    void TryDownload();
    void ForceDownload() { Download(true); }
    OwnedAsync<> Download(bool force);
    void HandleDownloadFinished(bool succeed);

    /// Whether there is a local copy after the attempt.
    SceneEvent<bool> OnFinishDownload;

protected:
    void OnNetworkBecameUnavailable() override {}
    void OnNetworkBecameAvailable() override {}

private:
    Ref<StringVariable> url, destinyPath, fileName;
    int timeoutMs = 5000;
};

} // namespace ZelvoLauncher::Utils
