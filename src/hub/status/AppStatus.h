#pragma once

#include "hub/status/AppContext.h"

namespace Zelvo::Hub {

/// What the screens know of one application: its state machine, and what the device said when it was last asked.
/// The next catalogue brings new statuses; this one goes on working for whoever still holds it.
class AppStatus : public Tracked {
public:
    AppStatus(std::string name, Ref<AppStatusObject> appStatusObject);
    AppStatus(const AppStatus&) = delete;

    AppContext& GetAppContext() const { return *_appContext; }
    void UpdateStatus(bool installed, bool downloaded, bool updateAvailable);
    /// Logs the name and the flags.
    void Debug() const;

    const std::string appName;
    /// As of the last AppStatusObject::UpdateAppStatus.
    bool isInstalled = false, isDownloaded = false, isUpdateAvailable = false;

    /// From 0 to 100.
    Event<float> OnDownloadProgressChanged;
    Event<Ref<IAppState>> OnStatusChanged;

private:
    void HandleStatusChanged(Ref<IAppState> state) const { OnStatusChanged.Invoke(state); }
    void HandleDownloadProgressChanged(float progress) const { OnDownloadProgressChanged.Invoke(progress); }

    /// Last, as it reports its first state while it is being made.
    std::shared_ptr<AppContext> _appContext;
};

} // namespace Zelvo::Hub
