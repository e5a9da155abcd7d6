/*
 * Cuts a clip's samples into chunks, converts each to bytes and passes it to a callback. The
 * routine never waits between chunks, and ends with exactly one of the success and failure
 * reports, if that callback is set.
 */
#include "training/media/StreamAudio.h"

#include "state/logging/DebugManager.h"

namespace Zelvo::Utils {

Routine StreamAudio::AudioClipToPCM(Ref<AudioClip> audioClip, int bufferSize,
                                    ProcessBinarySuccessCallback proccessChunkCallback,
                                    std::function<void()> successCallback, std::function<void()> failCallback) {
    // A size of 0 has to be refused: it would take nothing off `left`, and the loop would not end.
    if (!audioClip || bufferSize < 1) {
        DebugManager::LogError(audioClip ? "The buffer size for file streaming must be at least 1."
                                         : "No AudioClip assigned for file streaming.");
        if (failCallback) failCallback();
        co_return;
    }
    for (std::span<const float> left = audioClip->Samples(); !left.empty();) {
        // 10 samples with a `bufferSize` of 4 go out as 4, 4 and 2, which makes 8, 8 and 4 bytes.
        const std::size_t count = std::min(left.size(), static_cast<std::size_t>(bufferSize));
        if (proccessChunkCallback) proccessChunkCallback(ConvertFloatsToPCM(left.first(count)));
        left = left.subspan(count);
    }
    if (successCallback) successCallback();
}

std::string StreamAudio::ConvertFloatsToPCM(std::span<const float> samples) {
    std::string bytes;
    bytes.reserve(2 * samples.size());
    for (const float sample : samples) {
        // The factor 32767 keeps both ends within 16 bits. 0.5 gives 16383.5, cut to 16383 or
        // 0x3FFF, and is stored as FF 3F.
        const int value = TruncateToInt(Clamp(sample, -1.0f, 1.0f) * 32767);
        bytes += static_cast<char>(value);
        bytes += static_cast<char>(value >> 8);
    }
    return bytes;
}

} // namespace Zelvo::Utils
