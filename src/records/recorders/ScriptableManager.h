#pragma once

#include "records/model/Assessment.h"
#include "records/model/Exercise.h"
#include "records/model/Session.h"

namespace Zelvo::Analytics {

/// The named assets through which the recorders publish their ids and read what the scene has decided; they are in
/// content/records. One that is missing is warned of and reads as empty, so the record is still written. Main thread.
class ScriptableManager {
public:
    static constexpr std::string_view SessionIdScriptablePath = "Session/SessionId";
    static constexpr std::string_view ExerciseIdScriptablePath = "Exercise/ExerciseId";
    static constexpr std::string_view ExerciseNameIdScriptablePath = "Exercise/ExerciseNameId";
    static constexpr std::string_view ExercisePassedScriptablePath = "Exercise/ExercisePassed";
    static constexpr std::string_view ExerciseRawScoreScriptablePath = "Exercise/ExerciseRawScore";
    static constexpr std::string_view ExerciseMinScoreScriptablePath = "Exercise/ExerciseMinScore";
    static constexpr std::string_view ExerciseMaxScoreScriptablePath = "Exercise/ExerciseMaxScore";
    static constexpr std::string_view AssessmentIdScriptablePath = "Assessment/AssessmentId";
    static constexpr std::string_view AssessmentNameIdScriptablePath = "Assessment/AssessmentNameId";
    static constexpr std::string_view AssessmentPassedScriptablePath = "Assessment/AssessmentPassed";
    static constexpr std::string_view AssessmentChecklistsScriptablePath = "Assessment/AssessmentChecklists";
    static constexpr std::string_view AssessmentErrorsScriptablePath = "Assessment/AssessmentErrors";
    static constexpr std::string_view AssessmentRemarksScriptablePath = "Assessment/AssessmentRemarks";

    // Each publishes the id of a record, unless there is none.
    static void UpdateSession(const std::shared_ptr<Session>& session);
    static void UpdateExercise(const std::shared_ptr<Exercise>& exercise);
    static void UpdateAssessment(const std::shared_ptr<Assessment>& assessment);

    static void UpdateSessionId(OptionalText sessionId);
    static void UpdateExerciseId(OptionalText exerciseId);
    static void UpdateAssessmentId(OptionalText assessmentId);

    static OptionalText GetSessionId();
    static OptionalText GetExerciseId();
    static OptionalText GetExerciseNameId();
    static bool GetExercisePassed();
    static float GetExerciseRawScore();
    static float GetExerciseMinScore();
    static float GetExerciseMaxScore();
    static OptionalText GetAssessmentId();
    static OptionalText GetAssessmentNameId();
    static bool GetAssessmentPassed();

    /// One item for each variable of the set, under the variable's name.
    static RecordList<ChecklistItemForAssessment> GetAssessmentChecklists();
    // One item for each variable of the set that is true.
    static RecordList<ErrorCommitedInAssestement> GetAssessmentErrors();
    static RecordList<RemarkItemForAssessment> GetAssessmentRemarks();
};

} // namespace Zelvo::Analytics
