/*
 * Judges whether a sensor's targets have been looked at enough, and reports through events.
 * Repeated ticks lead to Evaluate and an expired timer to FinalEvaluation; both ask the subclass
 * through HasEvaluationSucceed, raise the result and then reset the targets in
 * SwitchOffEvaluation. The subclasses differ only in that one question, answered from the targets'
 * checked states or timers.
 */
#include "interaction/gaze/RayEvaluator.h"

namespace Zelvo::XRInteractionSystem::RaySensorSystem {

void RayEvaluatorEvents::Describe(Type<RayEvaluatorEvents>& type) {
    type.Field("OnEvaluationFinished", &RayEvaluatorEvents::OnEvaluationFinished)
        .Field("OnEvaluationSucceed", &RayEvaluatorEvents::OnEvaluationSucceed)
        .Field("OnEvaluationError", &RayEvaluatorEvents::OnEvaluationError);
}

void RayEvaluator::Describe(Type<RayEvaluator>& type) {
    using Self = RayEvaluator;
    type.Field("periodicEvaluationEnabled", &Self::periodicEvaluationEnabled)
        .Field("checkIntervals", &Self::checkIntervals)
        .Field("finalEvaluationEnabled", &Self::finalEvaluationEnabled)
        .Field("timerLimit", &Self::timerLimit)
        .Field("evaluatorEvents", &Self::evaluatorEvents)
        .Property("PeriodicEvaluationEnabled", &Self::PeriodicEvaluationEnabled, &Self::SetPeriodicEvaluationEnabled)
        .Property("FinalEvaluationEnabled", &Self::FinalEvaluationEnabled, &Self::SetFinalEvaluationEnabled)
        .Operation("Evaluate", &Self::Evaluate)
        .Operation("FinalEvaluation", &Self::FinalEvaluation);
}

void RayEvaluator::Evaluate() {
    if (!_sensor || !HasEvaluationSucceed()) return;
    // Raised before the targets are reset, so a listener to the result can still read which were
    // checked. By OnEvaluationFinished those states are cleared.
    evaluatorEvents.OnEvaluationSucceed.Invoke();
    SwitchOffEvaluation();
}

void RayEvaluator::FinalEvaluation() {
    if (!_sensor) return;
    (HasEvaluationSucceed() ? evaluatorEvents.OnEvaluationSucceed : evaluatorEvents.OnEvaluationError).Invoke();
    SwitchOffEvaluation();
}

void RayEvaluator::OnEnable() {
    // Comes before the loop below, as Targets is empty without a sensor.
    _sensor = GetComponent<RaySensor>();
    timer = 0;
    // Scheduled first, so that a listener below which disables this also cancels it.
    if (periodicEvaluationEnabled) CallRepeatedly(checkIntervals, checkIntervals, &RayEvaluator::Tick);
    for (const Ref<RayInteractable>& target : Targets()) {
        // Clears what an earlier run left behind, so that old looks do not count towards this one.
        if (target) target->SetCheckedState(false);
        if (target) target->ResetTimer();
    }
}

void RayEvaluator::OnFrame() {
    if (!finalEvaluationEnabled) return;
    // Counts only while the final evaluation is enabled, so switching it off pauses the time and
    // switching it on again resumes it.
    timer += DeltaTime();
    // The limit itself counts as expired, so a limit of 0 reports in the first frame.
    if (timer >= timerLimit) FinalEvaluation();
}

void RayEvaluator::SwitchOffEvaluation() {
    for (const Ref<RayInteractable>& target : Targets()) {
        // Unchecking comes first, so a checked target raises OnUnchecked before the OnLookStopped
        // and OnUnavailable that making it unavailable can raise.
        if (target) target->SetCheckedState(false);
        if (target) target->SetIsRayInteractableActive(false);
    }
    evaluatorEvents.OnEvaluationFinished.Invoke();
}

void RayEvaluator::Tick() {
    // The repeating call keeps running while the flag is off, which lets the setter resume it
    // without scheduling anew.
    if (periodicEvaluationEnabled) Evaluate();
}

void CheckersLookedEvaluator::Describe(Type<CheckersLookedEvaluator>& type) {
    type.Base<RayEvaluator>().Field("_checkType", &CheckersLookedEvaluator::_checkType);
}

bool CheckersLookedEvaluator::HasEvaluationSucceed() const {
    // With no targets, All succeeds and Any does not.
    return _checkType == CheckType::All ? AreAllChecked()
                                        : std::ranges::any_of(Targets(), &RayInteractable::CheckedState);
}

void TargetTimeLookingEvaluator::Describe(Type<TargetTimeLookingEvaluator>& type) {
    type.Base<RayEvaluator>().Field("_targetTime", &TargetTimeLookingEvaluator::_targetTime);
}

bool TargetTimeLookingEvaluator::HasEvaluationSucceed() const {
    float total = 0;
    for (const Ref<RayInteractable>& target : Targets()) total += target->Timer();
    // The total must exceed the target time. With 3 seconds asked for, looks of 2 and 1.5 seconds
    // succeed, while 2 and 1 do not.
    return total > _targetTime;
}

} // namespace Zelvo::XRInteractionSystem::RaySensorSystem
