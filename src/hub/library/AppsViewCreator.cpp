#include "hub/library/AppsViewCreator.h"

#include "hub/simulations/SimulationView.h"

namespace Zelvo::Hub {

void AppsViewCreator::Describe(Type<AppsViewCreator>& type) {
    using Self = AppsViewCreator;
    type.Field("appStatusObject", &Self::appStatusObject)
        .Field("appButtonTemplate", &Self::appButtonTemplate)
        .Field("appButtonParent", &Self::appButtonParent)
        .Field("simulationView", &Self::simulationView)
        .Field("OnAppButtonsLoaded", &Self::OnAppButtonsLoaded);
}

void AppsViewCreator::CreateButtons() {
    currentAppButtons = std::make_shared<std::vector<Ref<AppButton>>>();
    for (const std::shared_ptr<AppStatus>& status : std::vector(appStatusObject->appStatusList)) {
        const auto button = Instantiate(appButtonTemplate, appButtonParent)->GetComponent<AppButton>();
        button->Init(status, simulationView);
        currentAppButtons->push_back(button);
    }
    OnAppButtonsLoaded.Invoke(currentAppButtons);
}

} // namespace Zelvo::Hub
