#pragma once

#include "engine/input/actions/ActionReference.h"

namespace Zelvo::Engine {

enum class ControllerButton { Select, Activate, UiPress };

/// Gives the interactors on and below its object their input. Its actions may be replaced or emptied at any time.
/// A TrackedPoseDriver beside it makes it move.
class ActionBasedController : public Component {
public:
    static void Describe(Type<ActionBasedController>& type);

    /// None while the button has no action. A press that began and ended within this frame counts.
    std::optional<bool> IsDown(ControllerButton button) const;
    Vector2 UiScroll() const;
    /// On the first device that the haptic action is bound to.
    void Vibrate(HapticImpulse impulse) const;

    /// Switched off, or with the component disabled, it reads every button as up.
    bool AreInputActionsEnabled() const { return _enableInputActions; }
    void SetInputActionsEnabled(bool enabled) { _enableInputActions = enabled; }

    ActionProperty selectAction, activateAction, uiPressAction, uiScrollAction, hapticDeviceAction;
    Ref<Transform> model; ///< What shows the controller or the hand; may be none.

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsListening() const { return _enableInputActions && IsActiveAndEnabled(); }

    bool _enableInputActions = true;
    std::vector<ActionProperty> _enabledActions;
};

} // namespace Zelvo::Engine
