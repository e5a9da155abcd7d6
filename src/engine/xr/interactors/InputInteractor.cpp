/*
 * Turns changes of a controller's buttons into requests to the manager and calls on the held
 * objects. Act samples the select and activate buttons once each and hands the edges to
 * HandleSelect and HandleActivate. A grab asks for one target only, the first in the list that may
 * be taken, while a release lets go of the whole selection.
 */
#include "engine/xr/interactors/InputInteractor.h"

#include "engine/xr/interaction/InteractionManager.h"

namespace Zelvo::Engine {

void InputInteractor::Describe(Type<InputInteractor>& type) {
    type.Base<BaseInteractor>()
        .Field("controller", &InputInteractor::_controller)
        .Field("handedness", &InputInteractor::handedness)
        .Field("selectTrigger", &InputInteractor::selectTrigger)
        .Operation("SendHapticImpulse", &InputInteractor::SendHapticImpulse);
}

InputInteractor::Edge InputInteractor::ButtonWatch::Sample(std::optional<bool> isDown) {
    // Down needs a known up before it: false, true gives Down, while true, none, true gives no
    // edge at either step.
    const std::optional<bool> wasDown = std::exchange(_wasDown, isDown);
    if (!wasDown || !isDown || wasDown == isDown) return Edge::None;
    return *isDown ? Edge::Down : Edge::Up;
}

Ref<ActionBasedController> InputInteractor::Controller() const {
    // With no controller set, the search runs again on each call, so a change of parent takes
    // effect at once.
    return _controller ? _controller : GetComponentInParents<ActionBasedController>(Include::Inactive);
}

std::optional<bool> InputInteractor::Read(ControllerButton button) const {
    const Ref<ActionBasedController> controller = Controller();
    return controller ? controller->IsDown(button) : std::nullopt;
}

bool InputInteractor::IsSelectInputActive() const { return Read(ControllerButton::Select).value_or(false); }

bool InputInteractor::IsSelectActive() const {
    const bool isLatched = selectTrigger == SelectTrigger::Toggle && HasSelection();
    return AllowsSelect() && (isLatched || IsInManualInteraction() || IsSelectInputActive());
}

void InputInteractor::SendHapticImpulse(float amplitude, float duration) {
    constexpr std::size_t Kept = 64;
    if (_impulses.size() == Kept) _impulses.erase(_impulses.begin());
    _impulses.push_back({amplitude, duration});
    if (const Ref<ActionBasedController> controller = Controller()) controller->Vibrate({amplitude, duration});
}

void InputInteractor::OnEnable() {
    BaseInteractor::OnEnable();
    // A fresh watch starts from up, so a button that is already held reads as Down at the first
    // Act.
    _select = {};
}

void InputInteractor::Act() {
    // Sampled during a manual interaction too, or a press made meanwhile would show up as a new
    // edge once that ends.
    const Edge select = _select.Sample(Read(ControllerButton::Select));
    if (!IsInManualInteraction()) HandleSelect(select);
    // Cleared only after HandleSelect has read it. This also wipes a flag set by Grab, so that the
    // next press can release.
    _hasJustTaken = false;
    HandleActivate(_activate.Sample(Read(ControllerButton::Activate)));
}

void InputInteractor::HandleSelect(Edge edge) {
    // A press while something is held goes on to the test below, where it releases in Toggle mode
    // and does nothing in StateChange mode.
    if (edge == Edge::Down && !HasSelection()) return Grab();
    // One gesture may both select from a script and press the button, and that press must not toggle.
    const bool isToggle = selectTrigger == SelectTrigger::Toggle;
    if (isToggle ? edge == Edge::Down && !_hasJustTaken : edge == Edge::Up) Release();
}

void InputInteractor::Grab() {
    for (const Ref<BaseInteractable>& target : ValidTargets()) {
        if (MayTake(target)) return Manager()->SelectEnter(this, target);
    }
}

void InputInteractor::Release() {
    // Walks a copy, because SelectExit may take entries out of the selection during the loop.
    for (const Ref<BaseInteractable>& held : std::vector(Selected())) Manager()->SelectExit(this, held);
}

void InputInteractor::HandleActivate(Edge edge) {
    if (edge == Edge::Down) {
        _activated = Selected();
        for (const Ref<BaseInteractable>& held : _activated) {
            if (held) held->OnActivated({{this, held, JoinedManager()}});
        }
    } else if (edge == Edge::Up) {
        // Also one that has left the hand since, so that nothing stays switched on.
        for (const Ref<BaseInteractable>& active : std::exchange(_activated, {})) {
            if (active) active->OnDeactivated({{this, active, JoinedManager()}});
        }
    }
}

} // namespace Zelvo::Engine
