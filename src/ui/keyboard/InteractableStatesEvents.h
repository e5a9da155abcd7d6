#pragma once

#include "engine/xr/interactables/GrabInteractable.h"

namespace Zelvo::Keyboard {

/// Tells whether a grabbable object, such as a movable keyboard, is left alone, hovered or held.
class InteractableStatesEvents : public Component {
public:
    enum class State { Normal, Hovered, Selected };

    static void Describe(Type<InteractableStatesEvents>& type);

    void InvokeEventForState(State state);

    SceneEvent<> onNormal, onHovered, onSelected;

protected:
    void OnCreate() override;

private:
    void Enter(State state) { InvokeEventForState(currentState = state); }
    void HandleHoverEntered();
    void HandleHoverExited();
    void HandleSelectEntered() { Enter(State::Selected); }
    void HandleSelectExited() { Enter(grabInteractable->IsHovered() ? State::Hovered : State::Normal); }

    Ref<GrabInteractable> grabInteractable; ///< Its own when none.
    State currentState = State::Normal;
};

} // namespace Zelvo::Keyboard
