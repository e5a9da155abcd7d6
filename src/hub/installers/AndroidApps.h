#pragma once

#include "hub/installers/IAppExecutor.h"
#include "hub/installers/IAppInstaller.h"

namespace Zelvo::Hub {

/// Launches and finds applications through Android's package manager.
class AndroidAppExecutor : public IAppExecutor {
public:
    void Execute(const std::string& appName, Ref<AppInfoDataObject> appInfoDataObject, bool isTraining) override;
    bool IsAppInstalled(const std::string& appName, Ref<AppInfoDataObject> appInfoDataObject) override;
    OptionalText GetAppVersion(const std::string& appName, Ref<AppInfoDataObject> appInfoDataObject) override;
    OptionalText GetPlatformAppVersion() override;
};

/// Hands packages to the system's installer, which asks the user. Success means only that it was opened: what came of
/// it shows when the hub has the focus back.
class AndroidAppInstaller : public IAppInstaller {
public:
    void Install(const std::string& appFileName, const std::string& bundleId, const std::string& version,
                 SuccessCallback successCallback) override;
    void Uninstall(const std::string& appName, Ref<AppInfoDataObject> appInfoDataObject,
                   SuccessCallback successCallback) override;
    void UninstallFromBundleId(const std::string& bundleId, SuccessCallback successCallback) override;
    bool IsAppInstalled(const std::string& bundleId) override;
};

/// IAppInstaller::IsAppInstalled, for any Android installer. Its log lines begin with `logPrefix`.
bool IsAndroidPackageInstalled(const std::string& bundleId, const std::string& logPrefix);

} // namespace Zelvo::Hub
