/*
 * Hands the components that watch or measure transforms to the registry that the caller passes in.
 */
#include "training/RegisterTypes.h"

#include "training/watchers/ImmobilityDetectorForPositionWatcher.h"
#include "training/watchers/MeasureTransformDistances.h"
#include "training/watchers/MovementWatcher.h"
#include "training/watchers/PositionNormalizer.h"
#include "training/watchers/RotationWatcher.h"

namespace Zelvo::Training {

void RegisterWatcherTypes(TypeRegistry& types) {
    using namespace Utils;
    using namespace Utils::Transforms;

    // PairWatcher, MovementWatcher and ProgressMeasure are not added here; PositionWatcher,
    // SceneObjectMovementWatcher and the progress measures name them through Base in Describe.
    types.Add<PositionWatcher, RotationWatcher, ImmobilityDetectorForPositionWatcher, SceneObjectMovementWatcher>();
    types.Add<MeasureTransformDistances, PositionNormalizer, PositionNormalizerVisualizer,
              DisplacementInterpolationTracker>();
}

} // namespace Zelvo::Training
