/*
 * Writes three YAML texts into the bench's folder, for the assets, the button template and the
 * scene, and then has the application read them. They refer to one another by name: the scene asks
 * for template:Button and for assets such as asset:Statuses, and the benches look up Catalogue,
 * Visible and Library/Grid, so a name changed in one place has to change in the others.
 */
#include "Library.h"

#include "hub/RegisterTypes.h"

namespace Zelvo::Bench {
namespace {

constexpr const char* LibraryAssets = R"(
pico: GadgetTag
CurrentHeadset: { AssetObjectVariable: { _value: asset:pico } }
Catalogue: { AppInfoDataObject: { currentHeadset: asset:CurrentHeadset } }
Statuses: { AppStatusObject: { appInfoDataObject: asset:Catalogue, currentHeadset: asset:CurrentHeadset } }
Sprites: { SpritesDataObject: { appStatusObject: asset:Statuses } }
Visible: AppInfoDataVisibleFilter
Installed: { AppInstalledFilter: { appStatusObject: asset:Statuses } }
All: AppTrueFilter
Dictionary: StringDictionary
)";

constexpr const char* LibraryButton = R"(
components:
  - Image
  - Toggle: { OnValueChanged: [{ call: AppLibraryButton.HandleButtonClick }] }
  - RuntimeTranslatableText: { translationDictionary: asset:Dictionary, textComponent: Title }
  - AppButtonSpriteLoader: { imageComp: ., spriteDataObject: asset:Sprites }
  - AppLibraryButton: { _appTitleText: ., _installOverlayIcon: Mark, contextMenuToggle: More, appStatusObject: asset:Statuses }
children:
  - { name: Title, components: [Text] }
  - { name: Mark, components: [Image] }
  - { name: More, components: [Toggle] }
)";

// The filters are joined with OR and All accepts any application, so Installed cannot hide one.
// With AND, the grid would lack the applications that are not installed, and the benches count its
// buttons.
constexpr const char* LibraryScene = R"(
- name: Library
  components:
    - Canvas
    - ScrollView
    - SimulationView
    - AppStatusCreator:
        { appStatusObject: asset:Statuses, appInfoDataObject: asset:Catalogue, currentHeadset: asset:CurrentHeadset }
    - AppsViewCreator:
        appStatusObject: asset:Statuses
        appButtonTemplate: template:Button
        appButtonParent: Grid
        simulationView: .
        OnAppButtonsLoaded: [{ call: AppPlatformVisibilityController.Init }, { call: AppPlatformVisibilityController.Refresh }]
    - AppPlatformVisibilityController:
        { visibilityFilters: [asset:Installed, asset:All], filterOperation: OR, subscribeToAppChanges: true }
  children: [{ name: Grid, components: [GridLayout] }]
)";

} // namespace

void WriteLibrary(BenchApp& app) {
    // The types come first, so that their names are known by the time the rescan meets them in the
    // files.
    Hub::RegisterTypes(App().Types());
    app.folder.Write("content/assets/library.yaml", LibraryAssets);
    app.folder.Write("content/templates/Button.yaml", LibraryButton);
    app.folder.Write("content/scenes/Library.yaml", LibraryScene);
    App().Assets().Rescan();
}

} // namespace Zelvo::Bench
