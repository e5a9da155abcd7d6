/*
 * Clicks become vibration by two routes. A listener on the button's own event sends to the list of
 * hands kept by the base class, while the pointer handler sends only to the hand that is the
 * event's source. The setter searches the hierarchy below its roots and adds the pointer handler,
 * with its own amplitude and duration, to the controls it finds.
 */
#include "interaction/haptics/ClickVibration.h"

#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"

namespace Zelvo::XRInteractionKit::Interaction::Input {

void UIButtonVibrationTransmitter::OnCreate() {
    _button = GetComponent<Button>();
    GlobalVibrationBehaviour::OnCreate();
}

void UIButtonVibrationTransmitter::OnEnable() {
    // The base refreshes its list of hands here; without this call the list would stay as it was
    // at creation.
    GlobalVibrationBehaviour::OnEnable();
    if (HasButton()) _button->OnClick.Add(this, &UIButtonVibrationTransmitter::SendVibrationToAll);
}

void UIButtonVibrationTransmitter::OnDisable() {
    if (HasButton()) _button->OnClick.Remove(this, &UIButtonVibrationTransmitter::SendVibrationToAll);
}

bool UIButtonVibrationTransmitter::HasButton() const {
    if (!_button) Log::Warning("UIButtonVibrationTransmitter: No Button component found on this SceneObject.", this);
    return static_cast<bool>(_button);
}

void OnPointerClickVibrationBroadcaster::OnPointerClick(const PointerEvent& eventData) {
    const Ref<Selectable> control = GetComponent<Selectable>();
    // An object without a Selectable still vibrates; only a control that is present and not
    // interactable stops it.
    if (control && !control->IsInteractable()) return;
    if (const Ref<InputInteractor> hand = eventData.source.As<InputInteractor>()) SendVibrationToHand(hand);
}

void ButtonClickVibrationSetter::Describe(Type<ButtonClickVibrationSetter>& type) {
    using Self = ButtonClickVibrationSetter;
    type.Field("rootTransforms", &Self::rootTransforms)
        .Field("vibrationAmplitude", &Self::vibrationAmplitude)
        .Field("vibrationDuration", &Self::vibrationDuration)
        .Operation("SetVibration", Overload<>(&Self::SetVibration))
        .Operation("SetVibration", Overload<Ref<Transform>>(&Self::SetVibration))
        .Operation("AddVibrationBroadcasterOnSceneObject", &Self::AddVibrationBroadcasterOnSceneObject);
}

void ButtonClickVibrationSetter::SetVibration() {
    // The own transform is stored in the list, so later calls find the list filled and do not add
    // it again.
    if (rootTransforms.empty()) rootTransforms.emplace_back(GetTransform());
    for (const Ref<Transform>& root : rootTransforms) SetVibration(root);
}

template <class Control>
void ButtonClickVibrationSetter::EquipEach(const Transform& root) {
    for (const Ref<Control>& control : root.GetComponentsInChildren<Control>(Include::Inactive)) {
        AddVibrationBroadcasterOnSceneObject(control->Owner());
    }
}

void ButtonClickVibrationSetter::SetVibration(Ref<Transform> root) {
    EquipEach<Button>(*root);
    EquipEach<Toggle>(*root);
    EquipEach<InputField>(*root);
    EquipEach<Slider>(*root);
}

void ButtonClickVibrationSetter::AddVibrationBroadcasterOnSceneObject(Ref<SceneObject> object) {
    // A control reached twice, through overlapping roots or a repeated call, thus keeps a single
    // broadcaster and vibrates once per click.
    if (object->GetComponent<OnPointerClickVibrationBroadcaster>()) return;
    object->AddComponent<OnPointerClickVibrationBroadcaster>()->SetImpulse({vibrationAmplitude, vibrationDuration});
}

} // namespace Zelvo::XRInteractionKit::Interaction::Input
