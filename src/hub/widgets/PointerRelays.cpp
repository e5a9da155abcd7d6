/*
 * Implements components that listen to controls or the pointer and raise scene events in turn. The
 * button and toggle relays are driven by callbacks, the long press and ray detectors by a look at
 * their state in each frame. Where a state could raise its event again and again, a stored flag
 * limits it to the moment of change.
 */
#include "hub/widgets/PointerRelays.h"

#include "hub/widgets/Controls.h"

namespace Zelvo::Hub {

void ButtonSubscriber::Describe(Type<ButtonSubscriber>& type) {
    using Self = ButtonSubscriber;
    type.Field("button", &Self::button)
        .Field("OnButtonClick", &Self::OnButtonClick)
        .Operation("FindToggleInChildren", &Self::FindToggleInChildren);
}

void ButtonSubscriber::OnDisable() {
    if (button) button->OnClick.Remove(this, &ButtonSubscriber::HandleClick);
}

void ToggleSubscriber::Describe(Type<ToggleSubscriber>& type) {
    using Self = ToggleSubscriber;
    type.Field("toggle", &Self::toggle)
        .Field("OnToggleClick", &Self::OnToggleClick)
        .Field("OnToggleOn", &Self::OnToggleOn)
        .Field("OnToggleOff", &Self::OnToggleOff)
        .Operation("FindToggleInChildren", &Self::FindToggleInChildren);
}

void ToggleSubscriber::Listen(bool listens) {
    // The missing toggle is only reported, on enabling and disabling alike; the call below then
    // passes over it.
    if (!toggle) Log::Error("ToggleSubscriber: toggle reference not found in " + Name());
    SetClickListening(toggle, {this, &ToggleSubscriber::HandleValueChanged}, listens);
}

void ToggleSubscriber::HandleValueChanged(bool isOn) const {
    OnToggleClick.Invoke();
    (isOn ? OnToggleOn : OnToggleOff).Invoke();
}

void LongPressDetector::Describe(Type<LongPressDetector>& type) {
    type.Field("longPressDuration", &LongPressDetector::longPressDuration)
        .Field("longPressDetectedEvent", &LongPressDetector::longPressDetectedEvent);
}

void LongPressDetector::OnPointerDown(const PointerEvent&) {
    isPointerDown = true;
    pointerDownTime = App().GetClock().Time();
}

void LongPressDetector::OnFrame() {
    // The comparison is strict. With a duration of 1 and a press at 10.0, a frame at exactly 11.0
    // still waits and the next one fires.
    if (!isPointerDown || App().GetClock().Time() - pointerDownTime <= longPressDuration) return;
    // Cleared before the event, so the next frame does not raise it again while the pointer stays
    // down.
    isPointerDown = false;
    longPressDetectedEvent.Invoke();
}

void PointerUiHitDetector::Describe(Type<PointerUiHitDetector>& type) {
    type.Field("onHitValidEvent", &PointerUiHitDetector::onHitValidEvent)
        .Field("onHitInvalidEvent", &PointerUiHitDetector::onHitInvalidEvent);
}

void PointerUiHitDetector::OnFrame() {
    raycastResult = rayInteractor->UiHit();
    const bool isHit = raycastResult.has_value();
    // The last state starts out empty, which differs from both true and false, so the first frame
    // raises an event. Later frames raise one only when the result flips.
    if (std::exchange(lastHitState, isHit) != isHit) (isHit ? onHitValidEvent : onHitInvalidEvent).Invoke();
}

void PointerUISelectableDetector::Describe(Type<PointerUISelectableDetector>& type) {
    type.Field("OnSelectableDetected", &PointerUISelectableDetector::OnSelectableDetected)
        .Operation("OnUIHoverEntered", &PointerUISelectableDetector::OnUIHoverEntered);
}

void PointerUISelectableDetector::OnUIHoverEntered(UiHoverArgs args) const {
    // The search goes up through the parents, so hovering a label inside a button also counts.
    if (args.uiObject && args.uiObject->GetComponentInParents<Selectable>()) OnSelectableDetected.Invoke();
}

} // namespace Zelvo::Hub
