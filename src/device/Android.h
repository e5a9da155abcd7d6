#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Zelvo::Devices {

enum class PermissionAnswer { Granted, Denied, DeniedAndDontAskAgain };

/// The rights that the user has given this application.
class Permissions {
public:
    using AnswerHandler = std::function<void(const std::string& permission, PermissionAnswer answer)>;

    virtual ~Permissions() = default;
    virtual bool IsGranted(const std::string& permission) = 0;
    /// The handler is called once for each permission, in order.
    virtual void Request(const std::vector<std::string>& permissions, AnswerHandler onAnswer) = 0;
    /// Whether the application has access to all files.
    virtual bool IsExternalStorageManager() = 0;
};

/// A request to show an application or a system screen. What is not set is empty.
struct Intent {
    std::string packageId = {}; ///< Empty for a system screen.
    std::string className = {};
    std::string action = {};
    std::string uri = {};
    std::vector<std::string> categories = {};
    std::map<std::string, std::string> extras = {};

    bool operator==(const Intent&) const = default;
};

/// Knows the installed applications.
class PackageManager {
public:
    virtual ~PackageManager() = default;
    /// None when the package is not on the device.
    virtual std::optional<Intent> LaunchIntentFor(const std::string& packageId) = 0;
    /// Throws when the package is not on the device.
    virtual std::string VersionName(const std::string& packageId) = 0;
};

/// The running application's activity, from which others are started.
class Activities {
public:
    virtual ~Activities() = default;
    virtual std::string PackageName() = 0;
    /// Another application takes the focus, and this one is paused. Throws for none, and when nothing can be started.
    virtual void StartActivity(const std::optional<Intent>& intent) = 0;
};

/// Hands a package to the system's installer, which holds the focus while it works. The answer says only whether the
/// installer was opened: the outcome shows in the PackageManager once the focus is back.
class InstallerPlugin {
public:
    virtual ~InstallerPlugin() = default;
    /// Only a package of that id and version (its manifest's, as the hub was told to install) is installed.
    virtual bool InstallApp(const std::string& path, const std::string& packageId, const std::string& version) = 0;
    virtual bool UninstallApp(const std::string& packageId) = 0;
};

} // namespace Zelvo::Devices
