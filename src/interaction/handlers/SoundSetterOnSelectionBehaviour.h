#pragma once

#include "engine/audio/AudioSource.h"
#include "interaction/handlers/XRInteractionEventHandlerBase.h"

namespace Zelvo::XRInteractionKit::Interaction::Interactors {

/// Plays a clip for each hover and select transition by an interactor that passes the filter. Any clip may be none.
class SoundSetterOnSelectionBehaviour : public XRInteractionEventHandlerBase {
public:
    static void Describe(Type<SoundSetterOnSelectionBehaviour>& type) {
        using Self = SoundSetterOnSelectionBehaviour;
        type.Base<XRInteractionEventHandlerBase>()
            .Field("audioSource", &Self::audioSource)
            .Field("selectEnterSound", &Self::selectEnterSound)
            .Field("selectExitSound", &Self::selectExitSound)
            .Field("hoverEnterSound", &Self::hoverEnterSound)
            .Field("hoverExitSound", &Self::hoverExitSound);
    }

private:
    void OnHoverEntered(const HoverEnterArgs& args) override { Play(args, hoverEnterSound); }
    void OnHoverExited(const HoverExitArgs& args) override { Play(args, hoverExitSound); }
    void OnSelectEntered(const SelectEnterArgs& args) override { Play(args, selectEnterSound); }
    void OnSelectExited(const SelectExitArgs& args) override { Play(args, selectExitSound); }

    void Play(const InteractionArgs& args, Ref<AudioClip> clip) const {
        if (audioSource && IsTargetInteractorValid(args.interactor)) audioSource->PlayOneShot(clip);
    }

    Ref<AudioSource> audioSource;
    Ref<AudioClip> selectEnterSound, selectExitSound, hoverEnterSound, hoverExitSound;
};

} // namespace Zelvo::XRInteractionKit::Interaction::Interactors
