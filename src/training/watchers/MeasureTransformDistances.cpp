/*
 * Reduces the difference between two positions to one number, and writes it to a variable every
 * frame or on request. The -1 for a missing point is written like any other result. A signed
 * difference along one axis can also be -1, so the two can be told apart only for absolute or Full
 * measurements.
 */
#include "training/watchers/MeasureTransformDistances.h"

namespace Zelvo::Utils {

void MeasureTransformDistances::Describe(Type<MeasureTransformDistances>& type) {
    using Self = MeasureTransformDistances;
    // MeasureDistance is overloaded, so Overload picks the form that takes a variable.
    type.Field("pointA", &Self::pointA)
        .Field("pointB", &Self::pointB)
        .Field("distance", &Self::distance)
        .Field("calculateWithSquareDistance", &Self::calculateWithSquareDistance)
        .Field("axis", &Self::axis)
        .Field("useAbsoluteDifference", &Self::useAbsoluteDifference)
        .Field("runInUpdate", &Self::runInUpdate)
        .Operation("MeasureDistance", Overload<Ref<FloatVariable>>(&Self::MeasureDistance));
}

void MeasureTransformDistances::OnFrame() {
    if (runInUpdate) MeasureDistance(distance);
}

float MeasureTransformDistances::MeasureDistance() const {
    const Ref<Transform> a = TransformOf(pointA), b = TransformOf(pointB);
    if (!a || !b) return -1;
    // With A at 2 and B at 5 on the chosen axis this is -3, which becomes 3 when absolute.
    const float result = Measure(a->Position() - b->Position());
    return useAbsoluteDifference ? std::abs(result) : result;
}

float MeasureTransformDistances::Measure(Vector3 difference) const {
    switch (axis) {
    case DistanceAxis::X: return difference.x;
    case DistanceAxis::Y: return difference.y;
    case DistanceAxis::Z: return difference.z;
    // A difference of (3, 4, 0) gives 5, or 25 when squared.
    default: return calculateWithSquareDistance ? SquaredLength(difference) : glm::length(difference);
    }
}

} // namespace Zelvo::Utils
