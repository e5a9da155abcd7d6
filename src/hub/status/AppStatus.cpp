#include "hub/status/AppStatus.h"

#include "hub/status/AppStatusObject.h"

namespace Zelvo::Hub {

AppStatus::AppStatus(std::string name, Ref<AppStatusObject> appStatusObject)
    : appName(std::move(name)),
      _appContext(
          std::make_shared<AppContext>(appName, appStatusObject, StatusChanged(this, &AppStatus::HandleStatusChanged),
                                       DownloadProgressChanged(this, &AppStatus::HandleDownloadProgressChanged))) {}

void AppStatus::UpdateStatus(bool installed, bool downloaded, bool updateAvailable) {
    isInstalled = installed;
    isDownloaded = downloaded;
    isUpdateAvailable = updateAvailable;
}

void AppStatus::Debug() const {
    Log::Info("[ZelvoHubXR] AppStatus Debug");
    Log::Info("appName: " + appName);
    Log::Info("isInstalled: " + ToText(isInstalled));
    Log::Info("isDownloaded: " + ToText(isDownloaded));
    Log::Info("isUpdateAvailable: " + ToText(isUpdateAvailable));
}

} // namespace Zelvo::Hub
