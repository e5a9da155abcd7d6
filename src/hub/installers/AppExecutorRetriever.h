#pragma once

#include "hub/installers/IAppExecutor.h"
#include "hub/installers/IAppInstaller.h"

namespace Zelvo::Hub {

/// Picks the launcher and the installer for this device. Each call makes a new one.
class AppExecutorRetriever {
public:
    static std::unique_ptr<IAppExecutor> GetAppExecutor();
    /// On Android, the silent one while the asset "CurrentHeadset" holds a kind whose name contains "picobusiness".
    static std::shared_ptr<IAppInstaller> GetAppInstaller();
};

} // namespace Zelvo::Hub
