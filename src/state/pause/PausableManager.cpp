#include "state/pause/PausableManager.h"

namespace Zelvo::Utils {

namespace {

struct Statics {
    bool pauseState = false; ///< The last request, which may come from a component in the middle of a walk.
};

} // namespace

void PausableManager::Describe(Type<PausableManager>& type) {
    type.Operation("SetPausedTo", &PausableManager::SetPausedTo);
}

void PausableManager::SetPausedTo(bool toState) {
    bool& pauseState = App().Shared<Statics>().pauseState;
    pauseState = toState;
    for (const Ref<IPausableObject>& pausable : FindComponents<IPausableObject>(Include::Inactive)) {
        if (!pausable) continue;
        if (pauseState) {
            pausable->PauseObject();
        } else {
            pausable->ResumeObject();
        }
    }
}

} // namespace Zelvo::Utils
