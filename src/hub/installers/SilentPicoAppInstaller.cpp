#include "hub/installers/SilentPicoAppInstaller.h"

#include "base/files/Files.h"
#include "base/files/Path.h"
#include "device/Device.h"
#include "hub/installers/AndroidApps.h"
#include "hub/installers/InstallerFiles.h"
#include "hub/platform/EnterpriseBinding.h"

#include <fstream>

namespace Zelvo::Hub {
namespace {

using Devices::EnterpriseService;
using Devices::PackageControl;

const std::string LogPrefix = "[ZelvoHubXR][SilentPicoAppInstaller]";

EnterpriseService& Service() { return App().GetDevice().GetEnterpriseService(); }

bool HaveSameBytes(const std::string& path, const std::string& otherPath) {
    if (!Files::Exists(otherPath) || Files::Size(path) != Files::Size(otherPath)) return false;
    std::ifstream file(path, std::ios::binary), other(otherPath, std::ios::binary);
    std::string piece(std::size_t{64} * 1024, '\0'), otherPiece = piece;
    while (file && other && piece == otherPiece) {
        file.read(piece.data(), std::ssize(piece));
        other.read(otherPiece.data(), std::ssize(otherPiece));
    }
    return file.eof() && other.eof() && piece == otherPiece;
}

/// Any application may write to the shared folder, so a file that is there already counts only if it is ours.
std::string ShareInstaller(const std::string& appFileName) {
    const std::string source = InstallerFiles::PathOf(appFileName);
    std::string target =
        Path::Join(App().GetDevice().GetStorage().Resolve("/storage/emulated/0/Download"), appFileName);
    if (!HaveSameBytes(source, target)) Files::Copy(source, target);
    return target;
}

/// Logs any code but that of success.
bool IsSuccess(int code) {
    switch (code) {
    case EnterpriseService::Success: return true;
    case EnterpriseService::Failure: Log::Info("failure"); break;
    case EnterpriseService::NoPermission: Log::Info("no permission for this operation"); break;
    default: Log::Info(fmt::format("unknown code: {}", code));
    }
    return false;
}

} // namespace

void SilentPicoAppInstaller::Init() {
    Log::Info(LogPrefix + " SilentPicoInstaller Init");
    Service().InitEnterpriseService();
    Service().BindEnterpriseService([](bool isBound) {
        Log::Info(LogPrefix + " SilentPicoInstaller bind bool callback = " + ToText(isBound));
        EnterpriseBinding::Current().SetAnswer(isBound);
    });
}

void SilentPicoAppInstaller::Install(const std::string& appFileName, const std::string& bundleId,
                                     SuccessCallback successCallback) {
    _successInstallCallback = std::move(successCallback);
    try {
        Service().ControlAPPManager(PackageControl::SilentInstall, ShareInstaller(appFileName), bundleId,
                                    [self = shared_from_this()](int code) { self->OnSilenceInstallCallback(code); });
    } catch (const std::exception& error) {
        Log::Error(LogPrefix + " " + error.what());
        Report(_successInstallCallback, false);
    }
}

void SilentPicoAppInstaller::Uninstall(const std::string& appName, Ref<AppInfoDataObject> appInfoDataObject,
                                       SuccessCallback successCallback) {
    UninstallFromBundleId(appInfoDataObject->GetBundleId(appName), std::move(successCallback));
}

void SilentPicoAppInstaller::UninstallFromBundleId(const std::string& bundleId, SuccessCallback successCallback) {
    _successUninstallCallback = std::move(successCallback);
    try {
        Service().ControlAPPManager(PackageControl::SilentUninstall, bundleId, bundleId,
                                    [self = shared_from_this()](int code) { self->OnSilenceUninstallCallback(code); });
    } catch (const Devices::DeviceError& error) {
        Log::Error(LogPrefix + " " + error.what());
        Report(_successUninstallCallback, false);
    }
}

bool SilentPicoAppInstaller::IsAppInstalled(const std::string& bundleId) {
    return IsAndroidPackageInstalled(bundleId, LogPrefix);
}

void SilentPicoAppInstaller::OnSilenceInstallCallback(int code) const {
    Log::Info(fmt::format("{} OnSilenceInstallCallback: {}", LogPrefix, code));
    Report(_successInstallCallback, IsSuccess(code));
}

void SilentPicoAppInstaller::OnSilenceUninstallCallback(int code) const {
    Report(_successUninstallCallback, IsSuccess(code));
}

void KillZelvoHubExecution::Describe(Type<KillZelvoHubExecution>& type) {
    type.Operation("KillZelvoHub", &KillZelvoHubExecution::KillZelvoHub);
}

void KillZelvoHubExecution::KillZelvoHub() {
    Log::Info("[KillZelvoHubExecution] He intentado cerrar el instalador");
    Service().KillAppsByPidOrPackageName({}, {"com.Zelvo.ZelvoHub"});
}

} // namespace Zelvo::Hub
