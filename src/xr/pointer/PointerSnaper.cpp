/*
 * Chooses between the ray's straight line and the curve whenever the ray enters a UI element, and
 * feeds the curve through two transform variables that it shares with it. SetTarget stores the
 * hovered control as the curve's end, while the control point, a scene object made at creation,
 * follows the ray's hit on each frame. Creation must come first, since the update writes to that
 * object.
 */
#include "xr/pointer/PointerSnaper.h"

#include "engine/ui/keyboard/KeyboardKey.h"

namespace Zelvo::Utils::Graphics {

void PointerSnaper::Describe(Type<PointerSnaper>& type) {
    type.Field("_bezierPointerLine", &PointerSnaper::_bezierPointerLine)
        .Field("_xRInteractorLineVisual", &PointerSnaper::_xRInteractorLineVisual)
        .Field("_xRRayInteractor", &PointerSnaper::_xRRayInteractor)
        .Field("_destinyTransform", &PointerSnaper::_destinyTransform)
        .Field("_controlTransform", &PointerSnaper::_controlTransform)
        .Field("OnTargetSetted", &PointerSnaper::OnTargetSetted)
        .Operation("SetTarget", &PointerSnaper::SetTarget)
        .Operation("UpdateControlTransformPosition", &PointerSnaper::UpdateControlTransformPosition)
        .Operation("ActivateSnapLineVisual", &PointerSnaper::ActivateSnapLineVisual)
        .Operation("DeactivateSnapLineVisual", &PointerSnaper::DeactivateSnapLineVisual);
}

void PointerSnaper::OnCreate() {
    _controlTransform->SetValue(SceneObject::Create("Pointer control point")->GetTransform());
}

void PointerSnaper::SetTarget(const UiHoverArgs& args) {
    // The hovered object may be a label inside a button, so the search climbs to the control that
    // owns it.
    const Ref<Selectable> control = args.uiObject ? args.uiObject->GetComponentInParents<Selectable>() : nullptr;
    const bool snaps = control && !control->GetComponent<KeyboardKey>();
    ShowCurve(snaps);
    if (!snaps) return _destinyTransform->ResetValue();
    // Moving between two parts of one control finds the same transform, so OnTargetSetted isn't
    // repeated.
    if (!IsNewTarget(control->GetTransform())) return;
    _destinyTransform->SetValue(control->GetTransform());
    OnTargetSetted.Invoke();
    UpdateControlTransformPosition();
}

void PointerSnaper::UpdateControlTransformPosition() {
    _lastHit = _xRRayInteractor->CurrentHit();
    _controlTransform->Value()->SetPosition(_lastHit.position);
}

void PointerSnaper::ShowCurve(bool showsCurve) const {
    _xRInteractorLineVisual->SetEnabled(!showsCurve);
    _bezierPointerLine->SetEnabled(showsCurve);
}

} // namespace Zelvo::Utils::Graphics
