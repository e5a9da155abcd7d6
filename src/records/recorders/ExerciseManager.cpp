#include "records/recorders/ExerciseManager.h"

#include "records/model/JsonManager.h"
#include "records/recorders/Announcer.h"
#include "records/recorders/CompanionManager.h"
#include "records/recorders/ScriptableManager.h"

namespace Zelvo::Analytics {
namespace {

using namespace AnalyticsConstants;

/// An exercise with the records that belong to it.
struct Attempt {
    std::shared_ptr<Exercise> exercise;
    std::shared_ptr<SessionsInExercise> sessionsInExercise;
    RecordList<ExerciseVariable> exerciseVariables;
};

struct Recorder {
    std::shared_ptr<Attempt> current;
    std::shared_ptr<Exercise> LastExercise;
    Announcer announcer;
};

Recorder& TheRecorder() { return App().Shared<Recorder>(); }

/// `operation` is the caller's name, for the log.
void End(const char* conclusion, const Event<>& outcome, const char* operation = __builtin_FUNCTION()) {
    Recorder& recorder = TheRecorder();
    const std::shared_ptr<Attempt> attempt = recorder.current;
    if (!attempt || recorder.announcer.IsAnnouncing()) return;
    attempt->exercise->Conclusion = conclusion;
    recorder.announcer.Announce(ExerciseManager::Events().OnExerciseFinishing);
    ExerciseManager::UpdateExercise();
    if (recorder.current != attempt) return;

    recorder.LastExercise = attempt->exercise;
    recorder.current.reset();
    outcome.Invoke();
    Log::Info(fmt::format("EndExercise: {}", operation));
}

void Observe(const std::string& name, const std::string& value, DateTime time) {
    if (const auto& attempt = TheRecorder().current) {
        attempt->exerciseVariables.push_back(
            std::make_shared<ExerciseVariable>(name, value, attempt->exercise->ExerciseId, time));
    }
}

} // namespace

void ExerciseManager::StartExercise(OptionalText nameId, DateTime exerciseStartDate, OptionalText exerciseTypeId) {
    Recorder& recorder = TheRecorder();
    if (recorder.current || recorder.announcer.IsAnnouncing()) return;
    recorder.announcer.Announce(Events().OnExerciseStarting);

    if (exerciseStartDate == DateTime()) exerciseStartDate = App().GetClock().Now();
    if (IsNoneOrEmpty(nameId)) nameId = ScriptableManager::GetExerciseNameId();
    const auto exercise = std::make_shared<Exercise>(std::move(nameId), exerciseStartDate, std::move(exerciseTypeId));
    exercise->Conclusion = UndefinedConclusion;
    const auto attempt = std::make_shared<Attempt>(
        exercise, std::make_shared<SessionsInExercise>(exercise->ExerciseId, ScriptableManager::GetSessionId()));
    recorder.current = attempt;
    UpdateExercise();
    // A listener of the published id may have ended it already.
    if (recorder.current == attempt) Events().OnExerciseStarted.Invoke();
}

void ExerciseManager::UpdateExerciseEmail(OptionalText userEmail) {
    const std::shared_ptr<Exercise>& last = TheRecorder().LastExercise;
    if (!last) return;
    last->UserEmail = std::move(userEmail);
    JsonManager::UpdateExercise(last);
}

void ExerciseManager::UpdateExercise() {
    const std::shared_ptr<Attempt> attempt = TheRecorder().current;
    if (!attempt) return;
    Exercise& exercise = *attempt->exercise;
    exercise.ExerciseEndDate = App().GetClock().Now();
    exercise.ExerciseDuration = (exercise.ExerciseEndDate - exercise.ExerciseStartDate).ticks;
    exercise.UserEmail = CompanionManager::GetUserEmail();
    exercise.Passed = ScriptableManager::GetExercisePassed();
    exercise.RawScore = ScriptableManager::GetExerciseRawScore();
    exercise.MinScore = ScriptableManager::GetExerciseMinScore();
    exercise.MaxScore = ScriptableManager::GetExerciseMaxScore();

    JsonManager::UpdateExercise(attempt->exercise);
    ScriptableManager::UpdateExercise(attempt->exercise);
    JsonManager::UpdateExerciseVariables(attempt->exerciseVariables);
    JsonManager::UpdateSessionsInExercise(attempt->sessionsInExercise);
}

void ExerciseManager::EndExerciseByUserCompletion() {
    End(UserCompletesExerciseConclusion, Events().OnExerciseEvaluated);
}
void ExerciseManager::EndExerciseByInstructorFinishAction() {
    End(InstructorEndsConclusion, Events().OnExerciseEvaluated);
}
void ExerciseManager::EndExerciseByUserFinishAction() { End(UserEndsConclusion, Events().OnExerciseEvaluated); }
void ExerciseManager::EndExerciseByUserError() { End(ErrorEndsConclusion, Events().OnExerciseEvaluated); }
void ExerciseManager::EndExerciseByInstructorRestartAction() {
    End(InstructorRestartsConclusion, Events().OnExerciseCancelled);
}
void ExerciseManager::EndExerciseByUserRestartAction() { End(UserRestartsConclusion, Events().OnExerciseCancelled); }
void ExerciseManager::EndExerciseByAppExitAction() { End(AppEndsConclusion, Events().OnExerciseCancelled); }

void ExerciseManager::AddExerciseVariable(const Utils::RuntimeSets::RuntimeSet& runtimeSet) {
    AddValue(runtimeSet.Name(), Join(runtimeSet.ItemNames(), ", "));
}

void ExerciseManager::AddValue(const std::string& name, const std::string& value) {
    Observe(name, value, App().GetClock().Now());
}

void ExerciseManager::AddTimestamp(const std::string& name, const std::string& time) {
    if (const auto parsed = DateTime::ParseExact(time, "yyyy-MM-dd HH:mm:ss.fff")) {
        Observe(name, "", *parsed);
    } else if (TheRecorder().current) {
        Log::Warning(fmt::format("Invalid DateTime format at {} with value {}.", name, time));
    }
}

} // namespace Zelvo::Analytics
