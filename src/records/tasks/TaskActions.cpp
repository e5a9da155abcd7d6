#include "records/tasks/TaskActions.h"

namespace Zelvo::Tasks {

void TaskAction::Describe(Type<TaskAction>& type) {
    type.Field("Task", &TaskAction::Task)
        .Field("_executeIfStateIs", &TaskAction::_executeIfStateIs)
        .Field("_whenToExecute", &TaskAction::_whenToExecute)
        .Field("_statusMatchActions", &TaskAction::_statusMatchActions)
        .Field("_statusDoNotMatchActions", &TaskAction::_statusDoNotMatchActions)
        .Property("IsStatusMatched", &TaskAction::IsStatusMatched)
        .Operation("ExecuteActions", &TaskAction::ExecuteActions);
}

void TaskAction::OnEnable() {
    if (_whenToExecute == ExecutionType::AutoExecuteOnStatusChange)
        Task->OnStatusChange.Add(this, &TaskAction::ExecuteFor);
}

void TaskAction::OnDisable() {
    if (Task) Task->OnStatusChange.Remove(this, &TaskAction::ExecuteFor);
}

void TaskAction::ExecuteFor(Ref<TaskStatus> status) {
    (std::ranges::count(_executeIfStateIs, status) > 0 ? _statusMatchActions : _statusDoNotMatchActions).Invoke();
}

void StatusAction::Describe(Type<StatusAction>& type) {
    type.Field("Tasks", &StatusAction::Tasks)
        .Field("_executionCondition", &StatusAction::_executionCondition)
        .Field("_status", &StatusAction::_status)
        .Field("_whenToExecute", &StatusAction::_whenToExecute)
        .Field("_conditionPassed", &StatusAction::_conditionPassed)
        .Field("_conditionFailed", &StatusAction::_conditionFailed)
        .Operation("ExecuteActions", &StatusAction::ExecuteActions)
        .Operation("ExecuteActions", [](StatusAction& self) { self.ExecuteActions(); })
        .Operation("SetTasks", &StatusAction::SetTasks);
}

void StatusAction::ExecuteActions(Ref<TaskStatus>) {
    const auto matches = [this](const Ref<Task>& task) { return task->IsInAnyOf(_status); };
    const bool passes = _executionCondition == ExecutionCondition::Any ? std::ranges::any_of(Tasks, matches)
                                                                       : std::ranges::all_of(Tasks, matches);
    (passes ? _conditionPassed : _conditionFailed).Invoke();
}

void StatusAction::SetTasks(Ref<Utils::RuntimeSets::AssetObjectRuntimeSet> runtimeSet) {
    for (const auto& item : runtimeSet->Items()) {
        if (const auto task = item.As<Task>()) Tasks.push_back(task);
    }
}

void StatusAction::OnEnable() {
    if (_whenToExecute != ExecutionType::AutoExecuteOnStatusChange) return;
    for (const auto& task : Tasks) task->OnStatusChange.Add(this, &StatusAction::ExecuteActions);
}

void StatusAction::OnDisable() {
    for (const auto& task : Tasks) {
        if (task) task->OnStatusChange.Remove(this, &StatusAction::ExecuteActions);
    }
}

void TaskCondition::Describe(Type<TaskCondition>& type) {
    type.Base<ScriptableVariableCondition>()
        .Field("variable", &TaskCondition::variable)
        .Field("_executeIfStateIs", &TaskCondition::_executeIfStateIs);
}

void TaskCondition::Subscribe() {
    if (variable) variable->OnStatusChange.Add(this, &TaskCondition::Check);
}

void TaskCondition::Unsubscribe() {
    if (variable) variable->OnStatusChange.Remove(this, &TaskCondition::Check);
}

OptionalText TaskConditionSerializer::SerializeCondition(const ScriptableVariableCondition* condition) {
    constexpr std::size_t MostNames = 3;
    const auto* taskCondition = dynamic_cast<const TaskCondition*>(condition);
    if (!taskCondition) return std::nullopt;

    std::vector<std::string> names;
    for (const auto& status : taskCondition->_executeIfStateIs) names.push_back(NameOf(status));
    if (names.empty()) return "Sin estados definidos";
    if (names.size() > MostNames) {
        names.resize(MostNames);
        names.emplace_back("...");
    }
    return Join(names, ", ");
}

} // namespace Zelvo::Tasks
