#pragma once

#include "engine/Engine.h"

namespace Zelvo::Analytics {

/// An element may be none, as a file may hold null.
template <class T>
using RecordList = std::vector<std::shared_ptr<T>>;

/// Something that an assessment asks for, and whether it was done.
struct ChecklistItemForAssessment {
    static constexpr std::string_view Table = "ChecklistItemForAssessment";

    static void Describe(Type<ChecklistItemForAssessment>& type);

    ChecklistItemForAssessment() = default;
    ChecklistItemForAssessment(OptionalText assessmentId, OptionalText checklistId, bool isChecked);

    int checklistItemsForAssessmentId = 0;
    OptionalText AssessmentId, ChecklistId;
    bool Checked = false;
};

/// An error that the trainee made.
struct ErrorCommitedInAssestement {
    static constexpr std::string_view Table = "ErrorCommitedInAssesstement";

    static void Describe(Type<ErrorCommitedInAssestement>& type);

    ErrorCommitedInAssestement() = default;
    ErrorCommitedInAssestement(OptionalText assessmentId, OptionalText errorId);

    int errorCommitedInAssestementId = 0;
    OptionalText ErrorId, AssessmentId;
};

/// A remark on an assessment, and whether it applies.
struct RemarkItemForAssessment {
    static constexpr std::string_view Table = "RemarkItemForAssessment";

    static void Describe(Type<RemarkItemForAssessment>& type);

    RemarkItemForAssessment() = default;
    RemarkItemForAssessment(OptionalText assessmentId, OptionalText remarkId, bool succeded);

    int remarkItemForAssessmentId = 0;
    OptionalText RemarkId, AssessmentId;
    bool Succeded = false;
};

/// The judging of an exercise.
struct Assessment {
    static constexpr std::string_view Table = "Assessment";

    static void Describe(Type<Assessment>& type);

    Assessment() = default;
    /// With a new id, starting now.
    Assessment(OptionalText assessmentDefinitionId, OptionalText exerciseId);

    /// Moves the end to now. It is called at every update, not only the last.
    void FinishAssement(bool passed);
    /// In ticks since the start.
    std::int64_t GetSimulationTime(DateTime endDateTime) const { return (endDateTime - AssessmentStartDate).ticks; }

    OptionalText AssessmentId, ExerciseId, AssessmentDefinitionId;
    DateTime AssessmentStartDate, AssessmentEndDate;
    std::int64_t AssessmentDuration = 0;
    bool Passed = false;
    RecordList<ChecklistItemForAssessment> Checklists;
    RecordList<ErrorCommitedInAssestement> Errors;
    RecordList<RemarkItemForAssessment> Remarks;
};

} // namespace Zelvo::Analytics
