#pragma once

#include "state/sets/RuntimeSet.h"

namespace Zelvo::Tasks {

class TaskStatus;
using StatusList = std::vector<Ref<TaskStatus>>;

/// One thing that a trainee has to do, or to avoid. Its progress is the status that it is in.
class Task : public Asset {
public:
    using AnyStatusEvent = Event<Ref<Task>, Ref<TaskStatus>>;

    static void Describe(Type<Task>& type);

    /// Follows OnStatusChange, for switched changes only.
    static AnyStatusEvent& OnAnyTaskStatusChange();

    /// Does nothing when the task is in that status already, or in one that locks it.
    void SwitchStatus(Ref<TaskStatus> newStatus);
    /// These two heed neither; forcing the current status renews the time of entry.
    void ForceStatus(Ref<TaskStatus> newStatus);
    void ForceStatusWithoutNotify(Ref<TaskStatus> newStatus);

    bool IsInAnyOf(const StatusList& statuses) const;

    std::string Id;                ///< On result screens: the ids of its slides, separated by commas.
    Ref<TaskStatus> CurrentStatus; ///< May be none.
    Event<Ref<TaskStatus>> OnStatusChange;

private:
    void MoveTo(Ref<TaskStatus> newStatus);

    StatusList _statusChangeLock;
};

/// A status, which is also the set of the tasks that are in it, in the order in which they came.
class TaskStatus : public RuntimeSetOf<Task> {
public:
    static void Describe(Type<TaskStatus>& type);

    /// With the tasks' ids in place of their names.
    NamedTimes ItemsWithTimestamp() const override;

    Color DebugColor = Color::White;
};

/// The seven statuses that every scenario has.
struct StandardStatuses {
    /// Lists them as fields of a class that derives from this.
    template <class T>
    static void DescribeOn(Type<T>& type) {
        type.Field("_NotStartedStatus", &T::_NotStartedStatus)
            .Field("_StartedStatus", &T::_StartedStatus)
            .Field("_ErrorMadeStatus", &T::_ErrorMadeStatus)
            .Field("_ErrorNotMadeStatus", &T::_ErrorNotMadeStatus)
            .Field("_PassedStatus", &T::_PassedStatus)
            .Field("_FailedStatus", &T::_FailedStatus)
            .Field("_IgnoreStatus", &T::_IgnoreStatus);
    }

    Ref<TaskStatus> _NotStartedStatus, _StartedStatus, _ErrorMadeStatus, _ErrorNotMadeStatus;
    Ref<TaskStatus> _PassedStatus, _FailedStatus, _IgnoreStatus;
};

/// Names the standard statuses, and sorts all statuses into the groups that TaskController goes by.
class TaskStatusGroups : public Asset, public StandardStatuses {
public:
    static constexpr std::string_view ResourceName = "Tasks/TaskStatusGroups";

    static void Describe(Type<TaskStatusGroups>& type);

    StatusList NotFinishedStatuses, FinishedStatuses, ErrorFinishedStatuses;
};

} // namespace Zelvo::Tasks
