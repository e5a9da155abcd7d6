#pragma once

#include "engine/Engine.h"

namespace Zelvo::Utils {

enum class LerpCurve { Linear, EaseOut, EaseIn, Exponential, EaseInOut, EaserInOut, CustomAnimationCurve };

struct MyLerpCurve {
    /// `t` is not clamped. 0 for CustomAnimationCurve, as there is no curve to ask.
    static float GetTimeValue(float t, LerpCurve curve);
    static float GetTimeValueForCustomAnimationCurve(float t, const Curve& curve) { return curve.Evaluate(t); }
};

/// Drives one interpolation: reports an eased progress once a frame, and then the end. The caller decides what that
/// moves. Make it with std::make_shared: a run keeps it alive.
class MyLerpObject : public std::enable_shared_from_this<MyLerpObject> {
public:
    using FinishCallback = std::function<void()>;
    using UpdateAction = Event<float>;
    using FinishAction = Event<>;

    MyLerpObject(float seconds, LerpCurve curve, FinishCallback callback = {});
    MyLerpObject(float seconds, Curve curve, FinishCallback callback = {});

    /// One run, in scaled time. The first update has t = 0, and the last usually a little more than 1; without a
    /// duration there is one, with t = 1. A run that is stopped ends silently.
    Routine C_StartLerp() { return Run(shared_from_this()); }

    FinishCallback OnFinishCallback; ///< Follows OnLerpFinish.
    UpdateAction OnLerpUpdate;
    FinishAction OnLerpFinish;
    float time;
    LerpCurve lerpCurve;
    Curve customAnimationCurve;

private:
    static Routine Run(std::shared_ptr<MyLerpObject> self);
    float Eased(float t) const;
};

} // namespace Zelvo::Utils
