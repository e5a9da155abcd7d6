/*
 * Copies the selected application's texts into the variables that its screen reads, and runs the
 * picture gallery. The texts are a snapshot: Configure reads the catalogue and the installed
 * version once per call, so a later change shows after another call. In the gallery, OnCreate ties
 * a listener to each toggle, and that listener copies its thumbnail's picture to the large image.
 */
#include "hub/simulations/SimulationViewContent.h"

#include "base/ItemAt.h"
#include "hub/installers/AppExecutorRetriever.h"

namespace Zelvo::Hub {

void SimulationViewConfigurator::Describe(Type<SimulationViewConfigurator>& type) {
    using Self = SimulationViewConfigurator;
    type.Field("appStatusObject", &Self::appStatusObject)
        .Field("simulationViewApp", &Self::simulationViewApp)
        .Field("headerAppNameVariable", &Self::headerAppNameVariable)
        .Field("contentAppDescriptionVariable", &Self::contentAppDescriptionVariable)
        .Field("contentAppVersionInstalled", &Self::contentAppVersionInstalled)
        .Operation("Configure", &Self::Configure);
}

void SimulationViewConfigurator::Configure() {
    const std::string name = simulationViewApp->Text();
    Log::Info("Simulation view open for app: " + name);
    const Ref<AppInfoDataObject> catalogue = appStatusObject->appInfoDataObject;
    headerAppNameVariable->SetValue(catalogue->GetDisplayName(name));
    contentAppDescriptionVariable->SetValue(catalogue->GetDescription(name));
    contentAppVersionInstalled->SetValueAndNotify(
        ToText(AppExecutorRetriever::GetAppExecutor()->GetAppVersion(name, catalogue)));
}

void SimulationViewImagesLoader::Describe(Type<SimulationViewImagesLoader>& type) {
    using Self = SimulationViewImagesLoader;
    type.Field("imageComponentList", &Self::imageComponentList)
        .Field("featuredImage", &Self::featuredImage)
        .Field("toggleComponentList", &Self::toggleComponentList);
}

void SimulationViewImagesLoader::OnCreate() {
    for (int i = 0; i < std::ssize(toggleComponentList); ++i) {
        // A deque leaves its elements in place while it grows at the end, so the address given to
        // OnValueChanged below stays valid; in a growing vector it would not.
        Thumbnail& thumbnail = _thumbnails.emplace_back();
        thumbnail.image = ItemOrEmpty(imageComponentList, i);
        thumbnail.featuredImage = featuredImage;
        toggleComponentList[i]->OnValueChanged.Add(&thumbnail, &Thumbnail::HandleToggled);
    }
}

void SimulationViewImagesLoader::ChooseFirst() {
    // Their group cannot be relied on to switch the others off, as it is being hidden too.
    for (const Ref<Toggle>& toggle : toggleComponentList) {
        // With three toggles this sets on, off, off. An empty list does not get here, so front()
        // has an element to return.
        if (toggle) toggle->SetIsOn(toggle == toggleComponentList.front());
    }
}

void SimulationViewImagesLoader::Thumbnail::HandleToggled(bool isOn) const {
    // Switching off is ignored, so it does not matter whether the old toggle's off or the new
    // one's on is reported first.
    if (isOn && image && featuredImage) featuredImage->SetOverrideSprite(image->OverrideSprite());
}

} // namespace Zelvo::Hub
