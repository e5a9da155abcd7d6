#include "hub/installers/AndroidApps.h"

#include "device/Device.h"
#include "hub/installers/InstallerFiles.h"

namespace Zelvo::Hub {
namespace {

Devices::PackageManager& Packages() { return App().GetDevice().GetPackageManager(); }

bool HasLaunchIntent(const std::string& bundleId, const std::string& logPrefix) {
    Log::Info(logPrefix + " bundle of app to check if is installed: " + bundleId);
    bool hasIntent = false;
    try {
        hasIntent = Packages().LaunchIntentFor(bundleId).has_value();
    } catch (const Devices::DeviceError& error) {
        Log::Info(logPrefix + " Package not installed");
        Log::Info(error.what());
    }
    Log::Info(logPrefix + " launchIntent != null: " + ToText(hasIntent));
    return hasIntent;
}

OptionalText VersionOf(const std::string& bundleId) {
    Log::Info("[ZelvoHubXR] bundle of app to get app version: " + bundleId);
    try {
        std::string version = Packages().VersionName(bundleId);
        Log::Info("[ZelvoHubXR] PackageInfo is null? False");
        Log::Info("[ZelvoHubXR] version installed: " + version);
        return version;
    } catch (const Devices::DeviceError& error) {
        Log::Info("[ZelvoHubXR] Package not installed");
        Log::Info(error.what());
        return std::nullopt;
    }
}

} // namespace

void AndroidAppExecutor::Execute(const std::string& appName, Ref<AppInfoDataObject> appInfoDataObject, bool) {
    const std::string bundleId = appInfoDataObject->GetBundleId(appName);
    Log::Info("[ZelvoHubXR] bundle of app to execute: " + bundleId);
    try {
        if (const auto intent = Packages().LaunchIntentFor(bundleId)) {
            App().GetDevice().GetActivities().StartActivity(intent);
        }
    } catch (const Devices::DeviceError& error) {
        Log::Info(error.what());
    }
}

bool AndroidAppExecutor::IsAppInstalled(const std::string& appName, Ref<AppInfoDataObject> appInfoDataObject) {
    return HasLaunchIntent(appInfoDataObject->GetBundleId(appName), "[ZelvoHubXR][AndroidAppExecutor]");
}

OptionalText AndroidAppExecutor::GetAppVersion(const std::string& appName, Ref<AppInfoDataObject> appInfoDataObject) {
    return VersionOf(appInfoDataObject->GetBundleId(appName));
}

OptionalText AndroidAppExecutor::GetPlatformAppVersion() { return VersionOf(App().GetSettings().identifier); }

void AndroidAppInstaller::Install(const std::string& appFileName, const std::string& bundleId,
                                  const std::string& version, SuccessCallback successCallback) {
    bool isOpened = false;
    try {
        const std::string path = InstallerFiles::PathOf(appFileName);
        Log::Info("AppInstaller: Installing app from: " + path);
        isOpened = App().GetDevice().GetInstallerPlugin().InstallApp(path, bundleId, version);
        Log::Info(isOpened ? "AppInstaller: installCall Success" : "AppInstaller: installCall Error");
    } catch (const std::exception& error) {
        Log::Info(fmt::format("AppInstaller: installCall Exception {}", error.what()));
    }
    if (!successCallback) Log::Info("AppInstaller: no successcallback");
    Report(successCallback, isOpened);
}

void AndroidAppInstaller::Uninstall(const std::string& appName, Ref<AppInfoDataObject> appInfoDataObject,
                                    SuccessCallback successCallback) {
    Log::Info("AppInstaller: Uninstalling app: " + appName);
    UninstallFromBundleId(appInfoDataObject->GetBundleId(appName), std::move(successCallback));
}

void AndroidAppInstaller::UninstallFromBundleId(const std::string& bundleId, SuccessCallback successCallback) {
    bool isOpened = false;
    try {
        isOpened = App().GetDevice().GetInstallerPlugin().UninstallApp(bundleId);
        if (isOpened) {
            Log::Info("AppUninstaller: uninstallCall Success.");
        } else {
            Log::Error("AppUninstaller: uninstallCall Error.");
        }
    } catch (const Devices::DeviceError& error) {
        Log::Error(fmt::format("AppUninstaller: uninstallCall Exception {}", error.what()));
    }
    Report(successCallback, isOpened);
}

bool AndroidAppInstaller::IsAppInstalled(const std::string& bundleId) {
    return IsAndroidPackageInstalled(bundleId, "[ZelvoHubXR][AndroidAppInstaller]");
}

bool IsAndroidPackageInstalled(const std::string& bundleId, const std::string& logPrefix) {
    Log::Info(logPrefix + " Comprobando si ZelvoPlatform está instalada");
    return HasLaunchIntent(bundleId, logPrefix);
}

} // namespace Zelvo::Hub
