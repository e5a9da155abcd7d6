#pragma once

// From tasks to the bool variables that an assessment records: one for each task, decided and locked by the first final
// status that the task reaches.

#include "records/tasks/Task.h"
#include "state/sets/AssetSets.h"

#include <list>

namespace Zelvo::Tasks {

/// Which variable stands for which task.
class TaskBoolVariableRelationDictionary : public Asset {
public:
    static void Describe(Type<TaskBoolVariableRelationDictionary>& type);

    OrderedMap<Ref<Task>, Ref<BoolVariable>> map;
};

/// Decides the variables of mapped tasks while it is enabled. A map that is none counts as empty throughout.
class TaskEvaluator : public Component {
protected:
    using TaskMap = Ref<TaskBoolVariableRelationDictionary>;

    /// The value for a task as it stands; none while it is not final.
    virtual std::optional<bool> Verdict(const Task& task) const = 0;

    void Watch(TaskMap tasks);
    void OnDisable() override { _watchers.clear(); }

    static void SwitchAll(TaskMap tasks, Ref<TaskStatus> status);
    static void ForceAll(TaskMap tasks, Ref<TaskStatus> status);
    static void AddAll(TaskMap tasks, Ref<BoolVariableRuntimeSet> set);

private:
    /// Listens to one task for as long as it lives.
    class Watcher : public Tracked {
    public:
        Watcher(const TaskEvaluator& evaluator, Ref<Task> task, Ref<BoolVariable> variable);
        ~Watcher() override;

    private:
        void Decide();

        const TaskEvaluator& _evaluator;
        Ref<Task> _task;
        Ref<BoolVariable> _variable;
    };

    std::list<Watcher> _watchers;
};

/// Evaluates one map of tasks by the groups of the TaskStatusGroups asset.
class TaskController : public TaskEvaluator {
public:
    static void Describe(Type<TaskController>& type);

    void SwitchAllAllTasksStatusTo(Ref<TaskStatus> newTaskStatus) {
        SwitchAll(_taskToAnalyticsRelationDictionary, newTaskStatus);
    }
    /// Tells nobody, and so decides nothing.
    void ForceAllTasksStatusTo(Ref<TaskStatus> newTaskStatus) {
        ForceAll(_taskToAnalyticsRelationDictionary, newTaskStatus);
    }
    void AddAllTasksToAnalyticsList() { AddAll(_taskToAnalyticsRelationDictionary, _analyticsBoolRuntimeSet); }
    /// Also unlocks them, to be decided again.
    void ForceAllAnalyticsListItemsStateTo(bool value) { _analyticsBoolRuntimeSet->SetAllWithoutNotify(value); }

protected:
    void OnCreate() override { _taskStatusGroups = LoadAsset<TaskStatusGroups>(TaskStatusGroups::ResourceName); }
    void OnEnable() override { Watch(_taskToAnalyticsRelationDictionary); }
    std::optional<bool> Verdict(const Task& task) const override;

private:
    Ref<BoolVariableRuntimeSet> _analyticsBoolRuntimeSet;
    TaskMap _taskToAnalyticsRelationDictionary;
    Ref<TaskStatusGroups> _taskStatusGroups;
};

/// Evaluates the errors, the remarks and the checklist of an assessment by the standard statuses.
class TaskManager : public TaskEvaluator, public StandardStatuses {
public:
    static void Describe(Type<TaskManager>& type);

    void ChangeAllErrorTasks(Ref<TaskStatus> newTaskStatus) {
        SwitchAll(_taskBoolVariableErrorDictionary, newTaskStatus);
    }
    void ChangeAllChecklistTasks(Ref<TaskStatus> newTaskStatus) {
        SwitchAll(_taskChecklistVariableDictionary, newTaskStatus);
    }
    void ChangeAllErrorTasksWithoutNotify(Ref<TaskStatus> newTaskStatus) {
        ForceAll(_taskBoolVariableErrorDictionary, newTaskStatus);
    }
    void ChangeAllChecklistTasksWithoutNotify(Ref<TaskStatus> newTaskStatus) {
        ForceAll(_taskChecklistVariableDictionary, newTaskStatus);
    }

    // These also unlock the variables, to be decided again.
    void SetAllAssessmentErrors(bool value) { _assessmentErrors->SetAllWithoutNotify(value); }
    void SetAllAssessmentRemarks(bool value) { _assessmentRemarks->SetAllWithoutNotify(value); }
    void SetAllAssessmentChecklist(bool value) { _assessmentChecklist->SetAllWithoutNotify(value); }

    void AddErrorsToAssessmentErrors() { AddAll(_taskBoolVariableErrorDictionary, _assessmentErrors); }
    void AddRemarksToAssessmentRemarks() { AddAll(_taskRemarkVariableDictionary, _assessmentRemarks); }
    void AddChecklistToAssessmentChecklist() { AddAll(_taskChecklistVariableDictionary, _assessmentChecklist); }

protected:
    void OnEnable() override;
    std::optional<bool> Verdict(const Task& task) const override;

private:
    Ref<BoolVariableRuntimeSet> _assessmentErrors, _assessmentRemarks, _assessmentChecklist;
    TaskMap _taskBoolVariableErrorDictionary, _taskRemarkVariableDictionary, _taskChecklistVariableDictionary;
};

/// Passes an exercise when every item of its checklist is true.
class FinalEvaluationBasedOnChecklistCorrect : public Component {
public:
    static void Describe(Type<FinalEvaluationBasedOnChecklistCorrect>& type);

    void Evaluate();

private:
    Ref<BoolVariableRuntimeSet> _checklistItems;
    SceneEvent<> _onExercisePassed, _onExerciseFailed;
};

/// Passes an exercise when none of its remarks is true.
class FinalEvaluationBasedOnErrorsMade : public Component {
public:
    static void Describe(Type<FinalEvaluationBasedOnErrorsMade>& type);

    void Evaluate();

private:
    Ref<BoolVariableRuntimeSet> _exerciseRemarks;
    SceneEvent<> _onExercisePassed, _onExerciseFailed;
};

} // namespace Zelvo::Tasks
