/*
 * Moves two tasks through their statuses and checks what follows: the sets that statuses keep,
 * events, actions, conditions, evaluators and inspectors. A status holds the tasks that are in it
 * with the time each entered, so a switch takes a task out of one status and puts it into another.
 * Evaluators turn a status into a locked boolean, which the verdict components read from a shared
 * set. Tests of components load the scene first, so that it listens when a status changes.
 */
#include "engine/ui/Gui.h"
#include "records/RecordsTest.h"
#include "records/tasks/TaskActions.h"
#include "records/tasks/TaskEvaluation.h"
#include "records/tasks/TaskInspectors.h"

namespace Zelvo::Testing {
namespace {

using namespace Tasks;

class TaskTest : public RecordsTest {
protected:
    TaskTest() {
        // Once A is Failed, its lock refuses an ordinary switch. Map relates B alone to a
        // variable, so whatever happens to A leaves Done as it is.
        app.AddAssets(R"(
            A: { Task: { Id: "1", _statusChangeLock: [asset:Tasks/Failed] } }
            B: { Task: { Id: "2" } }
            Done: BoolVariable
            Results: BoolVariableRuntimeSet
            Map: { TaskBoolVariableRelationDictionary: { map: { asset:B: asset:Done } } })");
        a = app.GetAsset<Task>("A");
        b = app.GetAsset<Task>("B");
    }

    Ref<TaskStatus> Status(const std::string& name) { return app.GetAsset<TaskStatus>("Tasks/" + name); }

