/*
 * Keeps a stereo float queue on the sound device filled to a fixed depth. The constructor hooks
 * Feed to the draw phase only once a device is open, so Feed can use the device without testing
 * for it.
 */
#include "window/Speaker.h"

#include "engine/audio/AudioListener.h"

#include <SDL.h>

namespace Zelvo::Windowing {
namespace {

constexpr int Rate = 48'000, Channels = 2;
/// 80 ms: long enough to outlast a slow frame, and short enough for a click to sound prompt.
constexpr std::size_t QueuedFrames = Rate * 80 / 1000;

} // namespace

Speaker::Speaker() : _isAudioRunning(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    if (!_isAudioRunning || SDL_GetNumAudioDevices(0) == 0) return;
    SDL_AudioSpec format{};
    format.freq = Rate;
    format.format = AUDIO_F32SYS;
    format.channels = Channels;
    format.samples = 512;
    _device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (!HasDevice()) return;
    // SDL opens a device paused, so without this call the queue would fill and never play.
    SDL_PauseAudioDevice(_device, 0);
    App().On(Phase::Draw).Add(this, &Speaker::Feed);
}

Speaker::~Speaker() {
    if (HasDevice()) SDL_CloseAudioDevice(_device);
    if (_isAudioRunning) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::Feed() {
    // One stereo frame takes 8 bytes. With 2,840 frames queued of the 3,840 wanted, 1,000 frames
    // are mixed, which is 2,000 floats.
    const std::size_t queued = SDL_GetQueuedAudioSize(_device) / (Channels * sizeof(float));
    if (queued >= QueuedFrames) return;
    _stereo.resize((QueuedFrames - queued) * Channels);
    AudioListener::Mix(_stereo, Rate);
    SDL_QueueAudio(_device, _stereo.data(), static_cast<Uint32>(_stereo.size() * sizeof(float)));
}

} // namespace Zelvo::Windowing
