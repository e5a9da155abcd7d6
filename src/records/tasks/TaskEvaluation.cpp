#include "records/tasks/TaskEvaluation.h"

namespace Zelvo::Tasks {
namespace {

bool IsTrue(const Ref<BoolVariable>& variable) { return variable->Value(); }

} // namespace

void TaskBoolVariableRelationDictionary::Describe(Type<TaskBoolVariableRelationDictionary>& type) {
    type.Field("map", &TaskBoolVariableRelationDictionary::map);
}

TaskEvaluator::Watcher::Watcher(const TaskEvaluator& evaluator, Ref<Task> task, Ref<BoolVariable> variable)
    : _evaluator(evaluator), _task(task), _variable(variable) {
    _task->OnStatusChange.Add(this, &Watcher::Decide);
}

TaskEvaluator::Watcher::~Watcher() {
    if (_task) _task->OnStatusChange.Remove(this, &Watcher::Decide);
}

void TaskEvaluator::Watcher::Decide() {
    if (const std::optional<bool> verdict = _evaluator.Verdict(*_task)) _variable->SetValueAndLock(*verdict);
}

void TaskEvaluator::Watch(TaskMap tasks) {
    if (!tasks) return;
    for (const auto& [task, variable] : tasks->map) _watchers.emplace_back(*this, task, variable);
}

void TaskEvaluator::SwitchAll(TaskMap tasks, Ref<TaskStatus> status) {
    if (!tasks) return;
    for (const auto& [task, variable] : tasks->map) task->SwitchStatus(status);
}

void TaskEvaluator::ForceAll(TaskMap tasks, Ref<TaskStatus> status) {
    if (!tasks) return;
    for (const auto& [task, variable] : tasks->map) task->ForceStatusWithoutNotify(status);
}

void TaskEvaluator::AddAll(TaskMap tasks, Ref<BoolVariableRuntimeSet> set) {
    if (!tasks) return;
    for (const auto& [task, variable] : tasks->map) set->Add(variable);
}

void TaskController::Describe(Type<TaskController>& type) {
    type.Field("_analyticsBoolRuntimeSet", &TaskController::_analyticsBoolRuntimeSet)
        .Field("_taskToAnalyticsRelationDictionary", &TaskController::_taskToAnalyticsRelationDictionary)
        .Operation("SwitchAllAllTasksStatusTo", &TaskController::SwitchAllAllTasksStatusTo)
        .Operation("ForceAllTasksStatusTo", &TaskController::ForceAllTasksStatusTo)
        .Operation("AddAllTasksToAnalyticsList", &TaskController::AddAllTasksToAnalyticsList)
        .Operation("ForceAllAnalyticsListItemsStateTo", &TaskController::ForceAllAnalyticsListItemsStateTo);
}

std::optional<bool> TaskController::Verdict(const Task& task) const {
    const TaskStatusGroups& groups = *_taskStatusGroups;
    if (task.IsInAnyOf(groups.NotFinishedStatuses)) return std::nullopt;
    return task.CurrentStatus ==
           (task.IsInAnyOf(groups.FinishedStatuses) ? groups._PassedStatus : groups._ErrorMadeStatus);
}

void TaskManager::Describe(Type<TaskManager>& type) {
    type.Field("_assessmentErrors", &TaskManager::_assessmentErrors)
        .Field("_assessmentRemarks", &TaskManager::_assessmentRemarks)
        .Field("_assessmentChecklist", &TaskManager::_assessmentChecklist)
        .Field("_taskBoolVariableErrorDictionary", &TaskManager::_taskBoolVariableErrorDictionary)
        .Field("_taskRemarkVariableDictionary", &TaskManager::_taskRemarkVariableDictionary)
        .Field("_taskChecklistVariableDictionary", &TaskManager::_taskChecklistVariableDictionary)
        .Operation("ChangeAllErrorTasks", &TaskManager::ChangeAllErrorTasks)
        .Operation("ChangeAllChecklistTasks", &TaskManager::ChangeAllChecklistTasks)
        .Operation("ChangeAllErrorTasksWithoutNotify", &TaskManager::ChangeAllErrorTasksWithoutNotify)
        .Operation("ChangeAllChecklistTasksWithoutNotify", &TaskManager::ChangeAllChecklistTasksWithoutNotify)
        .Operation("SetAllAssessmentErrors", &TaskManager::SetAllAssessmentErrors)
        .Operation("SetAllAssessmentRemarks", &TaskManager::SetAllAssessmentRemarks)
        .Operation("SetAllAssessmentChecklist", &TaskManager::SetAllAssessmentChecklist)
        .Operation("AddErrorsToAssessmentErrors", &TaskManager::AddErrorsToAssessmentErrors)
        .Operation("AddRemarksToAssessmentRemarks", &TaskManager::AddRemarksToAssessmentRemarks)
        .Operation("AddChecklistToAssessmentChecklist", &TaskManager::AddChecklistToAssessmentChecklist);
    DescribeOn(type);
}

void TaskManager::OnEnable() {
    Watch(_taskBoolVariableErrorDictionary);
    Watch(_taskRemarkVariableDictionary);
    Watch(_taskChecklistVariableDictionary);
}

std::optional<bool> TaskManager::Verdict(const Task& task) const {
    if (task.IsInAnyOf({_NotStartedStatus, _StartedStatus})) return std::nullopt;
    return task.IsInAnyOf({_PassedStatus, _ErrorMadeStatus});
}

void FinalEvaluationBasedOnChecklistCorrect::Describe(Type<FinalEvaluationBasedOnChecklistCorrect>& type) {
    using Self = FinalEvaluationBasedOnChecklistCorrect;
    type.Field("_checklistItems", &Self::_checklistItems)
        .Field("_onExercisePassed", &Self::_onExercisePassed)
        .Field("_onExerciseFailed", &Self::_onExerciseFailed)
        .Operation("Evaluate", &Self::Evaluate);
}

void FinalEvaluationBasedOnChecklistCorrect::Evaluate() {
    (std::ranges::all_of(_checklistItems->Items(), IsTrue) ? _onExercisePassed : _onExerciseFailed).Invoke();
}

void FinalEvaluationBasedOnErrorsMade::Describe(Type<FinalEvaluationBasedOnErrorsMade>& type) {
    using Self = FinalEvaluationBasedOnErrorsMade;
    type.Field("_exerciseRemarks", &Self::_exerciseRemarks)
        .Field("_onExercisePassed", &Self::_onExercisePassed)
        .Field("_onExerciseFailed", &Self::_onExerciseFailed)
        .Operation("Evaluate", &Self::Evaluate);
}

void FinalEvaluationBasedOnErrorsMade::Evaluate() {
    (std::ranges::none_of(_exerciseRemarks->Items(), IsTrue) ? _onExercisePassed : _onExerciseFailed).Invoke();
}

} // namespace Zelvo::Tasks
