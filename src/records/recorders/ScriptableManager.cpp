#include "records/recorders/ScriptableManager.h"

#include "state/sets/AssetSets.h"
#include "state/variables/FloatVariable.h"
#include "state/variables/StringVariable.h"

namespace Zelvo::Analytics {
namespace {

template <class T>
Ref<T> Named(std::string_view path) {
    const Ref<T> asset = LoadAsset<T>(path);
    if (!asset) Log::Warning(fmt::format("[ScriptableManager] The asset {} is missing.", path));
    return asset;
}

template <class Variable>
typename Variable::Held Read(std::string_view path) {
    const Ref<Variable> variable = Named<Variable>(path);
    return variable ? variable->Value() : typename Variable::Held();
}

void Publish(std::string_view path, OptionalText id) {
    if (const auto variable = Named<StringVariable>(path)) variable->SetValue(std::move(id));
}

std::vector<Ref<BoolVariable>> MembersOf(std::string_view path) {
    std::vector<Ref<BoolVariable>> members;
    if (const auto set = Named<BoolVariableRuntimeSet>(path)) members = set->Items();
    std::erase(members, Ref<BoolVariable>());
    return members;
}

} // namespace

void ScriptableManager::UpdateSession(const std::shared_ptr<Session>& session) {
    if (session) UpdateSessionId(session->SessionId);
}

void ScriptableManager::UpdateExercise(const std::shared_ptr<Exercise>& exercise) {
    if (exercise) UpdateExerciseId(exercise->ExerciseId);
}

void ScriptableManager::UpdateAssessment(const std::shared_ptr<Assessment>& assessment) {
    if (assessment) UpdateAssessmentId(assessment->AssessmentId);
}

void ScriptableManager::UpdateSessionId(OptionalText sessionId) {
    Publish(SessionIdScriptablePath, std::move(sessionId));
}
void ScriptableManager::UpdateExerciseId(OptionalText exerciseId) {
    Publish(ExerciseIdScriptablePath, std::move(exerciseId));
}
void ScriptableManager::UpdateAssessmentId(OptionalText assessmentId) {
    Publish(AssessmentIdScriptablePath, std::move(assessmentId));
}

OptionalText ScriptableManager::GetSessionId() { return Read<StringVariable>(SessionIdScriptablePath); }
OptionalText ScriptableManager::GetExerciseId() { return Read<StringVariable>(ExerciseIdScriptablePath); }
OptionalText ScriptableManager::GetExerciseNameId() { return Read<StringVariable>(ExerciseNameIdScriptablePath); }
bool ScriptableManager::GetExercisePassed() { return Read<BoolVariable>(ExercisePassedScriptablePath); }
float ScriptableManager::GetExerciseRawScore() { return Read<FloatVariable>(ExerciseRawScoreScriptablePath); }
float ScriptableManager::GetExerciseMinScore() { return Read<FloatVariable>(ExerciseMinScoreScriptablePath); }
float ScriptableManager::GetExerciseMaxScore() { return Read<FloatVariable>(ExerciseMaxScoreScriptablePath); }
OptionalText ScriptableManager::GetAssessmentId() { return Read<StringVariable>(AssessmentIdScriptablePath); }
OptionalText ScriptableManager::GetAssessmentNameId() { return Read<StringVariable>(AssessmentNameIdScriptablePath); }
bool ScriptableManager::GetAssessmentPassed() { return Read<BoolVariable>(AssessmentPassedScriptablePath); }

RecordList<ChecklistItemForAssessment> ScriptableManager::GetAssessmentChecklists() {
    const OptionalText assessmentId = GetAssessmentId();
    RecordList<ChecklistItemForAssessment> items;
    for (const auto& member : MembersOf(AssessmentChecklistsScriptablePath)) {
        items.push_back(std::make_shared<ChecklistItemForAssessment>(assessmentId, member->Name(), member->Value()));
    }
    return items;
}

RecordList<ErrorCommitedInAssestement> ScriptableManager::GetAssessmentErrors() {
    const OptionalText assessmentId = GetAssessmentId();
    RecordList<ErrorCommitedInAssestement> items;
    for (const auto& member : MembersOf(AssessmentErrorsScriptablePath)) {
        if (member->Value())
            items.push_back(std::make_shared<ErrorCommitedInAssestement>(assessmentId, member->Name()));
    }
    return items;
}

RecordList<RemarkItemForAssessment> ScriptableManager::GetAssessmentRemarks() {
    const OptionalText assessmentId = GetAssessmentId();
    RecordList<RemarkItemForAssessment> items;
    for (const auto& member : MembersOf(AssessmentRemarksScriptablePath)) {
        if (member->Value())
            items.push_back(std::make_shared<RemarkItemForAssessment>(assessmentId, member->Name(), true));
    }
    return items;
}

} // namespace Zelvo::Analytics
