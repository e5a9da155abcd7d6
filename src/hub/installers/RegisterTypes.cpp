#include "hub/RegisterTypes.h"

#include "hub/installers/HubUpdater.h"
#include "hub/installers/SilentPicoAppInstaller.h"

namespace Zelvo::Hub {

void RegisterInstallerTypes(TypeRegistry& types) {
    types.Add<HubUpdater, KillZelvoHubExecution>();
    types.AfterFirstScene(SilentPicoAppInstaller::Init);
}

} // namespace Zelvo::Hub
