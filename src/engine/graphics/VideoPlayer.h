#pragma once

#include "engine/Engine.h"

namespace Zelvo::Engine {

class AudioSource;

/// A film, declared in YAML with its length. Its pictures are not decoded.
class VideoClip : public Asset {
public:
    static void Describe(Type<VideoClip>& type) { type.Field("length", &VideoClip::length); }

    float length = 0; ///< In seconds.
};

enum class VideoAudioOutput { None, AudioSource, Direct };

/// Keeps the place in a video clip, in unscaled time, and says where its sound goes.
class VideoPlayer : public Component {
public:
    struct AudioTrack {
        bool isEnabled = false;
        Ref<AudioSource> target;
    };

    static void Describe(Type<VideoPlayer>& type);

    Ref<VideoClip> Clip() const { return _clip; }
    /// Another clip stops the player.
    void SetClip(Ref<VideoClip> clip);

    /// Goes on from where it was paused. Does nothing without a clip.
    void Play() { _isPlaying = _clip && IsActiveAndEnabled(); }
    void Pause() { _isPlaying = false; }
    void Stop();
    bool IsPlaying() const { return _isPlaying; }
    float Time() const { return _time; }

    AudioTrack& Track(int index) { return _tracks[index]; }

    bool loop = false;
    VideoAudioOutput audioOutput = VideoAudioOutput::Direct;
    SceneEvent<> OnEndReached;

protected:
    void OnFrame() override;
    void OnDisable() override { Stop(); }

private:
    Ref<VideoClip> _clip;
    bool _isPlaying = false;
    float _time = 0;
    std::map<int, AudioTrack> _tracks;
};

} // namespace Zelvo::Engine