    Ref<Task> a, b;
};

TEST_F(TaskTest, SwitchingHeedsTheLockAndForcingDoesNot) {
    const Spy own(a->OnStatusChange);
    const Spy any(Task::OnAnyTaskStatusChange());
    // The second Started changes nothing and the last Passed is refused by the lock, which leaves
    // two events out of four calls.
    for (const char* status : {"Started", "Started", "Failed", "Passed"}) a->SwitchStatus(Status(status));
    EXPECT_THAT(any.Values(), ElementsAre(Status("Started"), Status("Failed")));
    EXPECT_EQ(Status("Started")->ItemCount(), 0);
    EXPECT_EQ(app.Logged("[TASK] A switch status Failed"), 1);

    b->SwitchStatus(Status("Failed"));
    app.RunFor(1);
    // A was Failed before B, but forcing the same status again enters it anew: A gets the present
    // time and moves behind B.
    a->ForceStatus(Status("Failed"));
    const DateTime now = App().GetClock().Now();
    EXPECT_THAT(Status("Failed")->ItemsWithTimestamp(),
                ElementsAre(std::pair("2", now - TimeSpan::FromSeconds(1)), std::pair("1", now)));

    a->ForceStatusWithoutNotify(Status("Passed"));
    EXPECT_EQ(a->CurrentStatus, Status("Passed"));
    // The task's own listeners heard two switches and the forced one. The common event heard three
    // switches, B's among them, but not the forced one. The silent change reached neither.
    EXPECT_EQ(own.Count(), 3);
    EXPECT_EQ(any.Count(), 3);
}

TEST_F(TaskTest, ActionsFollowTheirTasksWhileEnabled) {
    const std::string automatic = "_whenToExecute: AutoExecuteOnStatusChange, ";
    app.Load("- {name: One, components: [TaskAction: {Task: asset:A, _executeIfStateIs: [asset:Tasks/Passed], " +
             automatic + Noting({"_statusMatchActions", "_statusDoNotMatchActions"}) + "}]}\n" +
             "- {name: All, components: [StatusAction: {Tasks: [asset:A, asset:B], _status: [asset:Tasks/Passed], " +
             automatic + Noting({"_conditionPassed", "_conditionFailed"}) + "}]}\n" +
             "- {name: Any, components: [StatusAction: {_executionCondition: Any, _status: [asset:Tasks/Passed], " +
             Noting({"_conditionPassed", "_conditionFailed"}) + "}]}");
    // A alone satisfies One but not All, which passes once B has followed. Any has no automatic
    // execution and stays silent until it is called.
    a->SwitchStatus(Status("Passed"));
    b->SwitchStatus(Status("Passed"));
    EXPECT_THAT(TakeNotes(), ElementsAre("_statusMatchActions", "_conditionFailed", "_conditionPassed"));
    app.Find("All")->SetActive(false);
    a->SwitchStatus(Status("Started"));
    EXPECT_THAT(TakeNotes(), ElementsAre("_statusDoNotMatchActions"));

    // Done is no task and must be passed over. Without tasks the Any condition fails; with the set
    // it passes, because B is still Passed while A is Started.
    app.AddAssets("Mixed: {AssetObjectRuntimeSet: {_items: [asset:A, asset:Done, asset:B]}}");
    const auto any = app.Get<StatusAction>("Any");
    any->ExecuteActions();
    any->SetTasks(app.GetAsset<AssetObjectRuntimeSet>("Mixed"));
    any->ExecuteActions();
    EXPECT_THAT(TakeNotes(), ElementsAre("_conditionFailed", "_conditionPassed"));
}

TEST_F(TaskTest, AConditionChecksItselfAndIsSummedUpByThreeStatuses) {
    TaskCondition condition;
    TaskConditionSerializer serializer;
    EXPECT_EQ(serializer.SerializeCondition(nullptr), std::nullopt);
    EXPECT_EQ(serializer.SerializeCondition(&condition), "Sin estados definidos");
    condition._executeIfStateIs = {Status("Passed"), Status("Failed"), Status("Ignore")};
    EXPECT_EQ(serializer.SerializeCondition(&condition), "Passed, Failed, Ignore");
    // Up to three statuses are named; a fourth is replaced by dots.
    condition._executeIfStateIs.push_back(Status("ErrorMade"));
    EXPECT_EQ(serializer.SerializeCondition(&condition), "Passed, Failed, Ignore, ...");

    condition.variable = a;
    condition._dispatchOnChange = true;
    condition.InitCondition(a);
    a->SwitchStatus(Status("Passed"));
    // After this the condition no longer follows the task, so it stays satisfied although A goes
    // on to Started.
    condition.FinishCondition();
    a->SwitchStatus(Status("Started"));
    EXPECT_EQ(condition.Status(), ConditionStatus::SATISFIED);
}

TEST_F(TaskTest, TheFirstFinalStatusDecidesUnderEitherRule) {
    const char* evaluators[] = {
        "TaskController: {_taskToAnalyticsRelationDictionary: asset:Map}",
        "TaskManager: {_taskRemarkVariableDictionary: asset:Map, _NotStartedStatus: asset:Tasks/NotStarted, "
        "_StartedStatus: asset:Tasks/Started, _PassedStatus: asset:Tasks/Passed, _ErrorMadeStatus: "
        "asset:Tasks/ErrorMade}"};
    const std::pair<const char*, std::optional<bool>> verdicts[] = {
        {"NotStarted", {}}, {"Started", {}},     {"Passed", true},       {"Failed", false},
        {"Ignore", false},  {"ErrorMade", true}, {"ErrorNotMade", false}};
    const auto done = app.GetAsset<BoolVariable>("Done");
    for (const char* evaluator : evaluators) {
        app.Load(fmt::format("- {{name: E, components: [{}]}}", evaluator));
        // Disabling and enabling must leave exactly one listener; a second would evaluate each
        // change twice.
        app.Find("E")->SetActive(false);
        app.Find("E")->SetActive(true);
        EXPECT_EQ(b->OnStatusChange.ListenerCount(), 1);
        for (const auto& [status, verdict] : verdicts) {
            // Starts from the opposite of the expected verdict, so the right value can only come
            // from the evaluator. It must also undo the lock of the round before, since NotStarted
            // and Started have to end unlocked.
            done->ForceValueWithoutNotify(!verdict.value_or(false));
            b->SwitchStatus(Status(status));
            EXPECT_EQ(done->Locked() ? std::optional(done->Value()) : std::nullopt, verdict) << evaluator << status;
        }
    }
}

TEST_F(TaskTest, TheControllerFillsAndResetsTheSetThatTheVerdictsRead) {
    const std::string events = Noting({"_onExercisePassed", "_onExerciseFailed"});
    app.Load("- {name: E, components: [TaskController: {_analyticsBoolRuntimeSet: asset:Results, "
             "_taskToAnalyticsRelationDictionary: asset:Map}, "
             "FinalEvaluationBasedOnChecklistCorrect: {_checklistItems: asset:Results, " +
             events + "}, " + "FinalEvaluationBasedOnErrorsMade: {_exerciseRemarks: asset:Results, " + events +
             "}]}\n" + "- {name: Unmapped, components: [TaskController]}");
    const auto verdicts = [&] {
        app.Get<FinalEvaluationBasedOnChecklistCorrect>("E")->Evaluate();
        app.Get<FinalEvaluationBasedOnErrorsMade>("E")->Evaluate();
        return TakeNotes();
    };
    const auto controller = app.Get<TaskController>("E");
    // The set is still empty: with no item false and no error true, both rules pass.
    EXPECT_THAT(verdicts(), ElementsAre("_onExercisePassed", "_onExercisePassed"));
    controller->AddAllTasksToAnalyticsList();
    // B's Passed makes Done true. As a checklist item that is correct, but as a remark it is an
    // error, so the two verdicts part.
    controller->SwitchAllAllTasksStatusTo(Status("Passed"));
    EXPECT_THAT(verdicts(), ElementsAre("_onExercisePassed", "_onExerciseFailed"));
    // Done stays false, although ErrorMade would otherwise stand for true: the forced value
    // outlasts the statuses that follow. The Unmapped controller has neither set nor map, and its
    // call must change nothing.
    controller->ForceAllAnalyticsListItemsStateTo(false);
    controller->ForceAllTasksStatusTo(Status("ErrorMade"));
    app.Get<TaskController>("Unmapped")->SwitchAllAllTasksStatusTo(Status("Passed"));
    EXPECT_THAT(verdicts(), ElementsAre("_onExerciseFailed", "_onExercisePassed"));
}

TEST_F(TaskTest, InspectorsShowColouredStatusesAndNoneForATaskWithout) {
    app.Load("- {name: I, components: [Text, TaskInspectorCanvas: {_stages: [asset:A, asset:B], _text: .}, "
             "TaskInspectorOnScreen: {_stages: [asset:A]}]}");
    a->SwitchStatus(Status("Passed"));
    app.Step(2);
    // B has no status, yet it keeps its line, with the place of the status left empty.
    EXPECT_EQ(app.Get<Text>("I")->GetText(), "A: <color=#4CAF50FF>Passed</color> \nB:  \n");
    ASSERT_EQ(Gui::Current().Controls().size(), 2);
    EXPECT_EQ(Gui::Current().Controls()[1].text, "A: <color=#4CAF50FF>Passed</color>");
}

} // namespace
} // namespace Zelvo::Testing
