#include "records/recorders/RecorderActions.h"

#include "records/model/JsonManager.h"

namespace Zelvo::Analytics {

void SessionActions::Describe(Type<SessionActions>& type) {
    type.Field("OnSessionStarting", &SessionActions::OnSessionStarting)
        .Field("OnSessionStarted", &SessionActions::OnSessionStarted)
        .Field("OnSessionFinishing", &SessionActions::OnSessionFinishing)
        .Field("OnSessionFinished", &SessionActions::OnSessionFinished)
        .Operation("StartSession", &SessionActions::StartSession)
        .Operation("EndSession", &SessionActions::EndSession);
}

void SessionActions::OnEnable() {
    auto& events = SessionManager::Events();
    Relay(events.SessionStarting, OnSessionStarting);
    Relay(events.SessionStarted, OnSessionStarted);
    Relay(events.SessionFinishing, OnSessionFinishing);
    Relay(events.SessionFinished, OnSessionFinished);
}

void ExerciseActions::Describe(Type<ExerciseActions>& type) {
    type.Field("OnExerciseStarting", &ExerciseActions::OnExerciseStarting)
        .Field("OnExerciseStarted", &ExerciseActions::OnExerciseStarted)
        .Field("OnExerciseFinishing", &ExerciseActions::OnExerciseFinishing)
        .Field("OnExerciseEvaluated", &ExerciseActions::OnExerciseEvaluated)
        .Field("OnExerciseCancelled", &ExerciseActions::OnExerciseCancelled)
        .Operation("StartExercise", &ExerciseActions::StartExercise)
        .Operation("EndExerciseByUserCompletion", &ExerciseActions::EndExerciseByUserCompletion)
        .Operation("EndExerciseByInstructorFinishAction", &ExerciseActions::EndExerciseByInstructorFinishAction)
        .Operation("EndExerciseByUserFinishAction", &ExerciseActions::EndExerciseByUserFinishAction)
        .Operation("EndExerciseByInstructorRestartAction", &ExerciseActions::EndExerciseByInstructorRestartAction)
        .Operation("EndExerciseByUserRestartAction", &ExerciseActions::EndExerciseByUserRestartAction)
        .Operation("EndExerciseByUserError", &ExerciseActions::EndExerciseByUserError);
}

void ExerciseActions::OnEnable() {
    auto& events = ExerciseManager::Events();
    Relay(events.OnExerciseStarting, OnExerciseStarting);
    Relay(events.OnExerciseStarted, OnExerciseStarted);
    Relay(events.OnExerciseFinishing, OnExerciseFinishing);
    Relay(events.OnExerciseEvaluated, OnExerciseEvaluated);
    Relay(events.OnExerciseCancelled, OnExerciseCancelled);
}

void AssessmentActions::Describe(Type<AssessmentActions>& type) {
    type.Field("AssessmentStarting", &AssessmentActions::AssessmentStarting)
        .Field("AssessmentStarted", &AssessmentActions::AssessmentStarted)
        .Field("AssessmentFinishing", &AssessmentActions::AssessmentFinishing)
        .Field("AssessmentFinished", &AssessmentActions::AssessmentFinished)
        .Operation("StartAssessment", &AssessmentActions::StartAssessment)
        .Operation("EndAssessment", &AssessmentActions::EndAssessment);
}

void AssessmentActions::OnEnable() {
    auto& events = AssessmentManager::Events();
    Relay(events.AssessmentStarting, AssessmentStarting);
    Relay(events.AssessmentStarted, AssessmentStarted);
    Relay(events.AssessmentFinishing, AssessmentFinishing);
    Relay(events.AssessmentFinished, AssessmentFinished);
}

void UnsavedRecordsActions::Describe(Type<UnsavedRecordsActions>& type) {
    type.Field("OnRecordsUnsaved", &UnsavedRecordsActions::OnRecordsUnsaved)
        .Field("OnRecordsSaved", &UnsavedRecordsActions::OnRecordsSaved);
}

void UnsavedRecordsActions::OnEnable() {
    _isUnsaved = false;
    Look();
}

void UnsavedRecordsActions::OnAfterFrame() { Look(); }

void UnsavedRecordsActions::Look() {
    const bool isUnsaved = JsonManager::UnsavedCount() > 0;
    if (std::exchange(_isUnsaved, isUnsaved) == isUnsaved) return;
    (isUnsaved ? OnRecordsUnsaved : OnRecordsSaved).Invoke();
}

} // namespace Zelvo::Analytics
