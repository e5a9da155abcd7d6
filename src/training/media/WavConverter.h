#pragma once

#include "engine/audio/AudioClip.h"

namespace Zelvo::Utils {

/// Writes clips as 16-bit PCM WAV files.
struct WavConverter {
    /// `filename` is a path within the persistent data folder; ".wav" is added unless it ends so. Gives true, or
    /// throws: FileError, or std::invalid_argument for a path that would leave the folder. A failure leaves an old file
    /// whole.
    static bool Save(std::string filename, Ref<AudioClip> clip);
};

} // namespace Zelvo::Utils
