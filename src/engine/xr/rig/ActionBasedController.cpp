/*
 * Answers for the buttons and the scroll by asking the input actions at each call, and sends
 * haptic impulses to the device behind an action's control. It stores no input state, only the
 * list of actions that it enabled.
 */
#include "engine/xr/rig/ActionBasedController.h"

namespace Zelvo::Engine {

void ActionBasedController::Describe(Type<ActionBasedController>& type) {
    type.Field("selectAction", &ActionBasedController::selectAction)
        .Field("activateAction", &ActionBasedController::activateAction)
        .Field("uiPressAction", &ActionBasedController::uiPressAction)
        .Field("uiScrollAction", &ActionBasedController::uiScrollAction)
        .Field("hapticDeviceAction", &ActionBasedController::hapticDeviceAction)
        .Field("model", &ActionBasedController::model)
        .Field("enableInputActions", &ActionBasedController::_enableInputActions)
        .Operation("SetInputActionsEnabled", &ActionBasedController::SetInputActionsEnabled);
}

std::optional<bool> ActionBasedController::IsDown(ControllerButton button) const {
    // The order must match ControllerButton, whose value is the index.
    const std::array properties{&selectAction, &activateAction, &uiPressAction};
    const Ref<InputAction> action = properties.at(static_cast<std::size_t>(button))->Action();
    // Tested before IsListening, so a button without an action is none even when input is switched
    // off, and ButtonWatch sees no edge.
    if (!action) return std::nullopt;
    const bool wasTapped = action->Definition().type == ActionType::Button && action->WasPerformedThisFrame();
    return IsListening() && (wasTapped || action->IsPressed());
}

Vector2 ActionBasedController::UiScroll() const {
    return IsListening() ? uiScrollAction.Value().As<Vector2>() : Vector2();
}

void ActionBasedController::Vibrate(HapticImpulse impulse) const {
    const Ref<InputAction> action = hapticDeviceAction.Action();
    // The list may be empty, and front() on an empty list is undefined.
    if (action && !action->Controls().empty()) action->Controls().front()->Device().OnHapticImpulse.Invoke(impulse);
}

void ActionBasedController::OnEnable() {
    // Copied, because the public properties may be replaced while this is enabled, and OnDisable
    // must switch off the ones that were switched on here.
    _enabledActions = {selectAction, activateAction, uiPressAction, uiScrollAction, hapticDeviceAction};
    for (const ActionProperty& action : _enabledActions) action.SetOwnEnabled(true);
}

void ActionBasedController::OnDisable() {
    for (const ActionProperty& action : std::exchange(_enabledActions, {})) action.SetOwnEnabled(false);
}

} // namespace Zelvo::Engine
