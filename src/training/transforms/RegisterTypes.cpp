/*
 * Hands the component types that place, turn and parent transforms to the registry that the caller
 * passes in. It creates no component itself.
 */
#include "training/RegisterTypes.h"

#include "training/transforms/DependencyResolvers.h"
#include "training/transforms/LookAt.h"
#include "training/transforms/PositionAndOrientationSetterActions.h"
#include "training/transforms/PositionCopyFromTransformVariable.h"
#include "training/transforms/TransformSetters.h"
#include "training/transforms/TransformSmoothFollower.h"

namespace Zelvo::Training {

void RegisterTransformTypes(TypeRegistry& types) {
    using namespace Utils;

    // LookAt keeps its Transforms qualifier because the using directive above opens Utils alone.
    types.Add<PositionAndOrientationSetterActions, PositionCopyFromTransformVariable, Transforms::LookAt>();
    types.Add<TransformParenter, TransformSetterFromOtherObject, TransformSmoothFollower, SimpleNeck>();
    types.Add<PositionWatcherDependencyResolver, RotationWatcherDependencyResolver, LookAtDependencyResolver,
              PositionAndOrientationSetterActionsDependencyResolver>();
}

} // namespace Zelvo::Training
