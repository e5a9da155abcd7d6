#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/events/Closures.h"
#include "engine/ui/controls/Selectable.h"

namespace Zelvo::Utils::UI {

/// Raises an event for each click on its object.
class OnPointerClickBroadcaster : public Component, public IClickHandler {
public:
    static void Describe(Type<OnPointerClickBroadcaster>& type) {
        type.Field("onPointerClick", &OnPointerClickBroadcaster::onPointerClick);
    }

    void OnPointerClick(const PointerEvent&) override { onPointerClick.Invoke(); }

    SceneEvent<> onPointerClick;
};

/// Gives the buttons, toggles, sliders and input fields under some roots, active or not, a sound. Asking twice sounds
/// twice.
class ButtonClickSoundSetter : public Component {
public:
    static void Describe(Type<ButtonClickSoundSetter>& type);

    void SetSound();
    void SetSound(Ref<Transform> root);
    void PlaySoundAction() { source->PlayOneShot(clip); }

private:
    std::vector<Ref<Transform>> rootTransforms; ///< Its own when empty.
    Ref<AudioSource> source;
    Ref<AudioClip> clip;
    Closures _listeners;
};

} // namespace Zelvo::Utils::UI
