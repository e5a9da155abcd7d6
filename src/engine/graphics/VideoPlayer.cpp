/*
 * Moves a clip's time on by one frame while playing, and reports when its end is reached.
 */
#include "engine/graphics/VideoPlayer.h"

namespace Zelvo::Engine {

void VideoPlayer::Describe(Type<VideoPlayer>& type) {
    type.Field("clip", &VideoPlayer::_clip)
        .Field("loop", &VideoPlayer::loop)
        .Field("audioOutput", &VideoPlayer::audioOutput)
        .Field("OnEndReached", &VideoPlayer::OnEndReached)
        .Operation("SetClip", &VideoPlayer::SetClip)
        .Operation("Play", &VideoPlayer::Play)
        .Operation("Pause", &VideoPlayer::Pause)
        .Operation("Stop", &VideoPlayer::Stop);
}

void VideoPlayer::SetClip(Ref<VideoClip> clip) {
    // Setting the same clip again lets it play on.
    if (clip != _clip) Stop();
    _clip = clip;
}

void VideoPlayer::Stop() {
    _isPlaying = false;
    _time = 0;
}

void VideoPlayer::OnFrame() {
    if (!_clip) Stop();
    if (!_isPlaying) return;
    _time += App().GetClock().RealDeltaTime();
    if (_time < _clip->length) return;
    // A clip without length stops even when it loops, or it would end on every frame.
    if (loop && _clip->length > 0) {
        _time = Repeat(_time, _clip->length);
    } else {
        Stop();
    }
    // Comes last, so that a handler's call to Play or SetClip is not undone by Stop.
    OnEndReached.Invoke();
}

} // namespace Zelvo::Engine
