/*
 * Works out which SimulationState an application is in from three questions: is it installed, is
 * its installer downloaded, and is there an update for it. The provider puts these to the app
 * executor, the installer files and the catalogue, and keeps no answers. Each strategy turns them
 * into one yes or no, and the manager returns the state of the first strategy in its list that
 * says yes, so the list's order is part of the logic.
 */
#include "hub/simulations/SimulationStateManager.h"

#include "hub/catalogue/StandaloneEvangelist.h"
#include "hub/installers/AppExecutorRetriever.h"
#include "hub/installers/InstallerFiles.h"
#include "hub/status/AppSteps.h"

namespace Zelvo::Hub {

bool SimulationAvailabilityProvider::IsAppInstalled(const std::string& appName) const {
    return AppExecutorRetriever::GetAppExecutor()->IsAppInstalled(appName, _appInfoDataObject);
}

bool SimulationAvailabilityProvider::IsAppDownloaded(const std::string& appName) const {
    return InstallerFiles::Exists(AppSteps::InstallerName(_appInfoDataObject, appName));
}

bool SimulationAvailabilityProvider::IsUpdateAvailableForApp(const std::string& appName) const {
    // SimulationStateStrategyUpdateable asks this only after IsAppInstalled has said yes, so a
    // missing version is not the usual case.
    const OptionalText installed = AppExecutorRetriever::GetAppExecutor()->GetAppVersion(appName, _appInfoDataObject);
    return AppSteps::IsUpdate(ToText(installed), _appInfoDataObject->GetVersion(appName));
}

bool SimulationStateStrategyNoInstalled::Applies(const std::string& appName) const {
    return !_simulationAvailabilityProvider.IsAppInstalled(appName) &&
           !_simulationAvailabilityProvider.IsAppDownloaded(appName);
}

bool SimulationStateStrategyDownloaded::Applies(const std::string& appName) const {
    return _simulationAvailabilityProvider.IsAppDownloaded(appName) &&
           !_simulationAvailabilityProvider.IsAppInstalled(appName);
}

bool SimulationStateStrategyUpdateable::Applies(const std::string& appName) const {
    return _simulationAvailabilityProvider.IsAppInstalled(appName) &&
           _simulationAvailabilityProvider.IsUpdateAvailableForApp(appName);
}

bool SimulationStateStrategyInstalled::Applies(const std::string& appName) const {
    // Also true for an application with an update, so this has to come after
    // SimulationStateStrategyUpdateable in the list; ahead of it, Updateable would never be
    // returned.
    return _simulationAvailabilityProvider.IsAppInstalled(appName);
}

SimulationStateStrategyBlockByStandaloneEvangelist::SimulationStateStrategyBlockByStandaloneEvangelist(
    const std::string&, Ref<AppInfoDataObject>) {
    StandaloneEvangelist::AnnounceStandalone();
}

void SimulationStateStrategyBlockByStandaloneEvangelist::SetUp(const std::string& headsetInfo,
                                                               Ref<AppInfoDataObject> catalogue,
                                                               const std::string& currentProductName,
                                                               const std::string& formerProductName) {
    StandaloneEvangelist::NoteOpenables(_simulationsWithStandaloneVersionOpenables, headsetInfo, catalogue,
                                        currentProductName, formerProductName);
}

SimulationStateManager::SimulationStateManager(std::string currentHeadsetInfo, Ref<AppInfoDataObject> appInfoDataObject,
                                               SimulationAvailabilityProvider simulationAvailabilityProvider)
    : _currentHeadsetInfo(std::move(currentHeadsetInfo)),
      _appInfoDataObject(appInfoDataObject),
      _simulationAvailabilityProvider(simulationAvailabilityProvider) {
    InitializeStrategies();
}

void SimulationStateManager::InitializeStrategies() {
    // A repeated call replaces the whole list. The standalone strategy's place in it has no effect
    // on the result.
    _strategies = {
        std::make_shared<SimulationStateStrategyNoInstalled>(_simulationAvailabilityProvider),
        std::make_shared<SimulationStateStrategyDownloaded>(_simulationAvailabilityProvider),
        std::make_shared<SimulationStateStrategyUpdateable>(_simulationAvailabilityProvider),
        std::make_shared<SimulationStateStrategyBlockByStandaloneEvangelist>(_currentHeadsetInfo, _appInfoDataObject),
        std::make_shared<SimulationStateStrategyInstalled>(_simulationAvailabilityProvider),
    };
}

SimulationState SimulationStateManager::GetSimulationState(const std::string& appName) const {
    for (const auto& strategy : _strategies) {
        if (strategy->Applies(appName)) return strategy->GetState();
    }
    // With steady answers the strategies cover every case: not installed ends in NoInstalled or
    // Downloaded, installed in Updateable or Installed. The device is asked again at each step,
    // though, so an application removed between two questions can fail them all and end here.
    return SimulationState::Unknown;
}

} // namespace Zelvo::Hub
