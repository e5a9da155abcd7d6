/*
 * Recomputes, whenever gizmos are drawn, the sine and cosine parts of a radius at the centre's
 * pitch, and shows them as text and as lines. OnDrawGizmos first places the panel and the point.
 * Evaluate then stores its results in fields, from which Draw takes the lengths of its rays, so
 * Evaluate has to run before it.
 */
#include "training/debugging/CircumferenceEvaluator.h"

namespace Zelvo::Utils {

void CircumferenceEvaluator::Describe(Type<CircumferenceEvaluator>& type) {
    type.Field("center", &CircumferenceEvaluator::center)
        .Field("point", &CircumferenceEvaluator::point)
        .Field("hmd", &CircumferenceEvaluator::hmd)
        .Field("radius", &CircumferenceEvaluator::radius)
        .Field("canvasTransform", &CircumferenceEvaluator::canvasTransform)
        .Field("angleText", &CircumferenceEvaluator::angleText)
        .Field("sinText", &CircumferenceEvaluator::sinText)
        .Field("cosText", &CircumferenceEvaluator::cosText)
        .Field("heightText", &CircumferenceEvaluator::heightText)
        .Field("angles", &CircumferenceEvaluator::angles)
        .Field("angle", &CircumferenceEvaluator::angle)
        .Field("sinCalculated", &CircumferenceEvaluator::sinCalculated)
        .Field("cosCalculated", &CircumferenceEvaluator::cosCalculated)
        .Field("heightCalculated", &CircumferenceEvaluator::heightCalculated)
        .Field("sinWeight", &CircumferenceEvaluator::sinWeight);
}

void CircumferenceEvaluator::OnDrawGizmos(Gizmos& gizmos) {
    if (!center || !point || !hmd) return;
    // The offset follows the up axis of hmd itself, so the panel stays above it when it tilts.
    canvasTransform->SetPosition(hmd->Position() + hmd->Up() * 0.08f);
    // Only z is replaced. The point lies exactly one radius from its parent's origin, in local
    // units, while its local x and y are 0.
    point->SetLocalPosition({Vector2(point->LocalPosition()), radius});
    Evaluate();
    Draw(gizmos);
}

void CircumferenceEvaluator::Evaluate() {
    angles = center->LocalEulerAngles();
    angle = angles.x;
    const float sine = std::sin(angle * DegreesToRadians), cosine = std::cos(angle * DegreesToRadians);
    sinCalculated = radius * sine;
    cosCalculated = radius * cosine;
    // A weighted mean of the two parts: with radius 2 and 30 degrees they are 1 and about 1.73,
    // and a weight of 0.5 gives about 1.37.
    heightCalculated = radius * (sine * sinWeight + cosine * (1 - sinWeight));

    angleText->SetText(ToText(angle));
    sinText->SetText(ToText(sinCalculated));
    cosText->SetText(ToText(cosCalculated));
    heightText->SetText(ToText(heightCalculated));
}

void CircumferenceEvaluator::Draw(Gizmos& gizmos) const {
    gizmos.SetColor(Color::Black);
    gizmos.DrawWireSphere(center->Position(), radius);
    gizmos.SetColor(Color::Magenta);
    gizmos.DrawLine(center->Position(), point->Position());
    gizmos.DrawRay(point->Position(), point->Forward() * 0.1f);
    gizmos.SetColor(Color::White);
    // This ray and the grey one run along fixed axes, y and z, and do not turn with the point; a
    // negative part reverses its ray.
    gizmos.DrawRay(point->Position(), {0, sinCalculated, 0});
    gizmos.SetColor(Color::Gray);
    gizmos.DrawRay(point->Position(), {0, 0, cosCalculated});
}

} // namespace Zelvo::Utils
