#pragma once

#include "hub/catalogue/AppInfoDataObject.h"
#include "hub/settings/StringBoolDictionary.h"
#include "state/variables/StringVariable.h"

namespace ZelvoRarOD::Data {

/// Notes for each application of the catalogue whether this headset can open it.
class StandaloneEvangelist : public Component {
public:
    static void Describe(Type<StandaloneEvangelist>& type);

    bool AmIStandalone() const { return true; }
    /// For when the catalogue has been loaded.
    void SetUp();

    // The same work, for whoever keeps a map of their own.
    static void AnnounceStandalone();
    static void NoteOpenables(OrderedMap<std::string, bool>& openables, const std::string& headset,
                              Ref<AppInfoDataObject> catalogue, const std::string& currentName,
                              const std::string& formerName);

protected:
    void OnCreate() override;

private:
    Ref<AppInfoDataObject> appInfoDataObject;
    Ref<StringVariable> currentHeadsetInfo;
    Ref<StringBoolDictionary> simulationsWithStandaloneVersionOpenables;
    /// A product that the catalogue lists under two names. The former name follows the current one.
    std::string currentProductName, formerProductName;
};

} // namespace ZelvoRarOD::Data
