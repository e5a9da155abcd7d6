#pragma once

#include "engine/ui/drawing/Canvas.h"
#include "ui/fading/MyLerpObject.h"

namespace Zelvo::Utils::UI {

/// Eases the canvas group of its object to an opacity. Enabled means fading: it disables itself at the end.
class CanvasGroupAlphaModifier : public Component {
public:
    static void Describe(Type<CanvasGroupAlphaModifier>& type);

    /// A fade that is running keeps its curve and its pace, and only heads for the new value.
    void SetCanvasAlphaTo(float toValue);

protected:
    void OnEnable() override { StartLerp(); }
    void OnDisable() override;

private:
    void StartLerp();
    void HandleLerpUpdate(float t) { canvasGroup->SetAlpha(Lerp(originValue, targetValue, t)); }
    void HandleLerpFinish() { SetEnabled(false); }

    // A target of 0.5 or more counts as appearing.
    float appearTimeToReachTarget = 0, dissapearTimeToReachTarget = 0;
    float targetValue = 0;
    Curve appearAnimationCurve = Curve::EaseInOut(), disappearAnimationCurve = Curve::EaseInOut();

    Ref<CanvasGroup> canvasGroup;
    float originValue = 0;
    std::shared_ptr<MyLerpObject> lerp;
    RoutineHandle _routine;
};

} // namespace Zelvo::Utils::UI
