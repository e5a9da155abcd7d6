#pragma once

#include "hub/installers/IAppInstaller.h"

namespace Zelvo::Hub {

/// Installs and uninstalls without asking the user, through the enterprise service of a Pico business headset.
class SilentPicoAppInstaller : public IAppInstaller, public std::enable_shared_from_this<SilentPicoAppInstaller> {
public:
    /// Binds the service, whose answer goes to EnterpriseBinding. Runs after the first scene has been loaded.
    static void Init();

    /// The service cannot read the hub's own folder, so it is given a copy in the shared one, which stays there. The
    /// copy is made off the main thread, and the answer comes later.
    void Install(const std::string& appFileName, const std::string& bundleId, const std::string& version,
                 SuccessCallback successCallback) override;
    void Uninstall(const std::string& appName, Ref<AppInfoDataObject> appInfoDataObject,
                   SuccessCallback successCallback) override;
    void UninstallFromBundleId(const std::string& bundleId, SuccessCallback successCallback) override;
    bool IsAppInstalled(const std::string& bundleId) override;

private:
    static Async<> ShareAndInstall(std::shared_ptr<SilentPicoAppInstaller> self, std::string appFileName,
                                   std::string bundleId, std::string version);
    void OnSilenceInstallCallback(int code) const;
    void OnSilenceUninstallCallback(int code) const;

    SuccessCallback _successInstallCallback, _successUninstallCallback;
};

/// Ends the hub's package through the enterprise service.
class KillZelvoHubExecution : public Component {
public:
    static void Describe(Type<KillZelvoHubExecution>& type);
    void KillZelvoHub();
};

} // namespace Zelvo::Hub
