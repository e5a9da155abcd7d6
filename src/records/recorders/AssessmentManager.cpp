#include "records/recorders/AssessmentManager.h"

#include "records/model/JsonManager.h"
#include "records/recorders/Announcer.h"
#include "records/recorders/ScriptableManager.h"

namespace Zelvo::Analytics {
namespace {

struct Recorder {
    std::shared_ptr<Assessment> current;
    Announcer announcer;
};

Recorder& TheRecorder() { return App().Shared<Recorder>(); }

void Write(const std::shared_ptr<Assessment>& assessment) {
    JsonManager::UpdateAssessment(assessment);
    ScriptableManager::UpdateAssessment(assessment);
    JsonManager::UpdateChecklistItemForAssessment(assessment->Checklists);
    JsonManager::UpdateErrorCommitedInAssestement(assessment->Errors);
    JsonManager::UpdateRemarkItemForAssessment(assessment->Remarks);
}

} // namespace

void AssessmentManager::StartAssessment(OptionalText nameId) {
    Recorder& recorder = TheRecorder();
    if (recorder.current || recorder.announcer.IsAnnouncing()) return;
    recorder.announcer.Announce(Events().AssessmentStarting);

    if (IsNoneOrEmpty(nameId)) nameId = ScriptableManager::GetExerciseNameId();
    const auto assessment = std::make_shared<Assessment>(std::move(nameId), ScriptableManager::GetExerciseId());
    recorder.current = assessment;
    Write(assessment);
    // A listener of the published id may have ended it already.
    if (recorder.current == assessment) Events().AssessmentStarted.Invoke();
}

void AssessmentManager::UpdateAssessment(const AssessmentOutcome& outcome) {
    const std::shared_ptr<Assessment> assessment = TheRecorder().current;
    if (!assessment) return;
    assessment->FinishAssement(outcome.passed ? *outcome.passed : ScriptableManager::GetAssessmentPassed());
    assessment->Checklists = outcome.checklists ? *outcome.checklists : ScriptableManager::GetAssessmentChecklists();
    assessment->Errors = outcome.errors ? *outcome.errors : ScriptableManager::GetAssessmentErrors();
    assessment->Remarks = outcome.remarks ? *outcome.remarks : ScriptableManager::GetAssessmentRemarks();
    Write(assessment);
}

void AssessmentManager::EndAssessment(const AssessmentOutcome& outcome) {
    Recorder& recorder = TheRecorder();
    const std::shared_ptr<Assessment> assessment = recorder.current;
    if (!assessment || recorder.announcer.IsAnnouncing()) return;
    recorder.announcer.Announce(Events().AssessmentFinishing);
    UpdateAssessment(outcome);
    if (recorder.current != assessment) return;
    recorder.current.reset();
    Events().AssessmentFinished.Invoke();
}

} // namespace Zelvo::Analytics
