#pragma once

#include "engine/Engine.h"

#include <span>

namespace Zelvo::Engine {

/// A sound, decoded whole. A sound file in the content loads as one.
class AudioClip : public Asset {
public:
    /// `samples` run from -1 to 1, with the channels interleaved. Throws unless `channels` and `rate` are positive.
    AudioClip(std::vector<float> samples, int channels, int rate);

    /// Decodes the bytes of a sound file; none when they are not one. The clip lasts until it is destroyed.
    static Ref<AudioClip> FromBytes(std::string_view bytes, std::string name = {});
    /// Throws when the file cannot be read or decoded.
    static Ref<Asset> Import(const std::string& path);

    std::span<const float> Samples() const { return _samples; }
    int Channels() const { return _channels; }
    /// Frames in a second, where a frame is one sample of each channel.
    int Rate() const { return _rate; }
    std::size_t FrameCount() const { return _samples.size() / static_cast<std::size_t>(_channels); }
    /// In seconds.
    float Length() const { return static_cast<float>(static_cast<double>(FrameCount()) / _rate); }

    /// Left and right at a time, between two frames if need be. Silence outside the clip, unless it loops.
    Vector2 StereoAt(double seconds, bool loops) const;

private:
    std::vector<float> _samples;
    int _channels, _rate;
};

} // namespace Zelvo::Engine
