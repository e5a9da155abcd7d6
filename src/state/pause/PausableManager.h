#pragma once

#include "engine/Engine.h"
#include "state/pause/IPausableObject.h"

namespace Zelvo::Utils {

/// Pauses or resumes every pausable component there is, active or not. The time scale is left alone, and components
/// that are made later start unpaused.
class PausableManager : public Component {
public:
    static void Describe(Type<PausableManager>& type);

    /// A component's exception ends the walk and reaches the caller.
    void SetPausedTo(bool toState);
};

} // namespace Zelvo::Utils
