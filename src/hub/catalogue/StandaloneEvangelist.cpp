#include "hub/catalogue/StandaloneEvangelist.h"

namespace ZelvoRarOD::Data {

void StandaloneEvangelist::Describe(Type<StandaloneEvangelist>& type) {
    using Self = StandaloneEvangelist;
    type.Field("appInfoDataObject", &Self::appInfoDataObject)
        .Field("currentHeadsetInfo", &Self::currentHeadsetInfo)
        .Field("simulationsWithStandaloneVersionOpenables", &Self::simulationsWithStandaloneVersionOpenables)
        .Field("currentProductName", &Self::currentProductName)
        .Field("formerProductName", &Self::formerProductName)
        .Operation("SetUp", &Self::SetUp);
}

void StandaloneEvangelist::OnCreate() {
    simulationsWithStandaloneVersionOpenables->Value.Clear();
    Log::Info("[StandaloneEvangelist] La build es standalone, no se necesita evangelizar.");
}

void StandaloneEvangelist::SetUp() {
    const std::string headset = currentHeadsetInfo->Text();
    Log::Info("[StandaloneEvangelist] Tu headset es " + headset);

    auto& openables = simulationsWithStandaloneVersionOpenables->Value;
    for (const AppInfoList entries = appInfoDataObject->AppInfoData(); const AppInfo& entry : *entries) {
        // One malformed entry must not leave those after it unjudged.
        Contained(Ref(this), [&] {
            openables.Set(entry.AppName, appInfoDataObject->IsAvailableToHeadset(entry.AppName, headset));
        });
    }

    const bool* current = openables.Find(currentProductName);
    if (bool* former = openables.Find(formerProductName); former && current) *former = *current;
}

} // namespace ZelvoRarOD::Data
