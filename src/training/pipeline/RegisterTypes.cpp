/*
 * Adds the pipeline component and its concrete modifiers to the type registry, grouped as the
 * pipeline itself, position steps, steps that follow a transition or path, and rotation steps.
 */
#include "training/RegisterTypes.h"

#include "training/pipeline/CameraPathAlignmentModifier.h"
#include "training/pipeline/PathFollowModifier.h"
#include "training/pipeline/PositionModifiers.h"
#include "training/pipeline/PositionSmoothTransitionModifier.h"
#include "training/pipeline/RotationModifiers.h"
#include "training/pipeline/TransformModifierPipeline.h"

namespace Zelvo::Training {

void RegisterPipelineTypes(TypeRegistry& types) {
    using namespace Utils;

    types.Add<TransformModifierPipeline>();
    types.Add<AxisConstraintModifier, ForwardFlatOffsetModifier, ForwardOffsetModifier, LocalOffsetModifier,
              WorldAxisLockModifier, WorldDirectionOffsetModifier, WorldOffsetModifier>();
    types.Add<PositionSmoothTransitionModifier, PathFollowModifier, CameraPathAlignmentModifier>();
    // RotationCopyModifier and RotationFlattenYawModifier declare no fields of their own; what can
    // be set on them comes from TransformModifier.
    types.Add<RotationAxisConstraintModifier, RotationCopyModifier, RotationFlattenYawModifier, RotationLookAtModifier,
              RotationOffsetLocalModifier, RotationOffsetWorldModifier, RotationSmoothModifier>();
}

} // namespace Zelvo::Training
