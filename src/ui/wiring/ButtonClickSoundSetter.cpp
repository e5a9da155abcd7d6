/*
 * Walks the controls under each root and hooks the click sound to an event that suits their type.
 * Buttons call PlaySoundAction straight from OnClick. Input fields, on selection, and toggles and
 * sliders, through a broadcaster added to their object, share a closure that tests the control
 * first and is registered through _listeners.
 */
#include "ui/wiring/ButtonClickSoundSetter.h"

#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"

namespace Zelvo::Utils::UI {

void ButtonClickSoundSetter::Describe(Type<ButtonClickSoundSetter>& type) {
    type.Field("rootTransforms", &ButtonClickSoundSetter::rootTransforms)
        .Field("source", &ButtonClickSoundSetter::source)
        .Field("clip", &ButtonClickSoundSetter::clip)
        .Operation("SetSound", Overload<>(&ButtonClickSoundSetter::SetSound))
        .Operation("SetSound", Overload<Ref<Transform>>(&ButtonClickSoundSetter::SetSound))
        .Operation("PlaySoundAction", &ButtonClickSoundSetter::PlaySoundAction);
}

void ButtonClickSoundSetter::SetSound() {
    // The default is stored, so later calls use it too.
    if (rootTransforms.empty()) rootTransforms = {GetTransform()};
    for (const Ref<Transform>& root : rootTransforms) SetSound(root);
}

void ButtonClickSoundSetter::SetSound(Ref<Transform> root) {
    for (const Ref<Selectable>& control : root->GetComponentsInChildren<Selectable>(Include::Inactive)) {
        // The control is copied, because the loop's reference ends long before the event comes.
        // The open parameter list lets one closure serve events with different arguments.
        const auto play = [this, control](auto&&...) {
            // What cannot be worked, by its own flag, its component's or a group's above it, makes no sound.
            if (!control || control->CanInteract()) PlaySoundAction();
        };
        if (const auto button = control.As<Button>()) {
            button->OnClick.Add(this, &ButtonClickSoundSetter::PlaySoundAction);
        } else if (const auto field = control.As<InputField>()) {
            _listeners.Add(field->OnSelected, play);
        } else if (control.As<Toggle>() || control.As<Slider>()) {
            _listeners.Add(control->Owner().AddComponent<OnPointerClickBroadcaster>()->onPointerClick, play);
        }
    }
}

} // namespace Zelvo::Utils::UI
