#pragma once

#include "base/ScopeExit.h"
#include "engine/Engine.h"

namespace Zelvo::Analytics {

/// Raises a recorder's "starting" and "finishing" events. While their handlers run, the recorder ignores requests to
/// start or end, so a handler that asks for what is already happening neither recurses nor has it done twice.
class Announcer {
public:
    bool IsAnnouncing() const { return _isAnnouncing; }

    void Announce(const Event<>& event) {
        _isAnnouncing = true;
        const ScopeExit over([this] { _isAnnouncing = false; });
        event.Invoke();
    }

private:
    bool _isAnnouncing = false;
};

} // namespace Zelvo::Analytics
