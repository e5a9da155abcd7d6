#pragma once

#include "engine/graphics/LineRenderer.h"
#include "state/spatial/TransformVariable.h"

namespace Zelvo::Utils::Graphics {

/// Draws a quadratic curve while it is enabled and has all three of its points, with a reticle that follows its
/// destination one frame late. Disabling hides the reticle, but leaves the line as it is.
class BezierPointerLine : public Component {
public:
    static void Describe(Type<BezierPointerLine>& type);

    // Either may be none. A template is replaced by a copy of it, and a new one begins hidden.
    Ref<SceneObject> Reticle() const { return m_Reticle; }
    Ref<SceneObject> BlockedReticle() const { return m_BlockedReticle; }
    void SetReticle(Ref<SceneObject> reticle);
    void SetBlockedReticle(Ref<SceneObject> reticle);
    void SetupReticle() { SetReticle(m_Reticle); }
    void SetupBlockedReticle() { SetBlockedReticle(m_BlockedReticle); }

    /// Shows one of the two, where AdjustLineAndReticle last saw the destination.
    void AssignReticle(bool useBlockedVisuals);
    void AdjustLineAndReticle();
    void ClearReticle();

    /// In the world. They stop one step short of the destination.
    std::vector<Vector3> GetBezierPoints() const;
    Vector3 GetQuadraticBezierCurvePoint(float t) const;

private:
    void OnStart() override;
    void OnEnable() override { ClearReticle(); }
    void OnDisable() override { ClearReticle(); }
    void OnFrame() override;
    void DrawLine();

    Gradient m_ValidColorGradient;
    Ref<LineRenderer> _line; ///< None for the one on its object.
    Ref<TransformVariable> _originTransform, _destinyTransform, _controlTransform;
    int _pointsAmount = 0;
    Ref<SceneObject> m_Reticle, m_BlockedReticle;

    Vector3 m_ReticlePos, m_ReticleNormal;
    Ref<SceneObject> m_ReticleToUse;
};

} // namespace Zelvo::Utils::Graphics
