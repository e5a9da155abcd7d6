#pragma once

#include "hub/catalogue/AppInfoDataObject.h"

namespace Zelvo::Hub {

/// Thrown by an operation that makes no sense on this platform, or in this state.
class NotSupported : public std::logic_error {
public:
    NotSupported() : std::logic_error("The method or operation is not implemented.") {}
};

/// Puts applications on the device and takes them off. A failure of the platform is logged and reported, never thrown.
/// An installer serves one request, and keeps itself alive until that has been answered; see AppExecutorRetriever.
class IAppInstaller {
public:
    /// May be empty. It runs on the main thread: inside the request, or later.
    using SuccessCallback = std::function<void(bool succeeded)>;

    virtual ~IAppInstaller() = default;

    /// `appFileName` names an installer in the persistent folder. Where the platform can tell, only a package of
    /// `bundleId` and `version` is installed from it: the catalogue's, for a simulation as for the hub's own update.
    virtual void Install(const std::string& appFileName, const std::string& bundleId, const std::string& version,
                         SuccessCallback successCallback) = 0;
    virtual void Uninstall(const std::string& appName, Ref<AppInfoDataObject> appInfoDataObject,
                           SuccessCallback successCallback) = 0;
    virtual void UninstallFromBundleId(const std::string& bundleId, SuccessCallback successCallback) = 0;
    virtual bool IsAppInstalled(const std::string& bundleId) = 0;

protected:
    static void Report(const SuccessCallback& callback, bool succeeded) {
        if (callback) callback(succeeded);
    }
};

} // namespace Zelvo::Hub
