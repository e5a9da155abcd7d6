#pragma once

#include "hub/catalogue/AppInfoDataObject.h"

namespace Zelvo::Hub {

/// Launches applications and knows which are installed, by their names in the catalogue.
class IAppExecutor {
public:
    virtual ~IAppExecutor() = default;

    /// Does nothing for an application that is not installed.
    virtual void Execute(const std::string& appName, Ref<AppInfoDataObject> appInfoDataObject, bool isTraining) = 0;
    virtual bool IsAppInstalled(const std::string& appName, Ref<AppInfoDataObject> appInfoDataObject) = 0;
    /// None or empty for an application that is not installed.
    virtual OptionalText GetAppVersion(const std::string& appName, Ref<AppInfoDataObject> appInfoDataObject) = 0;
    /// The hub's own.
    virtual OptionalText GetPlatformAppVersion() = 0;
};

} // namespace Zelvo::Hub
