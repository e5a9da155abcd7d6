#include "training/transforms/DependencyResolvers.h"

#include "training/transforms/LookAt.h"
#include "training/transforms/PositionAndOrientationSetterActions.h"
#include "training/watchers/PositionWatcher.h"
#include "training/watchers/RotationWatcher.h"

namespace Zelvo::Utils {

namespace {

void ResolvePair(PairWatcher& watcher, Ref<TransformVariable> first, Ref<TransformVariable> second) {
    if (first) watcher.SetFirstTarget(first->Value());
    if (second) watcher.SetSecondTarget(second->Value());
}

} // namespace

void PositionWatcherDependencyResolver::Describe(Type<PositionWatcherDependencyResolver>& type) {
    using Self = PositionWatcherDependencyResolver;
    type.Requires<PositionWatcher>()
        .Field("firstTarget", &Self::firstTarget)
        .Field("secondTarget", &Self::secondTarget)
        .Field("alternativeSecondTarget", &Self::alternativeSecondTarget)
        .Operation("Resolve", &Self::Resolve);
}

void PositionWatcherDependencyResolver::Resolve() {
    PositionWatcher& watcher = *GetComponent<PositionWatcher>();
    ResolvePair(watcher, firstTarget, secondTarget);
    if (alternativeSecondTarget && watcher.usePositionAsSecondTarget) {
        watcher._alternativeSecondPosition = alternativeSecondTarget->Value();
    }
}

void RotationWatcherDependencyResolver::Describe(Type<RotationWatcherDependencyResolver>& type) {
    using Self = RotationWatcherDependencyResolver;
    type.Requires<RotationWatcher>()
        .Field("firstTarget", &Self::firstTarget)
        .Field("secondTarget", &Self::secondTarget)
        .Operation("Resolve", &Self::Resolve);
}

void RotationWatcherDependencyResolver::Resolve() {
    ResolvePair(*GetComponent<RotationWatcher>(), firstTarget, secondTarget);
}

void PositionAndOrientationSetterActionsDependencyResolver::Describe(
    Type<PositionAndOrientationSetterActionsDependencyResolver>& type) {
    using Self = PositionAndOrientationSetterActionsDependencyResolver;
    type.Requires<PositionAndOrientationSetterActions>()
        .Field("targetObject", &Self::targetObject)
        .Field("targetObjectParent", &Self::targetObjectParent)
        .Field("targetPlace", &Self::targetPlace)
        .Operation("Resolve", &Self::Resolve);
}

void PositionAndOrientationSetterActionsDependencyResolver::Resolve() {
    PositionAndOrientationSetterActions& actions = *GetComponent<PositionAndOrientationSetterActions>();
    if (targetObject) actions.SetTargetObject(targetObject->Value());
    if (targetObjectParent) actions.SetTargetObjectParent(targetObjectParent->Value());
    if (targetPlace) actions.SetTargetPlace(targetPlace->Value());
}

void LookAtDependencyResolver::Describe(Type<LookAtDependencyResolver>& type) {
    using Self = LookAtDependencyResolver;
    type.Requires<Transforms::LookAt>()
        .Field("origin", &Self::origin)
        .Field("destination", &Self::destination)
        .Field("objectToRotate", &Self::objectToRotate)
        .Field("autoResolveOnChange", &Self::autoResolveOnChange)
        .Operation("Resolve", &Self::Resolve);
}

void LookAtDependencyResolver::Resolve() {
    Transforms::LookAt& lookAt = *GetComponent<Transforms::LookAt>();
    if (origin) lookAt.origin = origin->Value();
    if (destination) lookAt.destination = destination->Value();
    if (objectToRotate) lookAt.objectToRotate = objectToRotate->Value();
}

void LookAtDependencyResolver::OnEnable() {
    if (!autoResolveOnChange) return;
    for (const Ref<TransformVariable>& variable : {origin, destination, objectToRotate}) {
        if (variable) variable->OnValueChanged.Add(this, &LookAtDependencyResolver::Resolve);
    }
}

void LookAtDependencyResolver::OnDisable() {
    for (const Ref<TransformVariable>& variable : {origin, destination, objectToRotate}) {
        if (variable) variable->OnValueChanged.Remove(this, &LookAtDependencyResolver::Resolve);
    }
}

} // namespace Zelvo::Utils
