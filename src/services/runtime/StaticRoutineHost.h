#pragma once

#include "engine/Engine.h"

namespace Zelvo::Utils {

/// Runs routines for code that is not a component.
class StaticRoutineHost : public Component {
public:
    /// The first active host of the loaded scenes, or none.
    static Ref<StaticRoutineHost> instance();
    /// The routine lasts as long as the host does. Throws MissingReference when there is no host.
    static RoutineHandle DoRoutine(Routine routine) { return instance()->StartRoutine(std::move(routine)); }
};

} // namespace Zelvo::Utils
