/*
 * Select is withheld by putting an empty action in selectAction, and given back from the copy that
 * OnCreate saved. A change of the shared flag is stored in _canPlayerUseSelectButton. OnAfterFrame
 * combines that with what the hand holds and chooses the action again.
 */
#include "interaction/controllers/ZelvoActionBasedController.h"

namespace Zelvo::XRInteractionKit::Interaction::Input {

void ZelvoActionBasedController::Describe(Type<ZelvoActionBasedController>& type) {
    using Self = ZelvoActionBasedController;
    type.Base<ActionBasedController>()
        .Field("_isSelectButtonActive", &Self::_isSelectButtonActive)
        .Field("_canPlayerUseSelectButton", &Self::_canPlayerUseSelectButton)
        .Property("CanPlayerUseSelectButton", &Self::CanPlayerUseSelectButton, &Self::SetCanPlayerUseSelectButton)
        .Operation("SelectButtonActive", &Self::SelectButtonActive)
        .Operation("ActivateButtonActive", &Self::ActivateButtonActive)
        .Operation("ManageSelectButtonState", &Self::ManageSelectButtonState);
}

void ZelvoActionBasedController::SelectButtonActive(bool isActive) {
    Log::Info("Select active: " + ToText(isActive));
    selectAction = isActive ? _selectAction : ActionProperty();
}

void ZelvoActionBasedController::ManageSelectButtonState() {
    // Stored, not just applied, because OnAfterFrame reads this field and would otherwise undo the
    // change at its next run.
    _canPlayerUseSelectButton = _isSelectButtonActive->Value();
    SelectButtonActive(_canPlayerUseSelectButton);
}

void ZelvoActionBasedController::OnCreate() {
    _myHand = GetComponent<DirectInteractor>();
    // Saved while the configured actions are still in place; later switches restore from these
    // copies.
    _selectAction = selectAction;
    _activateAction = activateAction;
    _isSelectButtonActive->OnValueChanged.Add(this, &ZelvoActionBasedController::ManageSelectButtonState);
    ActionBasedController::OnCreate();
}

/// The base enables the actions that it finds in place, so it has to find the real ones even while they are withheld.
void ZelvoActionBasedController::OnEnable() {
    const ActionProperty select = std::exchange(selectAction, _selectAction);
    const ActionProperty activate = std::exchange(activateAction, _activateAction);
    ActionBasedController::OnEnable();
    selectAction = select;
    activateAction = activate;
}

void ZelvoActionBasedController::OnAfterFrame() {
    // With the flag false and something in the hand, all three terms are false and select is
    // emptied. An empty hand, or no direct interactor at all, makes it available.
    SelectButtonActive(_canPlayerUseSelectButton || !_myHand || !_myHand->HasSelection());
}

} // namespace Zelvo::XRInteractionKit::Interaction::Input
