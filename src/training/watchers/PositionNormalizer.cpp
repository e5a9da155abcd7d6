/*
 * Supplies the measurement that the ProgressMeasure routine writes to its variable, and draws it
 * for scene authors. OnCreate fixes the end points and the masked direction, and Measure compares
 * the object's remaining distance with that direction's length. The visualizer reads the written
 * value back instead of measuring again.
 */
#include "training/watchers/PositionNormalizer.h"

namespace Zelvo::Utils::Transforms {

void PositionNormalizer::Describe(Type<PositionNormalizer>& type) {
    type.Base<ProgressMeasure>()
        .Field("currentTransform", &PositionNormalizer::currentTransform)
        .Field("startTransform", &PositionNormalizer::startTransform)
        .Field("endTransform", &PositionNormalizer::endTransform)
        .Field("axisMask", &PositionNormalizer::axisMask);
}

void PositionNormalizer::OnCreate() {
    if (!IsSetUp()) {
        DebugManager::LogError("Se requieren transforms de inicio, fin y actual", Owner());
        return SetEnabled(false);
    }
    startPosition = startTransform->Position();
    endPosition = endTransform->Position();
    // Axes that are switched off become 0 here, so the full length counts only the chosen ones.
    filteredDirection = Filter(endPosition - startPosition);
}

void PositionNormalizer::OnEnable() {
    // Measure dereferences the optional currentTransform, so the routine must not start without
    // it.
    if (IsSetUp()) ProgressMeasure::OnEnable();
}

float PositionNormalizer::Measure() const {
    const Ref<Transform> current = TransformOf(*currentTransform);
    const float whole = glm::length(filteredDirection);
    // The length is also 0 when the points differ only on axes that are switched off. Returning
    // here avoids a division by zero.
    if (!current || whole == 0) return 0;
    // From 0 to 10 on x, an object at 7 has 3 left and gives 0.7; at (7, 4, 0) it has 5 left and
    // gives 0.5. Overshooting to 13 gives 0.7 again.
    return Clamp01(1 - glm::length(Filter(endPosition - current->Position())) / whole);
}

void PositionNormalizerVisualizer::Describe(Type<PositionNormalizerVisualizer>& type) {
    using Self = PositionNormalizerVisualizer;
    type.Field("normalizer", &Self::normalizer)
        .Field("showGizmos", &Self::showGizmos)
        .Field("startColor", &Self::startColor)
        .Field("endColor", &Self::endColor)
        .Field("pathColor", &Self::pathColor)
        .Field("currentPositionColor", &Self::currentPositionColor)
        .Field("gizmoSize", &Self::gizmoSize);
}

void PositionNormalizerVisualizer::OnDrawGizmos(Gizmos& gizmos) {
    if (!showGizmos || !normalizer || !normalizer->StartTransform() || !normalizer->EndTransform()) return;
    // These are the live transforms, not the positions kept at creation, so the drawn path follows
    // a moved end point while the measurement does not.
    const Vector3 start = normalizer->StartTransform()->Position(), end = normalizer->EndTransform()->Position();
    // This marks the value on the straight path, not the place where the object is.
    const Vector3 progress = Lerp(start, end, normalizer->CurrentInterpolationValue());
    for (const auto& [point, color] :
         {std::pair(start, startColor), {end, endColor}, {progress, currentPositionColor}}) {
        gizmos.SetColor(color);
        gizmos.DrawSphere(point, gizmoSize);
    }
    gizmos.SetColor(pathColor);
    gizmos.DrawLine(start, end);

    const auto drawAxis = [&](Vector3 axis, Color color) {
        gizmos.SetColor(color);
        // The rays start halfway along the path and are twice gizmoSize long, 0.2 by default.
        gizmos.DrawRay((start + end) / 2.0f, axis * gizmoSize * 2.0f);
    };
    if (normalizer->UseXAxis()) drawAxis(WorldRight, Color::Red);
    if (normalizer->UseYAxis()) drawAxis(WorldUp, Color::Green);
    if (normalizer->UseZAxis()) drawAxis(WorldForward, Color::Blue);
}

} // namespace Zelvo::Utils::Transforms
