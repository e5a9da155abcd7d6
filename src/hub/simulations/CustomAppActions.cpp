#include "hub/simulations/CustomAppActions.h"

#include "hub/widgets/Controls.h"

namespace Zelvo::Hub {

void CustomAppActionBase::Describe(Type<CustomAppActionBase>& type) {
    type.Operation("ExecuteAction", &CustomAppActionBase::ExecuteAction);
}

void RecyclingRankingAction::Describe(Type<RecyclingRankingAction>& type) {
    type.Base<CustomAppActionBase>()
        .Field("rankingUrlVariable", &RecyclingRankingAction::rankingUrlVariable)
        .Field("rankingUrlBuilderPlugin", &RecyclingRankingAction::rankingUrlBuilderPlugin);
}

void CustomAppSimulationViewActions::Describe(Type<CustomAppSimulationViewActions>& type) {
    using Self = CustomAppSimulationViewActions;
    type.Field("customAppName", &Self::customAppName)
        .Field("customButton", &Self::customButton)
        .Field("customAction", &Self::customAction)
        .Field("simulationViewApp", &Self::simulationViewApp)
        .Field("appStatusObject", &Self::appStatusObject)
        .Operation("HandleViewActiveStateIs", &Self::HandleViewActiveStateIs);
}

void CustomAppSimulationViewActions::HandleViewActiveStateIs(bool active) {
    using Self = CustomAppSimulationViewActions;
    if (_watchedStatus) _watchedStatus->OnStatusChanged.Remove(this, &Self::HandleStatusChanged);
    _watchedStatus = active ? appStatusObject->GetCurrentAppStatus(simulationViewApp->Text()) : nullptr;
    if (_watchedStatus) _watchedStatus->OnStatusChanged.Add(this, &Self::HandleStatusChanged);

    const bool isShown = active && EqualsIgnoreCase(customAppName, simulationViewApp->Text());
    SetShown(customButton, isShown);
    SetClickListening(customButton, {this, &Self::ExecuteAction}, isShown);
}

} // namespace Zelvo::Hub
