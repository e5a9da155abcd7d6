#pragma once

#include "engine/audio/AudioClip.h"
#include "services/http/HttpCallbacks.h"

namespace Zelvo::Utils {

/// Turns sound into 16-bit little-endian PCM.
struct StreamAudio {
    /// Hands the clip over in chunks of `bufferSize` samples, all in the routine's first step, and then reports
    /// success. Without a clip, or with a size below 1, it reports failure. Any callback may be empty.
    static Routine AudioClipToPCM(Ref<AudioClip> audioClip, int bufferSize,
                                  ProcessBinarySuccessCallback proccessChunkCallback,
                                  std::function<void()> successCallback, std::function<void()> failCallback);

    /// Samples are clamped to -1..1.
    static std::string ConvertFloatsToPCM(std::span<const float> samples);
};

} // namespace Zelvo::Utils
