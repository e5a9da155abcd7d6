#pragma once

#include "state/spatial/TransformVariable.h"
#include "state/spatial/Vector3Variable.h"

namespace Zelvo::Utils {

// Each of these fills the component beside it from the variables that it has, and leaves the other fields alone. That
// is how objects of scenes that load at different times find each other.

/// For a PositionWatcher. The point is copied only when the watcher uses one.
class PositionWatcherDependencyResolver : public Component {
public:
    static void Describe(Type<PositionWatcherDependencyResolver>& type);

    void Resolve();

private:
    Ref<TransformVariable> firstTarget, secondTarget;
    Ref<Vector3Variable> alternativeSecondTarget;
};

/// For a RotationWatcher: its two targets.
class RotationWatcherDependencyResolver : public Component {
public:
    static void Describe(Type<RotationWatcherDependencyResolver>& type);

    void Resolve();

private:
    Ref<TransformVariable> firstTarget, secondTarget;
};

/// For a PositionAndOrientationSetterActions: the object, its parent and the place.
class PositionAndOrientationSetterActionsDependencyResolver : public Component {
public:
    static void Describe(Type<PositionAndOrientationSetterActionsDependencyResolver>& type);

    void Resolve();

private:
    Ref<TransformVariable> targetObject, targetObjectParent, targetPlace;
};

/// For a LookAt. It can also follow its variables by itself, while it is enabled.
class LookAtDependencyResolver : public Component {
public:
    static void Describe(Type<LookAtDependencyResolver>& type);

    void Resolve();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<TransformVariable> origin, destination, objectToRotate;
    bool autoResolveOnChange = false;
};

} // namespace Zelvo::Utils
