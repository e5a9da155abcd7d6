#pragma once

#include "engine/xr/interactors/InteractorLineVisual.h"
#include "xr/pointer/BezierPointerLine.h"

namespace Zelvo::Utils::Graphics {

/// Swaps a ray's straight line for a curve that bends onto the UI control which it hovers. Keyboard keys keep the line.
class PointerSnaper : public Component {
public:
    static void Describe(Type<PointerSnaper>& type);

    /// For the ray's UiHoverEntered.
    void SetTarget(const UiHoverArgs& args);
    bool IsNewTarget(Ref<Transform> transform) const { return transform != _destinyTransform->Value(); }
    /// Moves the curve's control point to where the ray hits.
    void UpdateControlTransformPosition();
    void ActivateSnapLineVisual() { ShowCurve(true); }
    void DeactivateSnapLineVisual() { ShowCurve(false); }

    SceneEvent<> OnTargetSetted;

private:
    void OnCreate() override;
    void OnFrame() override { UpdateControlTransformPosition(); }
    void ShowCurve(bool showsCurve) const;

    Ref<BezierPointerLine> _bezierPointerLine;
    Ref<InteractorLineVisual> _xRInteractorLineVisual;
    Ref<AimingInteractor> _xRRayInteractor;
    Ref<TransformVariable> _destinyTransform, _controlTransform; ///< The same as the curve's.

    RayHitInfo _lastHit;
};

} // namespace Zelvo::Utils::Graphics
