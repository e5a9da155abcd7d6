#include "hub/library/OptionsPopup.h"

#include "engine/ui/layout/LayoutGroups.h"
#include "hub/library/AppButtons.h"
#include "hub/simulations/SimulationView.h"

namespace Zelvo::Hub {
namespace {

/// A layout group places its children without moving them, so there the cell counts too: from the top left, y up.
Vector2 PositionInGrid(Rectangle& button) {
    const Ref<Rectangle> grid = button.Parent();
    if (!grid || !grid->GetComponent<LayoutGroup>()) return button.AnchoredPosition();
    const Vector2 size = button.Size(); // also brings the layout up to date
    const Vector2 bottomLeft(button.Placed().corner.x, -button.Placed().End().y);
    return bottomLeft + button.Pivot() * size + button.AnchoredPosition();
}

Ref<Rectangle> RectangleOf(Ref<TransformVariable> variable) {
    return variable && variable->Value() ? variable->Value()->GetComponent<Rectangle>() : nullptr;
}

} // namespace

void OptionsPopupPlacer::Describe(Type<OptionsPopupPlacer>& type) {
    using Self = OptionsPopupPlacer;
    type.Field("parentRT", &Self::parentRT)
        .Field("scrollRect", &Self::scrollRect)
        .Field("containerXPos", &Self::containerXPos)
        .Field("containerYPos", &Self::containerYPos);
}

void OptionsPopupPlacer::PlaceBeside(Ref<Rectangle> libraryButton) const {
    const Vector2 beside = PositionInGrid(*libraryButton) + Vector2(containerXPos, containerYPos);
    parentRT->SetAnchoredPosition(beside + Vector2(0, scrollRect->Content()->AnchoredPosition().y));
}

void LibraryContextMenuFacade::Describe(Type<LibraryContextMenuFacade>& type) {
    using Self = LibraryContextMenuFacade;
    type.Base<OptionsPopupPlacer>()
        .Field("libraryContextMenu_lt", &Self::libraryContextMenu_lt)
        .Field("libraryContextMenu_lb", &Self::libraryContextMenu_lb)
        .Field("libraryContextMenu_rt", &Self::libraryContextMenu_rt)
        .Field("libraryContextMenu_rb", &Self::libraryContextMenu_rb)
        .Field("detailsToggle_lt", &Self::detailsToggle_lt)
        .Field("detailsToggle_lb", &Self::detailsToggle_lb)
        .Field("detailsToggle_rt", &Self::detailsToggle_rt)
        .Field("detailsToggle_rb", &Self::detailsToggle_rb)
        .Field("uninstallToggle_lt", &Self::uninstallToggle_lt)
        .Field("uninstallToggle_lb", &Self::uninstallToggle_lb)
        .Field("uninstallToggle_rt", &Self::uninstallToggle_rt)
        .Field("uninstallToggle_rb", &Self::uninstallToggle_rb)
        .Field("libraryContextBlockingBackground", &Self::libraryContextBlockingBackground)
        .Operation("ShowOptionsPopup", &Self::ShowOptionsPopup)
        .Operation("HideOptionsPopup", &Self::HideOptionsPopup);
}

void LibraryContextMenuFacade::Init(Ref<SimulationView> simulationView) {
    _simulationView = simulationView;
    for (const Ref<Toggle>& toggle : {detailsToggle_lt, detailsToggle_lb, detailsToggle_rt, detailsToggle_rb}) {
        SetClickListening(toggle, {_simulationView, &SimulationView::LibraryContextMenuDetailsToggleClicked}, true);
    }
    for (const Ref<Toggle>& toggle : {uninstallToggle_lt, uninstallToggle_lb, uninstallToggle_rt, uninstallToggle_rb}) {
        SetClickListening(toggle, {_simulationView, &SimulationView::LibraryContextMenuUninstallToggleClicked}, true);
    }
}

void LibraryContextMenuFacade::ShowOptionsPopup(Ref<AppLibraryButton> libraryButton) {
    libraryButtonRT = libraryButton->GetComponent<Rectangle>();
    PlaceBeside(libraryButtonRT);
    SetPopupShown(true);
}

void LibraryContextMenuFacade::SetPopupShown(bool isShown) {
    SetShown(libraryContextMenu_lb, isShown);
    SetShown(libraryContextBlockingBackground, isShown);
    SetShown(parentRT, isShown);
}

void OptionsPopupPositionSelector::Describe(Type<OptionsPopupPositionSelector>& type) {
    using Self = OptionsPopupPositionSelector;
    type.Base<OptionsPopupPlacer>()
        .Field("viewPortTransformVariable", &Self::viewPortTransformVariable)
        .Field("containerTransformVariable", &Self::containerTransformVariable)
        .Field("libraryButtonTransformVariable", &Self::libraryButtonTransformVariable)
        .Field("upLeftObject", &Self::upLeftObject)
        .Field("upRightObject", &Self::upRightObject)
        .Field("downLeftObject", &Self::downLeftObject)
        .Field("downRightObject", &Self::downRightObject);
}

void OptionsPopupPositionSelector::OnCreate() {
    viewPortRT = RectangleOf(viewPortTransformVariable);
    containerRT = RectangleOf(containerTransformVariable);
    if (viewPortRT) {
        viewportWidth = viewPortRT->Width();
        viewportHeight = viewPortRT->Height();
    }
    initialParentPosition = parentRT->GetTransform().Position();
}

void OptionsPopupPositionSelector::OnEnable() {
    libraryButtonRT = RectangleOf(libraryButtonTransformVariable);
    libraryButtonWidth = libraryButtonRT->Width();
    PlaceBeside(libraryButtonRT);
    for (const Ref<SceneObject>& variant : {upLeftObject, upRightObject, downRightObject}) SetShown(variant, false);
    SetShown(downLeftObject, true);
}

} // namespace Zelvo::Hub
