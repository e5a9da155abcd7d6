#include "records/tasks/Task.h"

namespace Zelvo::Tasks {

void Task::Describe(Type<Task>& type) {
    type.Field("Id", &Task::Id)
        .Field("CurrentStatus", &Task::CurrentStatus)
        .Field("_statusChangeLock", &Task::_statusChangeLock)
        .Operation("SwitchStatus", &Task::SwitchStatus)
        .Operation("ForceStatus", &Task::ForceStatus)
        .Operation("ForceStatusWithoutNotify", &Task::ForceStatusWithoutNotify);
}

Task::AnyStatusEvent& Task::OnAnyTaskStatusChange() { return App().Shared<AnyStatusEvent>(); }

void Task::SwitchStatus(Ref<TaskStatus> newStatus) {
    if (newStatus == CurrentStatus || (CurrentStatus && IsInAnyOf(_statusChangeLock))) return;
    MoveTo(newStatus);
    Log::Info(fmt::format("[TASK] {} switch status {}", Name(), NameOf(newStatus)));
    OnStatusChange.Invoke(newStatus);
    OnAnyTaskStatusChange().Invoke(this, newStatus);
}

void Task::ForceStatus(Ref<TaskStatus> newStatus) {
    MoveTo(newStatus);
    Log::Info(fmt::format("{} force status {}", Name(), NameOf(newStatus)));
    OnStatusChange.Invoke(newStatus);
}

void Task::ForceStatusWithoutNotify(Ref<TaskStatus> newStatus) {
    MoveTo(newStatus);
    Log::Info(fmt::format("{} force status without notify {}", Name(), NameOf(newStatus)));
}

bool Task::IsInAnyOf(const StatusList& statuses) const { return std::ranges::count(statuses, CurrentStatus) > 0; }

void Task::MoveTo(Ref<TaskStatus> newStatus) {
    if (CurrentStatus) CurrentStatus->Remove(this);
    CurrentStatus = newStatus;
    if (newStatus) newStatus->Add(this);
}

void TaskStatus::Describe(Type<TaskStatus>& type) {
    type.Base<RuntimeSetOf>().Field("DebugColor", &TaskStatus::DebugColor);
}

RuntimeSet::NamedTimes TaskStatus::ItemsWithTimestamp() const {
    NamedTimes entries;
    for (const auto& [task, time] : AddedTimes()) {
        if (task) entries.emplace_back(task->Id, time);
    }
    return entries;
}

void TaskStatusGroups::Describe(Type<TaskStatusGroups>& type) {
    type.Field("NotFinishedStatuses", &TaskStatusGroups::NotFinishedStatuses)
        .Field("FinishedStatuses", &TaskStatusGroups::FinishedStatuses)
        .Field("ErrorFinishedStatuses", &TaskStatusGroups::ErrorFinishedStatuses);
    DescribeOn(type);
}

} // namespace Zelvo::Tasks
