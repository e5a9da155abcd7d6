#pragma once

namespace Zelvo::Utils {

/// A component that runs on its own time, and that PausableManager can stop and resume.
class IPausableObject {
public:
    virtual ~IPausableObject() = default;

    virtual bool IsPaused() const = 0;
    virtual void SetIsPaused(bool isPaused) = 0;
    /// Stops advancing, and keeps all progress.
    virtual void PauseObject() = 0;
    virtual void ResumeObject() = 0;
};

} // namespace Zelvo::Utils

namespace Zelvo {
using Utils::IPausableObject;
}
