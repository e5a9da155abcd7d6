#include "engine/audio/AudioClip.h"

#include "base/files/Path.h"

#include <sndfile.h>

namespace Zelvo::Engine {

AudioClip::AudioClip(std::vector<float> samples, int channels, int rate)
    : _samples(std::move(samples)), _channels(channels), _rate(rate) {
    if (channels < 1 || rate < 1) throw std::invalid_argument("A clip needs a channel and a sample rate.");
}

Ref<AudioClip> AudioClip::FromFile(const std::string& path) {
    SF_INFO format{};
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open(path.c_str(), SFM_READ, &format), &sf_close);
    if (!file) throw std::runtime_error(fmt::format("Cannot decode the sound: {}", sf_strerror(nullptr)));

    // Block by block, since the length that a damaged header states can be anything.
    constexpr sf_count_t BlockFrames = 4096;
    std::vector<float> samples, block(static_cast<std::size_t>(BlockFrames * format.channels));
    for (sf_count_t frames; (frames = sf_readf_float(file.get(), block.data(), BlockFrames)) > 0;) {
        samples.insert(samples.end(), block.begin(), block.begin() + frames * format.channels);
    }
    return CreateAsset<AudioClip>(Path::Stem(path), std::move(samples), format.channels, format.samplerate);
}

Vector2 AudioClip::StereoAt(double seconds, bool loops) const {
    const std::size_t count = FrameCount();
    if (count == 0 || seconds < 0) return {0, 0};
    const auto frameAt = [&](std::size_t frame) -> Vector2 {
        if (frame >= count && !loops) return {0, 0};
        const float* first = &_samples[frame % count * static_cast<std::size_t>(_channels)];
        return {first[0], first[_channels > 1 ? 1 : 0]};
    };
    const double position = seconds * _rate;
    const auto frame = static_cast<std::size_t>(position);
    return Lerp(frameAt(frame), frameAt(frame + 1), static_cast<float>(position - std::floor(position)));
}

} // namespace Zelvo::Engine
