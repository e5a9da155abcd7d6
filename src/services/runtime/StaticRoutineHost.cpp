/*
 * Caches the host it finds, and searches again whenever the cached reference tests as empty.
 */
#include "services/runtime/StaticRoutineHost.h"

namespace Zelvo::Utils {

Ref<StaticRoutineHost> StaticRoutineHost::instance() {
    auto& cached = App().Shared<Ref<StaticRoutineHost>>();
    if (!cached) cached = FindComponent<StaticRoutineHost>();
    return cached;
}

} // namespace Zelvo::Utils
