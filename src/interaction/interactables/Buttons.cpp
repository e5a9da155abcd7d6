/*
 * Holds two interactables that react to a hand without being held. The first cancels its own
 * selection from within the enter event. The second follows a hovering hand: the hover events
 * choose the hand and note its height, and each ProcessInteractable call then moves the button by
 * the hand's change in height since the call before.
 */
#include "interaction/interactables/Buttons.h"

#include "engine/xr/interaction/InteractionManager.h"

namespace Zelvo::XRInteractionKit::Interaction::Interactables {

void ActivateOnlyInteractable::OnSelectEntered(const SelectEnterArgs& args) {
    SimpleInteractable::OnSelectEntered(args);
    Manager()->SelectCancel(args.interactor, this);
}

void HandButtonInteractable::Describe(Type<HandButtonInteractable>& type) {
    type.Base<BaseInteractable>().Field("_onPress", &HandButtonInteractable::OnPress);
}

void HandButtonInteractable::OnCreate() {
    BaseInteractable::OnCreate();
    HoverEntered.Add(this, &HandButtonInteractable::StartPress);
    HoverExited.Add(this, &HandButtonInteractable::EndPress);
}

void HandButtonInteractable::OnStart() {
    BaseInteractable::OnStart();
    _yMin = _yMax = GetTransform().LocalPosition().y;
    // The resting place is the top of the travel. Without a collider both ends are the same and
    // the button does not move.
    if (const Ref<Collider> collider = GetComponent<Collider>()) _yMin -= collider->WorldBounds().size.y / 2;
}

void HandButtonInteractable::ProcessInteractable(UpdatePhase) {
    constexpr float PressedWithin = 0.01f;
    if (!_hoverInteractor) return;
    const float handHeight = HandHeight();
    // Positive when the hand goes down: from 1.00 to 0.97 the push is 0.03, and the button sinks
    // by as much. The exchange uses up the movement, so another call with the hand unmoved adds
    // nothing.
    const float push = std::exchange(_previousHandHeight, handHeight) - handHeight;
    const float height = Clamp(GetTransform().LocalPosition().y - push, _yMin, _yMax);
    SetHeight(height);

    const bool isPressed = height <= _yMin + PressedWithin;
    // The state is stored on each call, but the event needs a change from up to down, so resting
    // at the bottom does not repeat it.
    if (!std::exchange(_previousPress, isPressed) && isPressed) OnPress.Invoke();
}

void HandButtonInteractable::StartPress(const HoverEnterArgs& args) {
    _hoverInteractor = args.interactor;
    // Starts from where the hand is now; an older height would make the button jump on the first
    // call.
    _previousHandHeight = HandHeight();
}

void HandButtonInteractable::EndPress() {
    _hoverInteractor = nullptr;
    _previousPress = false;
    SetHeight(_yMax);
}

float HandButtonInteractable::HandHeight() const {
    // A button that is its own root must not measure from itself, as its own travel would then count as the hand's.
    const Vector3 hand = _hoverInteractor->GetTransform().Position();
    return GetTransform().Parent() ? GetTransform().Root().InverseTransformPoint(hand).y : hand.y;
}

void HandButtonInteractable::SetHeight(float height) {
    const Vector3 place = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition({place.x, height, place.z});
}

} // namespace Zelvo::XRInteractionKit::Interaction::Interactables
