#include "hub/downloads/JsonDownloader.h"

#include "hub/downloads/FileLoader.h"
#include "services/http/Secrets.h"

namespace ZelvoLauncher::Utils {

void JsonDownloader::Describe(Type<JsonDownloader>& type) {
    using Self = JsonDownloader;
    type.Base<ComponentWithNetworkFeatures>()
        .Field("url", &Self::url)
        .Field("destinyPath", &Self::destinyPath)
        .Field("fileName", &Self::fileName)
        .Field("timeoutMs", &Self::timeoutMs)
        .Field("OnFinishDownload", &Self::OnFinishDownload)
        .Operation("TryDownload", &Self::TryDownload)
        .Operation("ForceDownload", &Self::ForceDownload)
        .Operation("Download", &Self::Download)
        .Operation("HandleDownloadFinished", &Self::HandleDownloadFinished);
}

void JsonDownloader::TryDownload() {
    if (IsNetworkAvailable()) {
        Download(false);
    } else {
        OnFinishDownload.Invoke(false);
    }
}

OwnedAsync<> JsonDownloader::Download(bool force) {
    Log::Info(fmt::format("[JsonDownloader][{}] Downloading from url -> {}", Name(), MaskSecrets(url->Text())));
    const std::string path =
        co_await FileLoader().Load(url->Text(), destinyPath->Text(), fileName->Text(), force, timeoutMs);
    HandleDownloadFinished(!path.empty());
}

void JsonDownloader::HandleDownloadFinished(bool succeed) {
    Log::Info(fmt::format("[JsonDownloader][{}] Download finished with result -> {}", Name(), ToText(succeed)));
    OnFinishDownload.Invoke(succeed);
}

} // namespace ZelvoLauncher::Utils
