#pragma once

#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Toggle.h"
#include "hub/Namespaces.h"
#include "state/spatial/TransformVariable.h"

namespace Zelvo::Hub {

class AppLibraryButton;
class SimulationView;

/// Puts a popup beside a button of the library's scrolled grid.
class OptionsPopupPlacer : public Component {
public:
    static void Describe(Type<OptionsPopupPlacer>& type);

protected:
    void PlaceBeside(Ref<Rectangle> libraryButton) const;

    /// The popup's container. Anchor it at the top left corner of the scroll view, outside its content.
    Ref<Rectangle> parentRT;

private:
    Ref<ScrollView> scrollRect;
    float containerXPos = 0, containerYPos = 0; ///< From the button's pivot, y up.
};

/// The options popup that a SimulationView shows for a library button. Of its four variants only the bottom left one is
/// ever shown, so the others and their toggles may be left out. To close it, wire the view's HideContextMenuPopup.
class LibraryContextMenuFacade : public OptionsPopupPlacer {
public:
    static void Describe(Type<LibraryContextMenuFacade>& type);

    void Init(Ref<SimulationView> simulationView);
    void ShowOptionsPopup(Ref<AppLibraryButton> libraryButton);
    void HideOptionsPopup() { SetPopupShown(false); }

private:
    void SetPopupShown(bool isShown);

    Ref<SceneObject> libraryContextMenu_lt, libraryContextMenu_lb, libraryContextMenu_rt, libraryContextMenu_rb;
    Ref<Toggle> detailsToggle_lt, detailsToggle_lb, detailsToggle_rt, detailsToggle_rb;
    /// These uninstall at once, without asking.
    Ref<Toggle> uninstallToggle_lt, uninstallToggle_lb, uninstallToggle_rt, uninstallToggle_rb;
    Ref<SceneObject> libraryContextBlockingBackground; ///< Shown with the popup, to keep clicks from the grid.

    Ref<SimulationView> _simulationView;
    Ref<Rectangle> libraryButtonRT;
};

/// Places a LibraryContextMenu's popup each time that it is enabled, always in its down left variant.
class OptionsPopupPositionSelector : public OptionsPopupPlacer {
public:
    static void Describe(Type<OptionsPopupPositionSelector>& type);

    // What a choice between the variants would go by.
    float viewportWidth = 0, viewportHeight = 0, libraryButtonWidth = 0;
    Vector3 initialParentPosition;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Ref<TransformVariable> viewPortTransformVariable, containerTransformVariable; ///< Only measured.
    Ref<TransformVariable> libraryButtonTransformVariable;                        ///< Holds the button to stand beside.
    Ref<SceneObject> upLeftObject, upRightObject, downLeftObject, downRightObject;

    Ref<Rectangle> viewPortRT, containerRT, libraryButtonRT;
};

} // namespace Zelvo::Hub
