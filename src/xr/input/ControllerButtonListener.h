#pragma once

#include "engine/input/actions/ActionReference.h"

namespace Zelvo::XRInteractionSystem::Input {

/// Turns the performing and the cancelling of one action into scene events. It does not enable the action.
class ControllerButtonListener : public Component {
public:
    static void Describe(Type<ControllerButtonListener>& type);

    /// Its own, unless it is to use a reference and has one.
    Ref<InputAction> CurrentAction() {
        return useReference && _actionReference.action ? _actionReference.action : Ref(&_inputAction);
    }

    SceneEvent<> _onActionPerformed, _onActionCancelled;

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleOnActionPerformed() { _onActionPerformed.Invoke(); }
    void HandleOnActionCancelled() { _onActionCancelled.Invoke(); }

    ActionReference _actionReference;
    InputAction _inputAction;
    bool useReference = true;
};

} // namespace Zelvo::XRInteractionSystem::Input
