/*
 * Sets up a hub whose catalogue offers the package of Fire, and gives tests short ways to drive it
 * and to look at it. The constructor registers the assets and the scene of services and fills
 * `content`; a test then changes `content` if it needs to and calls Launch, which restarts the
 * app, picks the headset, starts the services and loads the catalogue. After that, Fire and State
 * read the status of the application, while Click and ShownIn work on the objects of the loaded
 * scenes.
 */
#pragma once

#include "engine/ui/controls/Toggle.h"
#include "hub/HubTest.h"
#include "hub/catalogue/AppInfoDataGetter.h"
#include "hub/status/AppStatusObject.h"
#include "support/ScriptPackages.h"

namespace Zelvo::Testing {

/// A hub after the login, whose catalogue lists a real package of the simulation Fire. Launches start no process.
struct LibraryTest : HubTest {
    static constexpr const char* FireId = "com.zelvo.fire";
    static constexpr const char* FireFile = "Fire_Release_1.10.apk";
    static constexpr const char* FirePath = "/packages/Fire/Fire_Release_1.10.apk";

    LibraryTest() {
        app.AddAssets(R"(
            pico: GadgetTag
            picobusiness: GadgetTag
            CurrentHeadset: AssetObjectVariable
            HeadsetName: StringVariable
            Catalogue: { AppInfoDataObject: { currentHeadset: asset:CurrentHeadset } }
            HubInfo: AppInfoObject
            Visible: AppInfoDataVisibleFilter
            Statuses:
              AppStatusObject:
                appInfoDataObject: asset:Catalogue
                currentHeadset: asset:CurrentHeadset
                updateGlassesOutPopUpVisible: asset:GlassesOut
            Sprites: { SpritesDataObject: { appStatusObject: asset:Statuses } }
            GlassesOut: BoolVariable
            Online: { BoolVariable: { _value: true } }
            TrainingMode/IsTraining: BoolVariable
            ShowNoConnectionPopupEvent: ScriptableEvent
            Shown: { StringVariable: { _value: Fire } }
            Url: { StringVariable: { _value: setting:servers.catalogue } }
            Endpoint: { StringVariable: { _value: setting:servers.cataloguePath } }
            Any: { StringVariable: { _value: "1" } }
        )");
        app.AddScene("Services", R"(
            - name: Services
              components:
                - ApplicationFocusController
                - AppStatusCreator:
                    { appStatusObject: asset:Statuses, appInfoDataObject: asset:Catalogue, currentHeadset: asset:CurrentHeadset }
                - AppInfoDataGetter:
                    currentUrl: asset:Url
                    currentEndpoint: asset:Endpoint
                    groupName: asset:Any
                    platformVersion: asset:Any
                    currentUserId: asset:Any
                    activeFilters: [asset:Visible]
                    appInfoDataObject: asset:Catalogue
                    hubInfoObject: asset:HubInfo
        )");
        // `content` is declared last, but its initialiser runs before this body, so its first
        // entry and first build can be changed here.
        content.catalogue[0].displayName = "Fire drill";
        FireBuild() = BuildOf(FireId, "1.10", FireFile);
    }

    Servers::Build BuildOf(const std::string& id, const std::string& version, const std::string& file) const {
        return {"pico", version, id, {.name = file, .path = WriteScriptPackage(serverFolder / file, id, version)}};
    }
    // Needs `content` to have a first entry with a first build. A test changes the build here
    // before Launch or LoadCatalogue hands it to the server.
    Servers::Build& FireBuild() { return content.catalogue[0].builds[0]; }

    /// Begins a run on that kind of headset, with the scene beside the services, and loads the catalogue of `content`.
    void Launch(const std::string& headset, std::string_view scene = "[]") {
        app.Restart();
        Script().runsPrograms = false;
        Script().isBusinessHeadset = headset == "picobusiness";
        // `headset` is the name of an asset as well, so it has to be `pico` or `picobusiness`, the
        // two tags above. The choice is made before Services starts, so that its components begin
        // with it.
        app.GetAsset<AssetObjectVariable>("CurrentHeadset")->SetValue(app.GetAsset<Asset>(headset));
        TextVariable("HeadsetName")->SetValue(headset);
        App().Start("Services");
        app.Load(scene, LoadMode::Additive);
        app.Step();
        LoadCatalogue();
    }

    void LoadCatalogue() {
        // Hands `content` over on each call, so a test can change it in the middle of a run and
        // load again. The requests are forgotten afterwards, which leaves only later ones for a
        // test to count.
        sandbox.SetContent(content);
        app.Await(app.Get<AppInfoDataGetter>("Services")->GetProducts());
        sandbox.ClearRequests();
    }

    void InstallFire(const std::string& version) { InstallScriptPackage(app.Device(), FireId, version); }
    // Copies the server's file straight to the installer's path, so no request is made for it.
    void DownloadFire() const { Files::Copy(serverFolder / FireFile, InstallerPath(FireFile)); }
    /// Empty when it is not installed.
    std::string InstalledVersion(const std::string& id = FireId) {
        const auto package = app.Device().Packages().Find(id);
        return package ? package->manifest.version : "";
    }

    Ref<AppStatusObject> Statuses() const { return app.GetAsset<AppStatusObject>("Statuses"); }
    AppContext& Fire() const { return Statuses()->GetCurrentAppStatus("Fire")->GetAppContext(); }
    std::string State() const { return Fire().GetCurrentState()->ToString(); }
    [[nodiscard]] bool AwaitState(std::string_view state) {
        return app.Await([&] { return State() == state; }, 20);
    }

    Devices::DeviceScript& Script() { return app.Device().Script(); }
    const Devices::DeviceRecord& Record() { return app.Device().Record(); }

    /// As the user would: the toggle has to be shown and interactable.
    void Click(std::string_view toggle) const {
        // A failed ASSERT returns from Click alone: the click is left out, but the test that
        // called it goes on.
        ASSERT_TRUE(app.Get<Toggle>(toggle)->CanInteract()) << toggle;
        app.Get<Toggle>(toggle)->Click();
    }

    /// The names of an object's active children.
    std::string ShownIn(std::string_view parent) const {
        std::vector<std::string> names;
        for (const Ref<Transform>& child : app.Find(parent)->GetTransform().Children()) {
            // Goes by the child's own flag, so an active child of an inactive parent still counts.
            if (child->Owner().IsActiveSelf()) names.push_back(child->Name());
        }
        return Join(names, " ");
    }

    Servers::Content content = Organisation();
};

} // namespace Zelvo::Testing
