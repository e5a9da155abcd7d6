/*
 * Builds and describes the records of one assessment: the assessment itself and its checklist
 * items, errors and remarks. The assessment makes its own id, and the smaller records carry that
 * id to refer back to it. JsonManager matches stored records by these text ids, not by the integer
 * ids, which the constructors leave at 0.
 */
#include "records/model/Assessment.h"

namespace Zelvo::Analytics {

void ChecklistItemForAssessment::Describe(Type<ChecklistItemForAssessment>& type) {
    type.Field("checklistItemsForAssessmentId", &ChecklistItemForAssessment::checklistItemsForAssessmentId)
        .Field("AssessmentId", &ChecklistItemForAssessment::AssessmentId)
        .Field("ChecklistId", &ChecklistItemForAssessment::ChecklistId)
        .Field("Checked", &ChecklistItemForAssessment::Checked);
}

// Checked is not part of the key in JsonManager, so saving the same assessment and checklist ids
// again with another value replaces the stored item.
ChecklistItemForAssessment::ChecklistItemForAssessment(OptionalText assessmentId, OptionalText checklistId,
                                                       bool isChecked)
    : AssessmentId(std::move(assessmentId)), ChecklistId(std::move(checklistId)), Checked(isChecked) {}

void ErrorCommitedInAssestement::Describe(Type<ErrorCommitedInAssestement>& type) {
    type.Field("errorCommitedInAssestementId", &ErrorCommitedInAssestement::errorCommitedInAssestementId)
        .Field("ErrorId", &ErrorCommitedInAssestement::ErrorId)
        .Field("AssessmentId", &ErrorCommitedInAssestement::AssessmentId);
}

// The assessment id comes first here, although ErrorId is declared first. Both have the same type,
// so swapped arguments would still compile. The two ids are the whole key: the same error saved
// twice for one assessment stays one record.
ErrorCommitedInAssestement::ErrorCommitedInAssestement(OptionalText assessmentId, OptionalText errorId)
    : ErrorId(std::move(errorId)), AssessmentId(std::move(assessmentId)) {}

void RemarkItemForAssessment::Describe(Type<RemarkItemForAssessment>& type) {
    type.Field("remarkItemForAssessmentId", &RemarkItemForAssessment::remarkItemForAssessmentId)
        .Field("RemarkId", &RemarkItemForAssessment::RemarkId)
        .Field("AssessmentId", &RemarkItemForAssessment::AssessmentId)
        .Field("Succeded", &RemarkItemForAssessment::Succeded);
}

RemarkItemForAssessment::RemarkItemForAssessment(OptionalText assessmentId, OptionalText remarkId, bool succeded)
    : RemarkId(std::move(remarkId)), AssessmentId(std::move(assessmentId)), Succeded(succeded) {}

void Assessment::Describe(Type<Assessment>& type) {
    type.Field("AssessmentId", &Assessment::AssessmentId)
        .Field("ExerciseId", &Assessment::ExerciseId)
        .Field("AssessmentDefinitionId", &Assessment::AssessmentDefinitionId)
        .Field("AssessmentStartDate", &Assessment::AssessmentStartDate)
        .Field("AssessmentEndDate", &Assessment::AssessmentEndDate)
        .Field("AssessmentDuration", &Assessment::AssessmentDuration)
        .Field("Passed", &Assessment::Passed)
        .Field("Checklists", &Assessment::Checklists)
        .Field("Errors", &Assessment::Errors)
        .Field("Remarks", &Assessment::Remarks);
}

// The new id is made only here; a default-constructed assessment has none. The end copies the
// start instead of reading the clock again, so both are equal at first. This relies on
// AssessmentStartDate being declared before AssessmentEndDate, since members are initialised in
// that order.
Assessment::Assessment(OptionalText assessmentDefinitionId, OptionalText exerciseId)
    : AssessmentId(Guid::New().ToString()),
      ExerciseId(std::move(exerciseId)),
      AssessmentDefinitionId(std::move(assessmentDefinitionId)),
      AssessmentStartDate(App().GetClock().Now()),
      AssessmentEndDate(AssessmentStartDate) {}

// The duration is counted from the start each time and not added up: with a start at tick 1000,
// calls at 1600 and 2500 give 600 and then 1500. Each call also replaces the earlier verdict.
void Assessment::FinishAssement(bool passed) {
    AssessmentEndDate = App().GetClock().Now();
    AssessmentDuration = GetSimulationTime(AssessmentEndDate);
    Passed = passed;
}

} // namespace Zelvo::Analytics
