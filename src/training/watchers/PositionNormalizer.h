#pragma once

#include "engine/graphics/Gizmos.h"
#include "training/transforms/TransformOf.h"
#include "training/watchers/ProgressMeasure.h"

namespace Zelvo::Utils::Transforms {

/// Bit flags.
enum class AxisFlags { None = 0, X = 1, Y = 2, Z = 4, All = 7 };

/// How near an object is to an end point, from 0 at the start's distance to 1, on chosen axes; so leaving the line
/// lowers it. The two points are read once, at creation. It gives 0 when they coincide.
class PositionNormalizer : public ProgressMeasure {
public:
    static void Describe(Type<PositionNormalizer>& type);

    Ref<Transform> StartTransform() const { return startTransform; }
    Ref<Transform> EndTransform() const { return endTransform; }
    Vector3 StartPosition() const { return startPosition; }
    Vector3 EndPosition() const { return endPosition; }
    Vector3 FilteredDirection() const { return filteredDirection; }
    bool UseXAxis() const { return Uses(AxisFlags::X); }
    bool UseYAxis() const { return Uses(AxisFlags::Y); }
    bool UseZAxis() const { return Uses(AxisFlags::Z); }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    float Measure() const override;
    bool IsSetUp() const { return startTransform && endTransform && currentTransform; }
    bool Uses(AxisFlags axis) const { return (static_cast<int>(axisMask) & static_cast<int>(axis)) != 0; }
    Vector3 Filter(Vector3 v) const { return v * Vector3(UseXAxis(), UseYAxis(), UseZAxis()); }

    std::optional<TransformReference> currentTransform;
    Ref<Transform> startTransform, endTransform;
    AxisFlags axisMask = AxisFlags::All;
    Vector3 startPosition{0, 0, 0}, endPosition{0, 0, 0}, filteredDirection{0, 0, 0};
};

/// Shows a scene author the path of a PositionNormalizer, the axes that it uses and its progress.
class PositionNormalizerVisualizer : public Component, public GizmoSource {
public:
    static void Describe(Type<PositionNormalizerVisualizer>& type);

    void OnDrawGizmos(Gizmos& gizmos) override;

private:
    Ref<PositionNormalizer> normalizer;
    bool showGizmos = true;
    Color startColor = Color::White, endColor = Color::Black, pathColor = Color::Gray;
    Color currentPositionColor = Color::Red;
    float gizmoSize = 0.1f;
};

} // namespace Zelvo::Utils::Transforms
