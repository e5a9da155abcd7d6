#pragma once

#include "hub/LibraryTest.h"
#include "hub/simulations/SimulationView.h"

namespace Zelvo::Testing {

/// A hub whose simulation screen is run by a SimulationsController, with the views "PC" and "VR".
struct ControllerTest : LibraryTest {
    ControllerTest() {
        app.AddAssets("{ PlatformList: BoolVariable, Details: BoolVariable, Library: BoolVariable }");
        app.AddTemplate("View", R"(
            components:
              - SimulationView:
                  platformViewVisible: asset:PlatformList
                  simulationViewVisible: asset:Details
                  libraryViewVisible: asset:Library
                  startToggle: Start
                  downloadToggle: Download
                  installToggle: Install
                  uninstallToggle: Uninstall
                  cancelDownloadObject: Cancel
                  cancelDownloadToggle: Cancel
                  downloadProgressImage: Cancel
                  updatePopup: UpdatePopup
                  updatePopupUpdateToggle: UpdatePopup/Update
                  uninstallPopup: UninstallPopup
                  uninstallPopupYesToggle: UninstallPopup/Accept
                  uninstallPopupNoToggle: UninstallPopup/Decline
                  connectionNeededForDownloadPopup: OfflinePopup
                  updateGlassesOutPopup: InstallingPopup
            children:
              - { name: Start, components: [Toggle] }
              - { name: Download, components: [Toggle] }
              - { name: Cancel, components: [Toggle, Image: { fillAmount: 0 }] }
              - { name: Install, components: [Toggle] }
              - { name: Uninstall, components: [Toggle] }
              - { name: UpdatePopup, active: false, children: [{ name: Update, components: [Toggle] }] }
              - name: UninstallPopup
                active: false
                children: [{ name: Accept, components: [Toggle] }, { name: Decline, components: [Toggle] }]
              - { name: OfflinePopup, active: false }
              - { name: InstallingPopup, active: false }
        )");
    }

    Ref<SimulationsController> Controller() const { return app.Get<SimulationsController>("Controller"); }

    /// What can be seen, on which both views must agree.
    std::string Shown() const {
        EXPECT_EQ(ShownIn("PC"), ShownIn("VR"));
        return ShownIn("VR");
    }

    /// Ends with the headset view's own fields, to which a test may add.
    static constexpr const char* Scene = R"(
            - name: Controller
              components:
                - SimulationsController:
                    simulationViewPC: /PC
                    simulationViewVR: /VR
                    appInfoDataObject: asset:Catalogue
                    appStatusObject: asset:Statuses
                    simulationSelectedName: asset:Shown
                    currentHeadsetInfo: asset:HeadsetName
                    IsOnlineSession: asset:Online
            - { name: PC, template: View }
            - name: VR
              template: View)";
    /// Scene, with a library screen whose fields of its button maker end it, so that a test may add to them and then
    /// to the screen's components.
    static std::string LibraryScene() {
        return Scene + std::string(R"(
              components: [SimulationView: { libraryContextMenuFacade: /Screen }]
            - name: Screen
              components:
                - Canvas
                - AppsViewCreator:
                    appStatusObject: asset:Statuses
                    appButtonTemplate: template:Button
                    appButtonParent: //Grid
                    simulationView: /VR)");
    }
};

} // namespace Zelvo::Testing
