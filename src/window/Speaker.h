#pragma once

#include "engine/Engine.h"

namespace Zelvo::Windowing {

/// Plays what the current application's AudioListener hears, for as long as this object lives. Each frame tops up the
/// sound device's queue from the main thread. Where there is no device it is silent, and nothing else changes.
class Speaker : public Tracked {
public:
    Speaker();
    Speaker(const Speaker&) = delete;
    ~Speaker() override;

    bool HasDevice() const { return _device != 0; }

private:
    void Feed();

    bool _isAudioRunning = false;
    std::uint32_t _device = 0;
    std::vector<float> _stereo;
};

} // namespace Zelvo::Windowing
