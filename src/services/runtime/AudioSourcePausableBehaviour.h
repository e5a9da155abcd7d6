#pragma once

#include "engine/audio/AudioSource.h"
#include "state/pause/IPausableObject.h"

namespace Zelvo::Utils {

/// Makes the audio source of its object take part in the pause system. One that was silent at the pause stays silent.
class AudioSourcePausableBehaviour : public Component, public IPausableObject {
public:
    static void Describe(Type<AudioSourcePausableBehaviour>& type);

    bool IsPaused() const override { return _isPaused; }
    void SetIsPaused(bool isPaused) override { _isPaused = isPaused; }
    void PauseObject() override;
    void ResumeObject() override;

protected:
    void OnCreate() override { _audioSource = GetComponent<AudioSource>(); }

private:
    Ref<AudioSource> _audioSource;
    bool _isPaused = false;
};

} // namespace Zelvo::Utils
