#pragma once

// Aids for developers who try a scenario.

#include "engine/ui/text/Text.h"
#include "records/tasks/Task.h"

namespace Zelvo::Tasks {

/// Keeps a text filled with some tasks and their coloured statuses.
class TaskInspectorCanvas : public Component {
public:
    static void Describe(Type<TaskInspectorCanvas>& type);

    /// The argument plays no part.
    void RefreshStages(Ref<TaskStatus> taskStatus = {});

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::vector<Ref<Task>> _stages;
    Ref<Text> _text;
};

/// Lists some tasks and their coloured statuses over the screen.
class TaskInspectorOnScreen : public Component {
public:
    static void Describe(Type<TaskInspectorOnScreen>& type);

protected:
    void OnGui() override;

private:
    std::vector<Ref<Task>> _stages;
};

/// The tasks of a scenario, for its tests to find by name.
class EvaluationTestAssets : public Asset {
public:
    static void Describe(Type<EvaluationTestAssets>& type);

    /// None, with a line in the log, when it is not listed.
    Ref<Task> GetTask(const std::string& stageName) const;
    /// Each name once, in list order.
    const std::vector<std::string>& GetAllAssetNames();

private:
    std::vector<Ref<Task>> tasks;
    std::vector<std::string> allNames;
};

} // namespace Zelvo::Tasks
