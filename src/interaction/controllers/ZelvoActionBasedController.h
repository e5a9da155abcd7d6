#pragma once

#include "engine/xr/interactors/InputInteractor.h"
#include "state/variables/BoolVariable.h"

namespace Zelvo::XRInteractionKit::Interaction::Input {

/// A controller whose select button does nothing while the direct interactor on its object holds something, unless a
/// shared flag has allowed it. Only the flag's changes count, not the value that it begins with.
class ZelvoActionBasedController : public ActionBasedController {
public:
    static void Describe(Type<ZelvoActionBasedController>& type);

    bool CanPlayerUseSelectButton() const { return _canPlayerUseSelectButton; }
    void SetCanPlayerUseSelectButton(bool can) { _canPlayerUseSelectButton = can; }

    /// Lasts until the end of the frame, when it is decided anew.
    void SelectButtonActive(bool isActive);
    void ActivateButtonActive(bool isActive) { activateAction = isActive ? _activateAction : ActionProperty(); }
    void ManageSelectButtonState();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnAfterFrame() override;

private:
    Ref<BoolVariable> _isSelectButtonActive;
    bool _canPlayerUseSelectButton = false;
    ActionProperty _selectAction, _activateAction; ///< The real ones.
    Ref<DirectInteractor> _myHand;
};

} // namespace Zelvo::XRInteractionKit::Interaction::Input
