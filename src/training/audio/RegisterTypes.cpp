/*
 * Registers the sound components with the registry that the caller passes in; a new component of
 * this kind belongs in one of the two lists.
 */
#include "training/RegisterTypes.h"

#include "training/audio/AudioFarm.h"
#include "training/audio/MovingSoundController.h"
#include "training/audio/SoundHelpers.h"
#include "training/audio/VolumeControls.h"

namespace Zelvo::Training {

void RegisterSoundTypes(TypeRegistry& types) {
    using namespace Utils;
    using namespace Utils::Audio;

    types.Add<AudioFarm, VolumeController, VolumeDisplay>();
    types.Add<InitialVolumeController, SfxSwitch, AudioSetterForVideo, MovingSoundController>();
}

} // namespace Zelvo::Training
