/*
 * Lists tasks with their statuses for developers, and finds tasks by name. The canvas subscribes
 * to its tasks when it is created and rebuilds its whole text on a change, while the on-screen
 * list subscribes to nothing and reads the statuses again whenever the GUI is drawn. Both get
 * their lines from LineOf.
 */
#include "records/tasks/TaskInspectors.h"

#include "engine/ui/Gui.h"
#include "state/helpers/Extensions.h"

namespace Zelvo::Tasks {
namespace {

// A task that has no status yet yields its name and a bare colon, so a task "Door" gives "Door: ".
std::string LineOf(const Task& task) {
    const Ref<TaskStatus> status = task.CurrentStatus;
    return task.Name() + ": " +
           (status ? Utils::Extensions::StringExtensions::AddColor(status->Name(), status->DebugColor) : "");
}

} // namespace

void TaskInspectorCanvas::Describe(Type<TaskInspectorCanvas>& type) {
    type.Field("_stages", &TaskInspectorCanvas::_stages)
        .Field("_text", &TaskInspectorCanvas::_text)
        .Operation("RefreshStages", &TaskInspectorCanvas::RefreshStages);
}

void TaskInspectorCanvas::OnCreate() {
    RefreshStages();
    for (const auto& stage : _stages) stage->OnStatusChange.Add(this, &TaskInspectorCanvas::RefreshStages);
}

void TaskInspectorCanvas::OnDestroy() {
    for (const auto& stage : _stages) {
        // A reference may have become none by the time of destruction, and then there is nothing
        // to unsubscribe from.
        if (stage) stage->OnStatusChange.Remove(this, &TaskInspectorCanvas::RefreshStages);
    }
}

void TaskInspectorCanvas::RefreshStages(Ref<TaskStatus>) {
    std::string text;
    for (const auto& stage : _stages) text += LineOf(*stage) + " \n";
    _text->SetText(std::move(text));
}

void TaskInspectorOnScreen::Describe(Type<TaskInspectorOnScreen>& type) {
    type.Field("_stages", &TaskInspectorOnScreen::_stages);
}

void TaskInspectorOnScreen::OnGui() {
    Gui& gui = Gui::Current();
    gui.backgroundColor = {1, 235 / 255.0f, 4 / 255.0f, 1};
    gui.buttonStyle.fontSize = gui.labelStyle.fontSize = 18;
    gui.labelStyle.bold = true;
    gui.Space(100);
    gui.Box({{0, 100}, {500, 200}});
    for (const auto& stage : _stages) gui.Label(LineOf(*stage));
}

void EvaluationTestAssets::Describe(Type<EvaluationTestAssets>& type) {
    type.Field("tasks", &EvaluationTestAssets::tasks)
        .Field("allNames", &EvaluationTestAssets::allNames)
        .Operation("GetAllAssetNames", &EvaluationTestAssets::GetAllAssetNames);
}

// The first match in list order wins when two tasks share a name. Entries that are none are passed
// over.
Ref<Task> EvaluationTestAssets::GetTask(const std::string& stageName) const {
    for (const auto& task : tasks) {
        if (task && task->Name() == stageName) return task;
    }
    Log::Info(stageName + " NOT FOUND, make sure you added it to Testing Assets");
    return nullptr;
}

const std::vector<std::string>& EvaluationTestAssets::GetAllAssetNames() {
    // Starting afresh keeps repeated calls from piling names up. The caller gets a reference to
    // this member, so the next call rewrites what it sees. Tasks named A, B, A give A, B.
    allNames.clear();
    for (const auto& task : tasks) {
        if (task && std::ranges::count(allNames, task->Name()) == 0) allNames.push_back(task->Name());
    }
    return allNames;
}

} // namespace Zelvo::Tasks
