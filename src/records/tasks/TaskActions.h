#pragma once

// The ways in which a scene reacts to the status of tasks.

#include "records/tasks/Task.h"
#include "state/conditions/embedded/ScriptableVariableCondition.h"
#include "state/sets/AssetSets.h"

namespace Zelvo::Tasks {

enum class ExecutionType { ExecuteOnManualCallOnly, AutoExecuteOnStatusChange };

/// Raises one event or another by whether a task is in one of some statuses.
class TaskAction : public Component {
public:
    static void Describe(Type<TaskAction>& type);

    bool IsStatusMatched() const { return Task->IsInAnyOf(_executeIfStateIs); }
    void ExecuteActions() { ExecuteFor(Task->CurrentStatus); }

    Ref<Tasks::Task> Task;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ExecuteFor(Ref<TaskStatus> status);

    StatusList _executeIfStateIs;
    ExecutionType _whenToExecute = ExecutionType::ExecuteOnManualCallOnly;
    SceneEvent<> _statusMatchActions, _statusDoNotMatchActions;
};

/// Raises one event or another by whether all, or any, of several tasks are in one of some statuses.
class StatusAction : public Component {
public:
    enum class ExecutionCondition { All, Any };

    static void Describe(Type<StatusAction>& type);

    /// The argument plays no part: each task's own status counts.
    void ExecuteActions(Ref<TaskStatus> currentStatus = {});
    /// Appends the tasks of the set. They are listened to from the next enabling on.
    void SetTasks(Ref<AssetObjectRuntimeSet> runtimeSet);

    std::vector<Ref<Task>> Tasks;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ExecutionCondition _executionCondition = ExecutionCondition::All;
    StatusList _status;
    ExecutionType _whenToExecute = ExecutionType::ExecuteOnManualCallOnly;
    SceneEvent<> _conditionPassed, _conditionFailed;
};

/// An embedded condition that holds while a task is in one of some statuses.
class TaskCondition : public ScriptableVariableCondition {
public:
    static void Describe(Type<TaskCondition>& type);

    TaskCondition() { Log::Info("ScriptableVariableBoolCondition created"); }

    bool IsSatisfied() override { return variable->IsInAnyOf(_executeIfStateIs); }
    void Subscribe() override;
    void Unsubscribe() override;

    Ref<Task> variable;
    StatusList _executeIfStateIs;
};

/// Sums up a TaskCondition by its first three statuses.
class TaskConditionSerializer : public IConditionSerializer {
public:
    OptionalText SerializeCondition(const ScriptableVariableCondition* condition) override;
};

} // namespace Zelvo::Tasks
