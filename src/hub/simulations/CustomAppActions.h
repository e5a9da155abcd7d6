#pragma once

#include "engine/ui/controls/Toggle.h"
#include "hub/status/AppStatusObject.h"
#include "services/storage/BuilderPlugins.h"

namespace Zelvo::Hub {

/// What one application's extra button does.
class CustomAppActionBase : public Component {
public:
    static void Describe(Type<CustomAppActionBase>& type);
    virtual void ExecuteAction() = 0;
};

/// Builds the address of the recycling simulation's ranking when it is enabled. Its button does nothing.
class RecyclingRankingAction : public CustomAppActionBase {
public:
    static void Describe(Type<RecyclingRankingAction>& type);
    void ExecuteAction() override {}

protected:
    void OnEnable() override { rankingUrlVariable->ExecutePlugin(rankingUrlBuilderPlugin); }

private:
    Ref<StringVariable> rankingUrlVariable;
    Ref<StringUrlBuilderPlugin> rankingUrlBuilderPlugin;
};

/// An extra button on the screen of one application. It belongs on the object of the SimulationViewActions, which tells
/// it when the screen opens and closes.
class CustomAppSimulationViewActions : public Component {
public:
    static void Describe(Type<CustomAppSimulationViewActions>& type);
    void HandleViewActiveStateIs(bool active);

protected:
    void OnDisable() override { HandleViewActiveStateIs(false); }

private:
    /// The button is the same in every state.
    void HandleStatusChanged() {}
    void ExecuteAction() { customAction->ExecuteAction(); }

    std::string customAppName; ///< The application that has the button; case is ignored.
    Ref<Toggle> customButton;
    Ref<CustomAppActionBase> customAction;
    Ref<StringVariable> simulationViewApp; ///< The name of the application that is shown.
    Ref<AppStatusObject> appStatusObject;

    std::shared_ptr<AppStatus> _watchedStatus;
};

} // namespace Zelvo::Hub
