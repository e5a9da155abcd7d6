/*
 * Fades one canvas group by switching the component on: enabling starts a lerp object, whose
 * updates set the alpha and whose end disables the component. Disabling detaches the handlers and
 * stops the routine, whether the fade finished or was cut short.
 */
#include "ui/fading/CanvasGroupAlphaModifier.h"

namespace Zelvo::Utils::UI {

void CanvasGroupAlphaModifier::Describe(Type<CanvasGroupAlphaModifier>& type) {
    using Self = CanvasGroupAlphaModifier;
    type.Field("appearTimeToReachTarget", &Self::appearTimeToReachTarget)
        .Field("dissapearTimeToReachTarget", &Self::dissapearTimeToReachTarget)
        .Field("targetValue", &Self::targetValue)
        .Field("appearAnimationCurve", &Self::appearAnimationCurve)
        .Field("disappearAnimationCurve", &Self::disappearAnimationCurve)
        .Operation("SetCanvasAlphaTo", &Self::SetCanvasAlphaTo);
}

void CanvasGroupAlphaModifier::SetCanvasAlphaTo(float toValue) {
    // Set before enabling, as StartLerp reads it to pick the time and curve.
    targetValue = toValue;
    SetEnabled(true);
}

void CanvasGroupAlphaModifier::OnDisable() {
    _routine.Stop();
    // There is no lerp if no canvas group was found.
    if (!lerp) return;
    lerp->OnLerpUpdate.Remove(this, &CanvasGroupAlphaModifier::HandleLerpUpdate);
    lerp->OnLerpFinish.Remove(this, &CanvasGroupAlphaModifier::HandleLerpFinish);
}

void CanvasGroupAlphaModifier::StartLerp() {
    canvasGroup = GetComponent<CanvasGroup>();
    if (!canvasGroup) return;
    originValue = canvasGroup->Alpha();
    // The target alone decides: a rise from 0 to 0.3 still uses the disappearing time and curve.
    lerp = targetValue >= 0.5f ? std::make_shared<MyLerpObject>(appearTimeToReachTarget, appearAnimationCurve)
                               : std::make_shared<MyLerpObject>(dissapearTimeToReachTarget, disappearAnimationCurve);
    lerp->OnLerpUpdate.Add(this, &CanvasGroupAlphaModifier::HandleLerpUpdate);
    lerp->OnLerpFinish.Add(this, &CanvasGroupAlphaModifier::HandleLerpFinish);
    _routine = StartRoutine(lerp->C_StartLerp());
}

} // namespace Zelvo::Utils::UI
