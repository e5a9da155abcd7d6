#pragma once

#include "engine/Engine.h"
#include "state/pause/IPausableObject.h"

namespace Zelvo::Utils {

/// A pausable component that remembers whether it was the pause system that stopped it.
class PausableComponent : public Component, public IPausableObject {
public:
    static void Describe(Type<PausableComponent>& type) {
        type.Property("IsPaused", &PausableComponent::IsPaused, &PausableComponent::SetIsPaused)
            .Operation("PauseObject", [](PausableComponent& self) { self.PauseObject(); })
            .Operation("ResumeObject", [](PausableComponent& self) { self.ResumeObject(); });
    }

    bool IsPaused() const final { return _isPaused; }
    void SetIsPaused(bool isPaused) final { _isPaused = isPaused; }

private:
    bool _isPaused = false;
};

} // namespace Zelvo::Utils
