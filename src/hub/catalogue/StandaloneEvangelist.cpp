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
    AnnounceStandalone();
}

void StandaloneEvangelist::SetUp() {
    NoteOpenables(simulationsWithStandaloneVersionOpenables->Value, currentHeadsetInfo->Text(), appInfoDataObject,
                  currentProductName, formerProductName);
}

void StandaloneEvangelist::AnnounceStandalone() {
    Log::Info("[StandaloneEvangelist] La build es standalone, no se necesita evangelizar.");
}

void StandaloneEvangelist::NoteOpenables(OrderedMap<std::string, bool>& openables, const std::string& headset,
                                         Ref<AppInfoDataObject> catalogue, const std::string& currentName,
                                         const std::string& formerName) {
    Log::Info("[StandaloneEvangelist] Tu headset es " + headset);
    for (const AppInfoList entries = catalogue->AppInfoData(); const AppInfo& entry : *entries) {
        // One malformed entry must not leave those after it unjudged.
        ReadEntry(entry,
                  [&] { openables.Set(entry.AppName, catalogue->IsAvailableToHeadset(entry.AppName, headset)); });
    }

    const bool* current = openables.Find(currentName);
    if (bool* former = openables.Find(formerName); former && current) *former = *current;
}

} // namespace ZelvoRarOD::Data
