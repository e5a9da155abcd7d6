#pragma once

#include "state/variables/FloatVariable.h"

namespace Zelvo::Utils::Transforms {

/// Writes how far something has come to a variable: when it is enabled, and then after every frame's updates.
class ProgressMeasure : public Component {
public:
    static void Describe(Type<ProgressMeasure>& type);

    /// 0 without a variable.
    float CurrentInterpolationValue() const { return currentInterpolation ? currentInterpolation->Value() : 0; }

protected:
    virtual float Measure() const = 0;

    void OnEnable() override { StartRoutine(KeepMeasuring()); }
    void OnDisable() override { StopAllRoutines(); }

private:
    Routine KeepMeasuring();

    Ref<FloatVariable> currentInterpolation;
};

/// A displacement as a share of the span between two coordinates, unclamped; 0 when there is no span.
/// Deprecated. Use PositionNormalizer instead.
class DisplacementInterpolationTracker : public ProgressMeasure {
public:
    static void Describe(Type<DisplacementInterpolationTracker>& type);

private:
    float Measure() const override;

    Ref<FloatVariable> currentCorrectedDistanceVariable;
    float startFloat = 0, endFloat = 0;
};

} // namespace Zelvo::Utils::Transforms
