/*
 * Turns elapsed clock time into eased progress. Each frame Run divides the elapsed time by the
 * duration, passes it through Eased and hands it to the listeners; the finish event and then the
 * callback follow.
 */
#include "ui/fading/MyLerpObject.h"

namespace Zelvo::Utils {

float MyLerpCurve::GetTimeValue(float t, LerpCurve curve) {
    switch (curve) {
    case LerpCurve::Linear: return t;
    case LerpCurve::EaseOut: return std::sin(t * Pi / 2);
    case LerpCurve::EaseIn: return 1 - std::cos(t * Pi / 2);
    case LerpCurve::Exponential: return t * t;
    // At t = 0.25 this gives 0.0625 * 2.5, about 0.16.
    case LerpCurve::EaseInOut: return t * t * (3 - 2 * t);
    case LerpCurve::EaserInOut: return t * t * t * (t * (6 * t - 15) + 10);
    default: return 0;
    }
}

MyLerpObject::MyLerpObject(float seconds, LerpCurve curve, FinishCallback callback)
    : OnFinishCallback(std::move(callback)), time(seconds), lerpCurve(curve) {}

MyLerpObject::MyLerpObject(float seconds, Curve curve, FinishCallback callback)
    : MyLerpObject(seconds, LerpCurve::CustomAnimationCurve, std::move(callback)) {
    customAnimationCurve = std::move(curve);
}

Routine MyLerpObject::Run(std::shared_ptr<MyLerpObject> self) {
    // Copied, so a change of `time` affects the next run only.
    const float duration = self->time;
    const double start = App().GetClock().Time();
    float elapsed = 0;
    // The test looks at the progress already reported. With a duration of 1 and frames of 0.4 s,
    // the updates get 0, 0.4, 0.8 and 1.2, so the end is not missed.
    do {
        elapsed = static_cast<float>(App().GetClock().Time() - start);
        self->OnLerpUpdate.Invoke(self->Eased(duration > 0 ? elapsed / duration : 1));
        co_await EndOfFrame();
    } while (duration > 0 && elapsed <= duration);

    self->OnLerpFinish.Invoke();
    if (self->OnFinishCallback) self->OnFinishCallback();
}

float MyLerpObject::Eased(float t) const {
    if (lerpCurve != LerpCurve::CustomAnimationCurve) return MyLerpCurve::GetTimeValue(t, lerpCurve);
    return MyLerpCurve::GetTimeValueForCustomAnimationCurve(t, customAnimationCurve);
}

} // namespace Zelvo::Utils
