/*
 * Holds the two targets and turns the results of a derived class's checks into events. Derived
 * classes do the measuring and pass each result to Report, which remembers the last one.
 */
#include "training/watchers/PairWatcher.h"

#include "engine/graphics/Camera.h"

namespace Zelvo::Utils {

void PairWatcher::Describe(Type<PairWatcher>& type) {
    type.Field("_firstTarget", &PairWatcher::_firstTarget)
        .Field("_secondTarget", &PairWatcher::_secondTarget)
        .Field("dispatchEventsEachFrame", &PairWatcher::dispatchEventsEachFrame)
        .Property("FirstTarget", &PairWatcher::FirstTarget, &PairWatcher::SetFirstTarget)
        .Property("SecondTarget", &PairWatcher::SecondTarget, &PairWatcher::SetSecondTarget)
        .Operation("SetTargets", &PairWatcher::SetTargets)
        .Operation("SetOneTargetAndMainCamera", &PairWatcher::SetOneTargetAndMainCamera);
}

// The last reported state is kept, so a new pair in the same state is not news.
void PairWatcher::SetTargets(Ref<Transform> first, Ref<Transform> second) {
    _firstTarget = first;
    _secondTarget = second;
}

void PairWatcher::SetOneTargetAndMainCamera(Ref<SceneObject> firstTarget) {
    // The main camera is looked up at this call; a later change of main camera is not followed.
    SetTargets(firstTarget->GetTransform(), Camera::Main()->GetTransform());
}

void PairWatcher::Report(bool holds, const SceneEvent<>& whenItHolds, const SceneEvent<>& otherwise) {
    // An empty optional differs from both true and false, so the first result after enabling is
    // news either way.
    const bool isNews = std::exchange(_reported, holds) != holds;
    if (isNews || dispatchEventsEachFrame) (holds ? whenItHolds : otherwise).Invoke();
}

} // namespace Zelvo::Utils
