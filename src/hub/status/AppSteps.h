#pragma once

#include "hub/catalogue/AppInfoDataObject.h"
#include "hub/downloads/FileLoader.h"

/// The steps in an application's life that AppContext's states and the SimulationManagementService both take.
namespace Zelvo::Hub::AppSteps {

/// How long the user has to read that the headset should stay on, before a silent install begins.
inline constexpr double InstallDelaySeconds = 1;

/// Whether it is a kind on which the system's installer comes to the front.
bool IsStandaloneHeadset(std::string_view headsetName);
/// False when either version is empty.
bool IsUpdate(std::string_view installedVersion, std::string_view availableVersion);
/// The name that the application's installer has in the persistent folder.
std::string InstallerName(Ref<AppInfoDataObject> catalogue, const std::string& appName);

/// The setting `servers.connectionTest`.
std::string ConnectionTestUrl();
/// Whether that address answers within WebClient::DefaultTimeout. The frames go on meanwhile.
Async<bool> IsInternetConnectionAvailable();
/// Whether the catalogue's installer is on the device afterwards.
Async<bool> Download(FileLoader loader, Ref<AppInfoDataObject> catalogue, std::string appName);

/// The asset "TrainingMode/IsTraining". Without it, nothing is to be launched.
std::optional<bool> IsTraining();
/// Saves that the hub is being left for a simulation.
void NoteLaunch();

} // namespace Zelvo::Hub::AppSteps
