#include "hub/installers/SilentPicoAppInstaller.h"

#include "base/Sha256.h"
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

/// Any application may write to the shared folder, so what is there already is never trusted: the copy is always a
/// new file, readable by the hub alone, and the service installs it only if its bytes still have the digest of the
/// hub's own copy, which this gives. Any thread; a large installer takes seconds.
std::string CopyForOwnerOnly(const std::string& source, const std::string& target) {
    std::ifstream file(source, std::ios::binary);
    if (!file) throw FileError("read", source, errno);
    AtomicFile copy(target, Files::Access::OwnerOnly);
    Sha256 digest;
    std::string piece(std::size_t{1} << 20, '\0');
    while (file) {
        file.read(piece.data(), std::ssize(piece));
        const std::string_view read = std::string_view(piece).substr(0, static_cast<std::size_t>(file.gcount()));
        digest.Add(read);
        copy.Write(read);
    }
    if (!file.eof()) throw FileError("read", source, EIO);
    copy.Commit();
    return digest.Hex();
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
                                     const std::string& version, SuccessCallback successCallback) {
    _successInstallCallback = std::move(successCallback);
    ShareAndInstall(shared_from_this(), appFileName, bundleId, version);
}

Async<> SilentPicoAppInstaller::ShareAndInstall(std::shared_ptr<SilentPicoAppInstaller> self, std::string appFileName,
                                                std::string bundleId, std::string version) {
    try {
        std::string source = InstallerFiles::PathOf(appFileName);
        std::string target =
            Path::Join(App().GetDevice().GetStorage().Resolve("/storage/emulated/0/Download"), appFileName);
        const std::string sha256 = co_await OnWorker([source, target] { return CopyForOwnerOnly(source, target); });
        Service().ControlAPPManager(PackageControl::SilentInstall, target, bundleId, version, sha256,
                                    [self](int code) { self->OnSilenceInstallCallback(code); });
    } catch (const std::exception& error) {
        Log::Error(LogPrefix + " " + error.what());
        Report(self->_successInstallCallback, false);
    }
}

void SilentPicoAppInstaller::Uninstall(const std::string& appName, Ref<AppInfoDataObject> appInfoDataObject,
                                       SuccessCallback successCallback) {
    UninstallFromBundleId(appInfoDataObject->GetBundleId(appName), std::move(successCallback));
}

void SilentPicoAppInstaller::UninstallFromBundleId(const std::string& bundleId, SuccessCallback successCallback) {
    _successUninstallCallback = std::move(successCallback);
    try {
        Service().ControlAPPManager(PackageControl::SilentUninstall, bundleId, bundleId, {}, {},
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
