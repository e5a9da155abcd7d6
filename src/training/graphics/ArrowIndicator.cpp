/*
 * Redraws the arrow in each frame in which the line and both end points exist, so that it follows
 * them as they move. The shaft comes first, because the head takes its direction from the points
 * just written to the line.
 */
#include "training/graphics/ArrowIndicator.h"

#include "training/graphics/QuadraticBezier.h"

namespace Zelvo::Utils::Graphics {

void ArrowIndicator::Describe(Type<ArrowIndicator>& type) {
    type.Field("line", &ArrowIndicator::line)
        .Field("pointA", &ArrowIndicator::pointA)
        .Field("pointB", &ArrowIndicator::pointB)
        .Field("curveType", &ArrowIndicator::curveType)
        .Field("numPoints", &ArrowIndicator::numPoints)
        .Field("height", &ArrowIndicator::height)
        .Field("arrowHeadTemplate", &ArrowIndicator::arrowHeadTemplate)
        .Field("arrowOffset", &ArrowIndicator::arrowOffset)
        .Field("arrowDegreeRotation", &ArrowIndicator::arrowDegreeRotation)
        .Field("currentArrowObject", &ArrowIndicator::currentArrowObject);
}

void ArrowIndicator::OnCreate() {
    if (!line) line = GetComponent<LineRenderer>();
}

void ArrowIndicator::OnFrame() {
    if (!line || !pointA || !pointB) return;
    DrawShaft(pointA->Position(), pointB->Position());
    if (arrowHeadTemplate) AimHead();
}

void ArrowIndicator::DrawShaft(Vector3 start, Vector3 end) {
    // At least 2 points keep the divisor below from being 0 and give AimHead a last segment. A
    // straight line needs just t = 0 and t = 1, where the control point has no weight; 50 points
    // advance t by 1/49.
    const int count = curveType == CurveType::Linear ? 2 : std::max(numPoints, 2);
    const Vector3 control = (start + end) / 2.0f + WorldUp * height;
    line->SetPositionCount(count);
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        line->SetPosition(i, QuadraticBezierPoint(start, control, end, t));
    }
}

void ArrowIndicator::AimHead() {
    const std::vector<Vector3>& points = line->Positions();
    const Vector3 end = points.back(), direction = Normalized(end - points[points.size() - 2]);
    if (!currentArrowObject) {
        // Position and offset are set this once. Being attached to pointB moves the head along
        // afterwards, and just its rotation is renewed.
        currentArrowObject = Instantiate(arrowHeadTemplate, end - direction * arrowOffset, {1, 0, 0, 0}, pointB);
    }
    // The extra rotation is on the right, so it turns the head about its own axes before the head
    // is aimed.
    currentArrowObject->GetTransform().SetRotation(LookRotation(direction) * FromEuler(arrowDegreeRotation));
}

} // namespace Zelvo::Utils::Graphics
