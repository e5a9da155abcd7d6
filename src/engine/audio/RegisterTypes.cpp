/*
 * Registers the mixer group and source types, and one clip importer for four sound file
 * extensions.
 */
#include "engine/audio/RegisterTypes.h"

#include "engine/audio/AudioSource.h"

namespace Zelvo::Engine {

void RegisterAudioTypes(TypeRegistry& types) {
    types.Add<AudioMixerGroup, AudioSource>();
    for (const char* extension : {".wav", ".ogg", ".flac", ".mp3"}) types.AddImporter(extension, &AudioClip::Import);
}

} // namespace Zelvo::Engine
