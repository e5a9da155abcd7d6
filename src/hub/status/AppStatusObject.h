#pragma once

#include "hub/catalogue/AppInfoDataObject.h"
#include "hub/status/AppStatus.h"
#include "state/variables/BoolVariable.h"
#include "state/variables/StringVariable.h"

namespace Zelvo::Hub {

/// Keeps the status of each application that has a build for this headset, and asks the device about any application.
/// Every query logs its answer, and throws JsonError for an entry whose builds are malformed.
class AppStatusObject : public Asset {
public:
    static void Describe(Type<AppStatusObject>& type);

    bool IsAppInstalled(const std::string& appName) const;
    /// Whether the installer of the catalogue's version is on the device.
    bool IsAppDownloaded(const std::string& appName) const;
    bool IsUpdateAvailableForApp(const std::string& appName) const;

    /// None for an unknown name.
    std::shared_ptr<AppStatus> GetCurrentAppStatus(const std::string& appName) const;
    /// Sets a status's three flags from the queries. Its state stays; see AppContext::UpdateState.
    void UpdateAppStatus(const std::string& appName) const;

    std::string HeadsetName() const { return NameOf(currentHeadset->Value()); }

    /// In the catalogue's order. Filled by an AppStatusCreator.
    std::vector<std::shared_ptr<AppStatus>> appStatusList;
    Ref<AppInfoDataObject> appInfoDataObject;
    Ref<AssetObjectVariable> currentHeadset;
    /// True while an install or uninstall runs in the background, as on any but a consumer headset.
    Ref<BoolVariable> updateGlassesOutPopUpVisible;
};

using AppStatusCreatorHandler = Callback<>;

/// While enabled, builds the statuses anew each time that a catalogue has been loaded.
class AppStatusCreator : public Component {
public:
    static void Describe(Type<AppStatusCreator>& type);
    static Event<>& OnAppStatusCreated();

    /// An entry whose builds are malformed is logged and left out.
    void Create();

protected:
    void OnEnable() override { AppInfoDataObject::OnProductsLoaded().Add(this, &AppStatusCreator::Create); }
    void OnDisable() override { AppInfoDataObject::OnProductsLoaded().Remove(this, &AppStatusCreator::Create); }

private:
    Ref<AppStatusObject> appStatusObject;
    Ref<AppInfoDataObject> appInfoDataObject;
    Ref<AssetObjectVariable> currentHeadset;
};

/// Variables that describe one application, for a scene's own use.
struct CurrentAppData {
    static void Describe(Type<CurrentAppData>& type);

    Ref<StringVariable> appName, bundleId, url, fileName, version;
};

} // namespace Zelvo::Hub
