#include "training/transforms/LookAt.h"

namespace Zelvo::Utils::Transforms {

void LookAt::Describe(Type<LookAt>& type) {
    type.Field("origin", &LookAt::origin)
        .Field("destination", &LookAt::destination)
        .Field("objectToRotate", &LookAt::objectToRotate)
        .Field("lookAtOnce", &LookAt::lookAtOnce)
        .Field("enabledVectorAxis", &LookAt::enabledVectorAxis)
        .Field("OnLookAtDone", &LookAt::OnLookAtDone);
}

void LookAt::OnFrame() {
    if (!origin || !destination || !objectToRotate || (lookAtOnce && lookAtDone)) return;
    const Vector3 direction = Normalized(destination->Position() - origin->Position());
    objectToRotate->SetRotation(LookRotation(direction * enabledVectorAxis));
    if (!std::exchange(lookAtDone, true)) OnLookAtDone.Invoke();
}

} // namespace Zelvo::Utils::Transforms
