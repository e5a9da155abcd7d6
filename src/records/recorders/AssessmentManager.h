#pragma once

#include "records/model/Assessment.h"

namespace Zelvo::Analytics {

/// What a caller has to say of an assessment. What is none is read from the record variables; an empty list is no
/// items.
struct AssessmentOutcome {
    std::optional<bool> passed;
    std::optional<RecordList<ChecklistItemForAssessment>> checklists;
    std::optional<RecordList<ErrorCommitedInAssestement>> errors;
    std::optional<RecordList<RemarkItemForAssessment>> remarks;
};

/// Records the one current assessment, which belongs to the exercise whose id was published last. Main thread only.
class AssessmentManager {
public:
    using AssessmentEventHandler = Event<>;

    /// The first write comes between the first two, and the last between the other two.
    struct AssessmentEvents {
        AssessmentEventHandler AssessmentStarting, AssessmentStarted, AssessmentFinishing, AssessmentFinished;
    };

    static AssessmentEvents& Events() { return App().Shared<AssessmentEvents>(); }

    /// Does nothing while an assessment is current; the others do nothing while none is.
    /// Without a name it takes the exercise's.
    static void StartAssessment(OptionalText nameId);
    static void UpdateAssessment(const AssessmentOutcome& outcome = {});
    static void EndAssessment(const AssessmentOutcome& outcome = {});
};

} // namespace Zelvo::Analytics
