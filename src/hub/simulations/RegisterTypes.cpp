#include "hub/RegisterTypes.h"

#include "hub/simulations/CustomAppActions.h"
#include "hub/simulations/SimulationView.h"
#include "hub/simulations/SimulationViewActions.h"
#include "hub/simulations/SimulationViewContent.h"

namespace Zelvo::Hub {

void RegisterSimulationTypes(TypeRegistry& types) {
    types.Add<SimulationsController, SimulationsDataManager, SimulationView>()
        .Add<SimulationViewActions, CustomAppSimulationViewActions, RecyclingRankingAction>()
        .Add<SimulationViewConfigurator, SimulationViewImagesLoader>();
}

} // namespace Zelvo::Hub
