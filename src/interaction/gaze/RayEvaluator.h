#pragma once

#include "interaction/gaze/RayInteractable.h"

namespace Zelvo::XRInteractionSystem::RaySensorSystem {

/// A result, and then that it has finished.
struct RayEvaluatorEvents {
    static void Describe(Type<RayEvaluatorEvents>& type);

    SceneEvent<> OnEvaluationFinished, OnEvaluationSucceed, OnEvaluationError;
};

/// Judges the targets of the sensor on its object: at intervals, reporting only success, and when time runs out,
/// reporting either way. Reporting does not stop it, and past the limit it reports in every frame, so a scene disables
/// it from OnEvaluationFinished. Each enabling starts afresh. Without a sensor it reports nothing.
class RayEvaluator : public Component {
public:
    static void Describe(Type<RayEvaluator>& type);

    bool PeriodicEvaluationEnabled() const { return periodicEvaluationEnabled; }
    /// Pauses and resumes the intervals, if it was on at the enabling.
    void SetPeriodicEvaluationEnabled(bool enabled) { periodicEvaluationEnabled = enabled; }
    bool FinalEvaluationEnabled() const { return finalEvaluationEnabled; }
    void SetFinalEvaluationEnabled(bool enabled) { finalEvaluationEnabled = enabled; }

    void Evaluate();
    void FinalEvaluation();

    RayEvaluatorEvents evaluatorEvents;

protected:
    void OnEnable() override;
    void OnDisable() override { CancelCalls(&RayEvaluator::Tick); }
    void OnFrame() override;

    virtual bool HasEvaluationSucceed() const = 0;
    /// Unchecks the targets and makes them unavailable; their timers stay.
    void SwitchOffEvaluation();
    RaySensor::Targets Targets() const { return _sensor ? _sensor->RayInteractables() : RaySensor::Targets(); }
    bool AreAllChecked() const { return std::ranges::all_of(Targets(), &RayInteractable::CheckedState); }

private:
    void Tick();

    bool periodicEvaluationEnabled = false;
    float checkIntervals = 1; ///< Scaled seconds, as is the limit.
    bool finalEvaluationEnabled = false;
    float timerLimit = 0;

    float timer = 0;
    Ref<RaySensor> _sensor;
};

/// Succeeds once all, or any, of the targets have been looked at.
class CheckersLookedEvaluator : public RayEvaluator {
public:
    enum class CheckType { All = 0, Any = 1 };

    static void Describe(Type<CheckersLookedEvaluator>& type);

private:
    bool HasEvaluationSucceed() const override;

    CheckType _checkType = CheckType::All;
};

/// Succeeds once the targets together have been looked at for longer than a given time.
class TargetTimeLookingEvaluator : public RayEvaluator {
public:
    static void Describe(Type<TargetTimeLookingEvaluator>& type);

private:
    bool HasEvaluationSucceed() const override;

    float _targetTime = 0;
};

} // namespace Zelvo::XRInteractionSystem::RaySensorSystem
