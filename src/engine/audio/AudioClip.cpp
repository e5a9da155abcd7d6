/*
 * Decodes a sound file held in memory into interleaved samples and reads them back by time. Import
 * passes a file's bytes to FromBytes, where libsndfile reads them through MemoryFile's callbacks.
 * StereoAt then turns seconds into a left and right value, whatever the clip's rate and number of
 * channels.
 */
#include "engine/audio/AudioClip.h"

#include "base/files/Files.h"

#include <sndfile.h>

namespace Zelvo::Engine {
namespace {

/// Bytes that the decoder reads as it would a file.
struct MemoryFile {
    static MemoryFile& Of(void* self) { return *static_cast<MemoryFile*>(self); }
    static sf_count_t Size(void* self) { return std::ssize(Of(self).bytes); }
    static sf_count_t Tell(void* self) { return Of(self).position; }

    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Size(self);
        // Keeps the position within 0..Size, which Read relies on. With 100 bytes, a seek of 20 on
        // from 90 ends at 100.
        return Of(self).position = from + Clamp(offset, -from, Size(self) - from);
    }

    static sf_count_t Read(void* buffer, sf_count_t wanted, void* self) {
        const sf_count_t count = Clamp<sf_count_t>(wanted, 0, Size(self) - Tell(self));
        std::copy_n(Of(self).bytes.begin() + Tell(self), count, static_cast<char*>(buffer));
        Of(self).position += count;
        return count;
    }

    std::string_view bytes;
    sf_count_t position = 0;
};

} // namespace

AudioClip::AudioClip(std::vector<float> samples, int channels, int rate)
    : _samples(std::move(samples)), _channels(channels), _rate(rate) {
    // FrameCount divides by the channels and Length by the rate, so neither may be 0.
    if (channels < 1 || rate < 1) throw std::invalid_argument("A clip needs a channel and a sample rate.");
}

Ref<AudioClip> AudioClip::FromBytes(std::string_view bytes, std::string name) {
    // Declared before the file, so that it still exists when the file is closed.
    MemoryFile memory{bytes};
    SF_VIRTUAL_IO access{&MemoryFile::Size, &MemoryFile::Seek, &MemoryFile::Read, nullptr, &MemoryFile::Tell};
    SF_INFO format{};
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open_virtual(&access, SFM_READ, &format, &memory),
                                                           &sf_close);
    if (!file) return {};

    // Block by block, since the length that a damaged header states can be anything.
    constexpr sf_count_t BlockFrames = 4096;
    std::vector<float> samples, block(static_cast<std::size_t>(BlockFrames * format.channels));
    for (sf_count_t frames; (frames = sf_readf_float(file.get(), block.data(), BlockFrames)) > 0;) {
        // A block may be filled in part. A stereo sound of 5000 frames gives 4096, then 904, of
        // which 1808 samples are taken.
        samples.insert(samples.end(), block.begin(), block.begin() + frames * format.channels);
    }
    return CreateAsset<AudioClip>(std::move(name), std::move(samples), format.channels, format.samplerate);
}

Ref<Asset> AudioClip::Import(const std::string& path) {
    const Ref<AudioClip> clip = FromBytes(Files::ReadBytes(path));
    if (!clip) throw std::runtime_error("not a sound that can be decoded");
    return clip;
}

Vector2 AudioClip::StereoAt(double seconds, bool loops) const {
    const std::size_t count = FrameCount();
    if (count == 0 || seconds < 0) return {0, 0};
    const auto frameAt = [&](std::size_t frame) -> Vector2 {
        // Past the end, a sound that does not loop blends into silence, and one that loops into
        // its first frame.
        if (frame >= count && !loops) return {0, 0};
        const float* first = &_samples[frame % count * static_cast<std::size_t>(_channels)];
        // Mono goes to both sides; of more than two channels, the first two are heard.
        return {first[0], first[_channels > 1 ? 1 : 0]};
    };
    // At rate 4, 0.625 seconds is position 2.5, halfway between frames 2 and 3.
    const double position = seconds * _rate;
    const auto frame = static_cast<std::size_t>(position);
    return Lerp(frameAt(frame), frameAt(frame + 1), static_cast<float>(position - std::floor(position)));
}

} // namespace Zelvo::Engine
