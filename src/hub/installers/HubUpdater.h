#pragma once

#include "hub/status/AppStatusObject.h"
#include "services/network/ComponentWithNetworkFeatures.h"

namespace Zelvo::Hub {

/// Updates the hub from its own entry in the catalogue. Once that is loaded, a scene calls TryUpdate to fetch a newer
/// installer, CheckUpdateReady to offer one that is there, and InstallUpdate when the user accepts.
class HubUpdater : public ComponentWithNetworkFeatures {
public:
    static void Describe(Type<HubUpdater>& type);

    // Both show the update view when a newer installer is on the device, and delete older ones when the hub is current.
    void CheckUpdateReady() { HandleUpdateCheck(false); }
    /// Waits for the first network check, and downloads an installer that is missing. The next check offers it.
    void TryUpdate();
    /// Acts once, and only after a check has found a build for this headset.
    void InstallUpdate(bool fromVR);
    void QuitApp() { App().RequestQuit(); }

    // The hub that came before this one, under another package id.
    void TryUninstallOldPlatform();
    bool IsOldPlatformInstalled() const;
    void UninstallOldPlatform();

    /// Raised at the end of every check, whatever it found. A download has only begun by then.
    SceneEvent<> OnUpdateReadyCheckFinished, OnUpdateDownloadCheckFinished;

protected:
    void OnNetworkBecameUnavailable() override { LogNetworkChange(); }
    void OnNetworkBecameAvailable() override { LogNetworkChange(); }

private:
    static void LogNetworkChange();

    void HandleUpdateCheck(bool downloadIfAvailable);
    void ActOnCatalogue(bool downloadIfAvailable, const std::string& logPrefix);
    /// Also chooses the build.
    bool IsUpdateAvailable();
    OwnedAsync<> Download();
    std::string InstallerName() const;

    Ref<AppStatusObject> appStatusObject;        ///< Its current headset chooses the build.
    Ref<AppInfoObject> hubInfoObject;            ///< The one that the AppInfoDataGetter fills.
    Ref<BoolVariable> updateViewVisibleVariable; ///< Set to true to offer the update.

    std::optional<Versions> hubVersions;
    std::optional<Variant> hubVariant;
    bool isInstallingUpdate = false;
};

} // namespace Zelvo::Hub
