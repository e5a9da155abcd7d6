#pragma once

#include "state/variables/FloatVariable.h"
#include "training/transforms/TransformOf.h"

namespace Zelvo::Utils {

/// Measures from point B to point A, straight or along one world axis, into a variable.
class MeasureTransformDistances : public Component {
public:
    enum class DistanceAxis { X, Y, Z, Full };

    static void Describe(Type<MeasureTransformDistances>& type);

    /// -1 when a point is missing.
    float MeasureDistance() const;
    void MeasureDistance(Ref<FloatVariable> variable) const { variable->SetValue(MeasureDistance()); }

protected:
    void OnFrame() override;

private:
    float Measure(Vector3 difference) const;

    TransformReference pointA, pointB;
    Ref<FloatVariable> distance;
    bool calculateWithSquareDistance = false; ///< For Full only.
    DistanceAxis axis = DistanceAxis::Full;
    bool useAbsoluteDifference = true;
    bool runInUpdate = true;
};

} // namespace Zelvo::Utils
