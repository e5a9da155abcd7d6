#pragma once

#include "hub/catalogue/AppInfoDataObject.h"

namespace Zelvo::Hub {

enum class SimulationState {
    NoEvaluated,
    Unknown,
    NoInstalled,
    Installed,
    Downloaded,
    Updateable,
    BlockByStandaloneEvangelist,
};

/// Asks the device about a simulation, anew each time.
class SimulationAvailabilityProvider {
public:
    explicit SimulationAvailabilityProvider(Ref<AppInfoDataObject> appInfoDataObject)
        : _appInfoDataObject(appInfoDataObject) {}

    bool IsAppInstalled(const std::string& appName) const;
    /// Whether the installer of the catalogue's version is on the device.
    bool IsAppDownloaded(const std::string& appName) const;
    bool IsUpdateAvailableForApp(const std::string& appName) const;

private:
    Ref<AppInfoDataObject> _appInfoDataObject;
};

/// Recognises one SimulationState.
class ISimulationStateStrategy {
public:
    virtual ~ISimulationStateStrategy() = default;
    virtual bool Applies(const std::string& appName) const = 0;
    virtual SimulationState GetState() const = 0;
};

/// A strategy that goes by what is on the device.
template <SimulationState State>
class AvailabilityStrategy : public ISimulationStateStrategy {
public:
    explicit AvailabilityStrategy(SimulationAvailabilityProvider provider)
        : _simulationAvailabilityProvider(provider) {}
    SimulationState GetState() const final { return State; }

protected:
    SimulationAvailabilityProvider _simulationAvailabilityProvider;
};

class SimulationStateStrategyNoInstalled : public AvailabilityStrategy<SimulationState::NoInstalled> {
public:
    using AvailabilityStrategy::AvailabilityStrategy;
    bool Applies(const std::string& appName) const override;
};

class SimulationStateStrategyDownloaded : public AvailabilityStrategy<SimulationState::Downloaded> {
public:
    using AvailabilityStrategy::AvailabilityStrategy;
    bool Applies(const std::string& appName) const override;
};

class SimulationStateStrategyUpdateable : public AvailabilityStrategy<SimulationState::Updateable> {
public:
    using AvailabilityStrategy::AvailabilityStrategy;
    bool Applies(const std::string& appName) const override;
};

class SimulationStateStrategyInstalled : public AvailabilityStrategy<SimulationState::Installed> {
public:
    using AvailabilityStrategy::AvailabilityStrategy;
    bool Applies(const std::string& appName) const override;
};

/// Would hold back a simulation that is to be played on a standalone headset instead. This hub runs on one, so it never
/// applies.
class SimulationStateStrategyBlockByStandaloneEvangelist : public ISimulationStateStrategy {
public:
    SimulationStateStrategyBlockByStandaloneEvangelist(const std::string& headsetInfo,
                                                       Ref<AppInfoDataObject> catalogue);

    bool Applies(const std::string&) const override { return false; }
    SimulationState GetState() const override { return SimulationState::BlockByStandaloneEvangelist; }

    bool AmIStandalone() const { return true; }
    /// Notes what the headset can open, as StandaloneEvangelist::SetUp does.
    void SetUp(const std::string& headsetInfo, Ref<AppInfoDataObject> catalogue,
               const std::string& currentProductName = {}, const std::string& formerProductName = {});
    const OrderedMap<std::string, bool>& Openables() const { return _simulationsWithStandaloneVersionOpenables; }

private:
    OrderedMap<std::string, bool> _simulationsWithStandaloneVersionOpenables;
};

/// Names a simulation's state: that of the first strategy that applies.
class SimulationStateManager {
public:
    SimulationStateManager(std::string currentHeadsetInfo, Ref<AppInfoDataObject> appInfoDataObject,
                           SimulationAvailabilityProvider simulationAvailabilityProvider);

    void InitializeStrategies();
    SimulationState GetSimulationState(const std::string& appName) const;

private:
    std::string _currentHeadsetInfo;
    Ref<AppInfoDataObject> _appInfoDataObject;
    SimulationAvailabilityProvider _simulationAvailabilityProvider;
    std::vector<std::shared_ptr<const ISimulationStateStrategy>> _strategies;
};

} // namespace Zelvo::Hub
