#pragma once

#include "hub/status/IAppState.h"

namespace Zelvo::Hub {

/// Neither downloaded nor installed. A click downloads.
class EmptyState : public IAppState {
public:
    using IAppState::IAppState;

    void Click() override { DownloadIfOnline(); }
    void Update() override { Log::Error("Cannot update not installed app"); }
    void Uninstall() override { Log::Error("Cannot uninstall not installed app"); }
    std::string ToString() const override { return "EmptyState"; }
};

/// Being downloaded, and then installed. A click cancels the download.
class DownloadingState : public IAppState {
public:
    DownloadingState(Ref<AppContext> appContext, Ref<AppStatusObject> appStatusObject, std::string appName);

    /// For when the state has been entered: a download may fail before this returns.
    void Start();
    /// True from the first, so that a refresh before Start leaves the state alone; false once the install has begun.
    bool IsDownloading() const { return downloader.has_value(); }

    void Click() override;
    void Update() override { Log::Error("Cannot update while downloading"); }
    void Uninstall() override { UninstallApp(); }
    void HandleDownloadFinished(bool succeeded) override;
    void HandleInstallFinished(bool succeeded) override;
    void HandleUninstallFinished(bool succeeded) override;
    std::string ToString() const override { return "DownloadingState"; }

private:
    std::optional<FileLoader> downloader;
};

/// Its installer is on the device, but it is not installed. A click installs.
class DownloadedState : public IAppState {
public:
    using IAppState::IAppState;

    void Click() override { InstallApp(); }
    void Update() override { Log::Error("Cannot update in downloaded state"); }
    void Uninstall() override;
    void HandleInstallFinished(bool succeeded) override;
    void HandleUninstallFinished(bool succeeded) override;
    std::string ToString() const override { return "DownloadedState"; }
};

/// Installed, in whatever version. A click launches.
class InstalledState : public IAppState {
public:
    using IAppState::IAppState;

    void Click() override { ExecuteApp(); }
    void Update() override { DownloadIfOnline(); }
    void Uninstall() override { UninstallApp(); }
    void HandleUninstallFinished(bool succeeded) override;
    std::string ToString() const override { return "InstalledState"; }
};

} // namespace Zelvo::Hub
