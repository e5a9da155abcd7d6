#pragma once

#include "engine/graphics/LineRenderer.h"

namespace Zelvo::Utils::Graphics {

/// Draws an arrow from one point to another, straight or arched. Its head is made once, and then rides on the end.
class ArrowIndicator : public Component {
public:
    enum class CurveType { Linear, QuadraticBezier };

    static void Describe(Type<ArrowIndicator>& type);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void DrawShaft(Vector3 start, Vector3 end);
    void AimHead();

    Ref<LineRenderer> line; ///< Its own when empty.
    Ref<Transform> pointA, pointB;
    CurveType curveType = CurveType::QuadraticBezier;
    int numPoints = 50; ///< Of the arch; fewer than 2 count as 2.
    float height = 2;   ///< Of the arch's control point, which the arch itself reaches half of.
    Ref<SceneObject> arrowHeadTemplate;
    float arrowOffset = 0.5f; ///< How far the head is set back from the end.
    Vector3 arrowDegreeRotation{0, 0, 0};
    Ref<SceneObject> currentArrowObject;
};

} // namespace Zelvo::Utils::Graphics
