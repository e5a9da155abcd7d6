#pragma once

#include "engine/graphics/Gizmos.h"
#include "engine/ui/text/Text.h"

namespace Zelvo::Utils {

/// Shows an author where a point on a circle lies as its centre pitches. It acts only while gizmos are drawn.
class CircumferenceEvaluator : public Component, public GizmoSource {
public:
    static void Describe(Type<CircumferenceEvaluator>& type);

    void OnDrawGizmos(Gizmos& gizmos) override;

private:
    void Evaluate();
    void Draw(Gizmos& gizmos) const;

    Ref<Transform> center, point, hmd;
    float radius = 0;
    float sinWeight = 0; ///< The sine's share of the height; the rest is the cosine's.
    Ref<Transform> canvasTransform;
    Ref<Text> angleText, sinText, cosText, heightText;

    Vector3 angles{0, 0, 0};
    float angle = 0; ///< Degrees.
    float sinCalculated = 0, cosCalculated = 0, heightCalculated = 0;
};

} // namespace Zelvo::Utils
