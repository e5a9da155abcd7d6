#include "device/desktop/DesktopServices.h"

#include "base/Guid.h"
#include "base/ScopeExit.h"
#include "base/files/Aside.h"
#include "base/files/Files.h"
#include "base/text/Text.h"
#include "device/desktop/processes/ChildProcess.h"
#include "device/desktop/processes/Descriptor.h"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <unistd.h>

#include <algorithm>
#include <array>

namespace Zelvo::Devices {

namespace {

/// An id is 32 digits; a file of more than this holds something else.
constexpr std::int64_t LargestId = 4096;

/// Whether it is of the form that the device gives an id: 32 lower-case hexadecimal digits.
bool IsId(std::string_view text) {
    return text.size() == 32 &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

} // namespace

std::string DesktopIdentity::UniqueId() {
    const std::string path = Path::Join(_context.rootFolder, "DeviceId");
    const Descriptor lock = LockFolder(_context.rootFolder);
    // A folder, a link, a pipe, or a file that holds anything but an id as the device writes it, such as one cut short:
    // it is kept aside, and the device gets a new one.
    bool holdsNoId = true;
    try {
        if (std::string id = Files::ReadSharedBytes(path, LargestId); IsId(id)) return id;
    } catch (const UnfitFileError&) { // NOLINT(bugprone-empty-catch): it holds no id
    } catch (const FileError& error) {
        if (!error.IsNotFound()) throw;
        holdsNoId = false;
    }
    if (holdsNoId) {
        const std::string aside = Files::SetAside(path, DateTime::SystemNow());
        _context.problems.push_back(
            fmt::format("{} held no id, and has been moved to {}. The device has a new id", path, aside));
    }
    std::string id = Guid::New().Digits();
    Files::Replace(path, id);
    return id;
}

std::string DesktopIdentity::DeviceName() {
    std::array<char, 256> name{};
    gethostname(name.data(), name.size() - 1);
    return _context.script.deviceName.value_or(name.data());
}

std::string DesktopIdentity::Language() {
    if (_context.script.language) return *_context.script.language;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        const std::string locale = value ? value : "";
        if (locale.empty()) continue;
        const std::string code = locale.substr(0, locale.find_first_of("_.@"));
        return code.size() == 2 ? code : "en";
    }
    return "en";
}

std::string DesktopStorage::DownloadsFolder() {
    _context.script.ThrowIfFailing(DeviceCall::DownloadsFolder);
    return Folder("Download");
}

std::string DesktopStorage::Resolve(const std::string& androidPath) {
    constexpr std::string_view SharedStorage = "/storage/emulated/0/";
    if (!(androidPath + "/").starts_with(SharedStorage)) return androidPath;
    Folder("Download"); // a headset is never without it
    return _context.rootFolder + androidPath.substr(SharedStorage.size() - 1);
}

std::string DesktopStorage::Folder(std::string_view relativePath) const {
    std::string path = Path::Join(_context.rootFolder, relativePath);
    Files::CreateFolder(path);
    return path;
}

bool DesktopConnectivity::Reaches(MissingLink link) {
    _context.script.ThrowIfFailing(DeviceCall::Connectivity);
    return _context.script.missingLink == MissingLink::None || _context.script.missingLink > link;
}

bool DesktopConnectivity::HasActiveNetwork() {
    return Reaches(MissingLink::Network) && std::ranges::any_of(Interfaces(), &NetworkInterface::isUp);
}

std::optional<NetworkCapabilities> DesktopConnectivity::ActiveCapabilities() {
    if (!Reaches(MissingLink::Capabilities) || !HasActiveNetwork()) return std::nullopt;
    return _context.script.capabilities.value_or(NetworkCapabilities{
        {NetworkCapabilities::Internet, NetworkCapabilities::Validated}, {NetworkCapabilities::Ethernet}});
}

std::vector<NetworkInterface> DesktopConnectivity::Interfaces() {
    if (_context.script.interfaces) return *_context.script.interfaces;
    ifaddrs* addresses = nullptr;
    if (getifaddrs(&addresses) != 0) throw DeviceError("The network interfaces could not be listed.");
    const ScopeExit freeing([&] { freeifaddrs(addresses); });

    std::vector<NetworkInterface> interfaces;
    for (const ifaddrs* address = addresses; address; address = address->ifa_next) {
        if (std::ranges::count(interfaces, address->ifa_name, &NetworkInterface::name) > 0) continue;
        const auto has = [&](unsigned flags) { return (address->ifa_flags & flags) == flags; };
        interfaces.push_back({address->ifa_name, has(IFF_UP | IFF_RUNNING), has(IFF_LOOPBACK), has(IFF_POINTOPOINT)});
    }
    return interfaces;
}

bool DesktopPermissions::IsGranted(const std::string& permission) {
    return !_context.script.missingPermissions.contains(permission);
}

void DesktopPermissions::Request(const std::vector<std::string>& permissions, AnswerHandler onAnswer) {
    _context.record.permissionRequests.push_back(permissions);
    for (const std::string& permission : permissions) {
        _context.answers.emplace_back([this, permission, onAnswer] {
            const auto answer = IsGranted(permission) ? PermissionAnswer::Granted : _context.script.permissionAnswer;
            if (answer == PermissionAnswer::Granted) _context.script.missingPermissions.erase(permission);
            if (onAnswer) onAnswer(permission, answer);
        });
    }
}

bool DesktopPermissions::IsExternalStorageManager() {
    _context.script.ThrowIfFailing(DeviceCall::IsExternalStorageManager);
    return _context.script.isExternalStorageManager;
}

std::shared_ptr<KeyboardHandle> DesktopKeyboard::Open(std::string text) {
    std::shared_ptr<KeyboardHandle>& keyboard = _context.record.keyboard;
    if (keyboard) keyboard->isVisible = false;
    keyboard = std::make_shared<KeyboardHandle>(KeyboardHandle{std::move(text)});
    return keyboard;
}

void DesktopBrowser::Open(const std::string& address) {
    if (address.empty() || address.starts_with('-')) throw DeviceError("'" + address + "' is not an address.");
    _context.record.openedAddresses.push_back(address);
    if (!_context.script.browser.empty()) StartDetached({.program = _context.script.browser, .arguments = {address}});
}

} // namespace Zelvo::Devices
