#include "device/desktop/DesktopDevice.h"

#include "base/files/Files.h"
#include "base/files/SharedFolder.h"
#include "device/desktop/DesktopApplications.h"
#include "device/desktop/DesktopServices.h"

#include <filesystem>

namespace Zelvo::Devices {
namespace {

constexpr const char* RootVariable = "ZELVO_DEVICE";
constexpr const char* PackageVariable = "ZELVO_PACKAGE";
constexpr const char* SettingsVariable = "ZELVO_SHARED_SETTINGS";

} // namespace

std::optional<LaunchInfo> LaunchInfo::OfThisProcess() {
    const char* root = std::getenv(RootVariable);
    const char* package = std::getenv(PackageVariable);
    if (!root || !package) return std::nullopt;
    const char* settings = std::getenv(SettingsVariable);
    return LaunchInfo{root, package, settings ? settings : ""};
}

std::vector<std::string> LaunchInfo::ToEnvironment() const {
    return {RootVariable + ("=" + rootFolder), PackageVariable + ("=" + packageId),
            SettingsVariable + ("=" + settings)};
}

std::string LaunchInfo::EndingSign() const { return Path::Join(rootFolder, "Running", packageId + ".ending"); }

struct DesktopDevice::Facilities {
    Facilities(std::string rootFolder, std::string packageId, std::string version)
        : context{std::move(rootFolder), std::move(packageId), std::move(version)} {}

    DesktopContext context;
    /// Where every application of the headset may write, so nothing below it follows a link.
    SharedFolder shared{Path::Join(context.rootFolder, "Download")};
    DesktopIdentity identity{context};
    DesktopStorage storage{context};
    DesktopConnectivity connectivity{context};
    DesktopPermissions permissions{context};
    DesktopKeyboard keyboard{context};
    DesktopBrowser browser{context};
    std::unique_ptr<Clipboard> clipboard = std::make_unique<DesktopClipboard>();
    Foreground foreground{context};
    DesktopPackages packages{context, foreground};
    DesktopEnterpriseService enterprise{context, packages, foreground, identity};
    WindowsStandIn windows;
};

DesktopDevice::DesktopDevice(const std::string& rootFolder, std::string packageId, std::string version) {
    if (!Path::IsSafeName(packageId)) throw DeviceError("'" + packageId + "' cannot be a package id.");
    _facilities =
        std::make_unique<Facilities>(std::filesystem::absolute(rootFolder), std::move(packageId), std::move(version));
    Files::CreateFolder(DesktopDevice::DataFolder());
}

DesktopDevice::~DesktopDevice() = default;

void DesktopDevice::Poll(DeviceListener& listener) {
    _facilities->foreground.Poll(listener);
    for (const std::string& problem : std::exchange(_facilities->context.problems, {})) listener.OnProblem(problem);

    // What an answer asks for in turn waits for the next poll, and so do the answers after one that throws.
    auto& answers = _facilities->context.answers;
    for (std::size_t due = answers.size(); due > 0 && !Script().holdsAnswers; --due) {
        const std::function<void()> answer = std::move(answers.front());
        answers.pop_front();
        answer();
    }
    if (!Script().holdsAnswers) _facilities->packages.Poll(listener);
}

std::string DesktopDevice::DataFolder() { return _facilities->context.DataFolderOf(_facilities->context.packageId); }

Identity& DesktopDevice::GetIdentity() { return _facilities->identity; }
Storage& DesktopDevice::GetStorage() { return _facilities->storage; }
Connectivity& DesktopDevice::GetConnectivity() { return _facilities->connectivity; }
Clipboard& DesktopDevice::GetClipboard() { return *_facilities->clipboard; }
SystemKeyboard& DesktopDevice::GetKeyboard() { return _facilities->keyboard; }
Browser& DesktopDevice::GetBrowser() { return _facilities->browser; }
Permissions& DesktopDevice::GetPermissions() { return _facilities->permissions; }
PackageManager& DesktopDevice::GetPackageManager() { return _facilities->packages; }
Activities& DesktopDevice::GetActivities() { return _facilities->packages; }
InstallerPlugin& DesktopDevice::GetInstallerPlugin() { return _facilities->packages; }
EnterpriseService& DesktopDevice::GetEnterpriseService() { return _facilities->enterprise; }

DeviceScript& DesktopDevice::Script() { return _facilities->context.script; }
const DeviceRecord& DesktopDevice::Record() const { return _facilities->context.record; }
PackageStore& DesktopDevice::Packages() { return _facilities->packages.Store(); }
WindowsStandIn& DesktopDevice::Windows() { return _facilities->windows; }

void DesktopDevice::ReturnToFront() { _facilities->foreground.Return(); }
void DesktopDevice::ShareSettings(std::string json) { _facilities->context.sharedSettings = std::move(json); }
void DesktopDevice::UseClipboard(std::unique_ptr<Clipboard> clipboard) {
    _facilities->clipboard = std::move(clipboard);
}

} // namespace Zelvo::Devices
