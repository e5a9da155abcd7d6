#include "records/RecordsTest.h"
#include "records/recorders/CompanionManager.h"
#include "records/recorders/RecorderActions.h"
#include "records/recorders/VariableTrackers.h"
#include "records/tasks/TaskEvaluation.h"
#include "state/variables/IntVariable.h"

namespace Zelvo::Testing {
namespace {

using namespace Analytics;
using testing::SizeIs;

class Recorders : public RecordsTest {
protected:
    std::string Actions() {
        return fmt::format(
            "- {{name: Recorders, components: [AnalyticsApplicationEvents, SessionActions: {{{}}}, ExerciseActions: "
            "{{{}}}, AssessmentActions: {{{}}}]}}\n",
            Noting({"OnSessionStarting", "OnSessionStarted", "OnSessionFinishing", "OnSessionFinished"}),
            Noting({"OnExerciseStarting", "OnExerciseStarted", "OnExerciseFinishing", "OnExerciseEvaluated",
                    "OnExerciseCancelled"}),
            Noting({"AssessmentStarting", "AssessmentStarted", "AssessmentFinishing", "AssessmentFinished"}));
    }

    void StartAll() {
        app.Get<SessionActions>("Recorders")->StartSession();
        app.Get<ExerciseActions>("Recorders")->StartExercise();
        app.Get<AssessmentActions>("Recorders")->StartAssessment();
    }

    static void StartExercise() { ExerciseManager::StartExercise("Lift", {}, ""); }
    std::int64_t SessionSeconds(int index) {
        return RecordsOf("Session").at(index)["SessionDuration"].AsInt64() / TimeSpan::TicksPerSecond;
    }
};

TEST_F(Recorders, ATrainingRunIsOnTheDiskAfterQuitting) {
    app.AddAssets(R"(
        TaskA: Task
        TaskB: Task
        TaskCrash: Task
        A: BoolVariable
        B: BoolVariable
        Crash: BoolVariable
        Checks: { TaskBoolVariableRelationDictionary: { map: { asset:TaskA: asset:A, asset:TaskB: asset:B } } }
        Errors: { TaskBoolVariableRelationDictionary: { map: { asset:TaskCrash: asset:Crash } } })");
    app.Start(Actions() + R"(
- name: Tasks
  components:
    - TaskManager:
        _assessmentChecklist: asset:Assessment/AssessmentChecklists
        _assessmentErrors: asset:Assessment/AssessmentErrors
        _taskChecklistVariableDictionary: asset:Checks
        _taskBoolVariableErrorDictionary: asset:Errors
        _PassedStatus: asset:Tasks/Passed
        _ErrorMadeStatus: asset:Tasks/ErrorMade)");
    SetText("Exercise/ExerciseNameId", "Lift");
    SetText("MachineID", "m-1");
    const auto manager = app.Get<Tasks::TaskManager>("Tasks");
    manager->AddChecklistToAssessmentChecklist();
    manager->AddErrorsToAssessmentErrors();
    manager->AddRemarksToAssessmentRemarks();
    StartAll();
    StartAll();
    EXPECT_THAT(TakeNotes(), ElementsAre("OnSessionStarting", "OnSessionStarted", "OnExerciseStarting",
                                         "OnExerciseStarted", "AssessmentStarting", "AssessmentStarted"));
    EXPECT_THAT(Columns(RecordsOf("Exercise"), {"NameId", "Conclusion", "ExerciseTypeId", "Passed"}),
                ElementsAre("Lift|Undefined||false"));

    for (const auto& [task, status] :
         {std::pair{"TaskA", "Passed"}, {"TaskB", "Failed"}, {"TaskB", "Passed"}, {"TaskCrash", "ErrorMade"}}) {
        app.GetAsset<Tasks::Task>(task)->SwitchStatus(app.GetAsset<Tasks::TaskStatus>(std::string("Tasks/") + status));
    }
    app.RunFor(2);
    ASSERT_TRUE(App().RequestQuit());

    EXPECT_THAT(Notes(), ElementsAre("AssessmentFinishing", "AssessmentFinished", "OnExerciseFinishing",
                                     "OnExerciseCancelled", "OnSessionFinishing", "OnSessionFinished"));
    EXPECT_THAT(NamesIn(Shared("ZelvoAnalytics/Forklift")),
                ElementsAre("OfflineAssessment.json", "OfflineChecklistItemForAssessment.json",
                            "OfflineErrorCommitedInAssessment.json", "OfflineExercise.json",
                            "OfflineExerciseVariable.json", "OfflineSession.json", "OfflineSessionsInExercise.json"));
    const std::string session = RecordsOf("Session").at(0)["SessionId"].AsText();
    const std::string exercise = RecordsOf("Exercise").at(0)["ExerciseId"].AsText();
    const std::string assessment = RecordsOf("Assessment").at(0)["AssessmentId"].AsText();
    EXPECT_THAT(Columns(RecordsOf("Session"), {"MachineId", "ProfileId", "SessionDuration"}),
                ElementsAre("m-1|-1|20000000"));
    EXPECT_THAT(Columns(RecordsOf("Exercise"), {"Conclusion", "ExerciseDuration"}), ElementsAre("EndedByApp|20000000"));
    EXPECT_THAT(Columns(RecordsOf("SessionsInExercise"), {"ExerciseId", "SessionId"}),
                ElementsAre(exercise + "|" + session));
    EXPECT_THAT(Columns(RecordsOf("Assessment"), {"ExerciseId", "AssessmentDefinitionId"}),
                ElementsAre(exercise + "|Lift"));
    EXPECT_THAT(Columns(RecordsOf("ChecklistItemForAssessment"), {"ChecklistId", "Checked"}),
                ElementsAre("A|true", "B|false"));
    EXPECT_THAT(Columns(RecordsOf("ErrorCommitedInAssessment"), {"ErrorId", "AssessmentId"}),
                ElementsAre("Crash|" + assessment));
}

TEST_F(Recorders, EachWayOfEndingAnExerciseHasItsConclusionAndOutcome) {
    const std::tuple<void (*)(), const char*, const char*, const char*> cases[] = {
        {ExerciseManager::EndExerciseByUserCompletion, "UserCompletion", "EndedByExerciseCompleted", "Evaluated"},
        {ExerciseManager::EndExerciseByInstructorFinishAction, "InstructorFinishAction", "EndedByInstructor",
         "Evaluated"},
        {ExerciseManager::EndExerciseByUserFinishAction, "UserFinishAction", "EndedByUser", "Evaluated"},
        {ExerciseManager::EndExerciseByUserError, "UserError", "EndedByError", "Evaluated"},
        {ExerciseManager::EndExerciseByInstructorRestartAction, "InstructorRestartAction", "RestartedByInstructor",
         "Cancelled"},
        {ExerciseManager::EndExerciseByUserRestartAction, "UserRestartAction", "RestartedByUser", "Cancelled"},
        {ExerciseManager::EndExerciseByAppExitAction, "AppExitAction", "EndedByApp", "Cancelled"}};
    app.Load(Actions());
    for (const auto& [end, name, conclusion, outcome] : cases) {
        StartExercise();
        TakeNotes();
        end();
        end();
        EXPECT_THAT(TakeNotes(), ElementsAre("OnExerciseFinishing", std::string("OnExercise") + outcome));
        EXPECT_EQ(RecordsOf("Exercise").back()["Conclusion"], conclusion);
        EXPECT_EQ(app.Messages().back(), std::string("EndExercise: EndExerciseBy") + name);
    }
}

TEST_F(Recorders, AHandlerThatAsksForWhatIsHappeningDoesNotRepeatIt) {
    app.Load(Actions());
    const Spy restart(SessionManager::Events().SessionStarting, [] { SessionManager::StartSession(); });
    const Spy endSession(SessionManager::Events().SessionFinishing, [] { SessionManager::EndSession(); });
    const Spy endExercise(ExerciseManager::Events().OnExerciseFinishing, ExerciseManager::EndExerciseByUserError);
    const Spy endAssessment(AssessmentManager::Events().AssessmentFinishing,
                            [] { AssessmentManager::EndAssessment(); });
    StartAll();
    AssessmentManager::EndAssessment();
    ExerciseManager::EndExerciseByUserCompletion();
    SessionManager::EndSession();

    EXPECT_THAT(TakeNotes(), SizeIs(12));
    EXPECT_THAT(RecordsOf("Session"), SizeIs(1));
    EXPECT_THAT(Columns(RecordsOf("Exercise"), {"Conclusion"}), ElementsAre("EndedByExerciseCompleted"));

    app.Find("Recorders")->SetActive(false);
    SessionManager::StartSession();
    EXPECT_THAT(Notes(), IsEmpty());
}

TEST_F(Recorders, PausingWritesAndAFailingHandlerDoesNotKeepQuittingFromEndingTheRest) {
    app.Start(Actions());
    StartAll();
    app.RunFor(1);
    App().SetPaused(true);
    app.RunFor(1);
    App().SetPaused(false);
    for (const std::string kind : {"Session", "Exercise", "Assessment"}) {
        EXPECT_THAT(Columns(RecordsOf(kind), {kind + "Duration"}), ElementsAre("10000000"));
    }

    const Spy failing(AssessmentManager::Events().AssessmentFinished, [] { throw std::runtime_error("broken"); });
    App().RequestQuit();
    EXPECT_THAT(app.TakeExceptions(), SizeIs(1));
    EXPECT_EQ(SessionSeconds(0), 2);
}

TEST_F(Recorders, TheSessionIsRewrittenInTheBackgroundUntilItEnds) {
    const auto awaitSeconds = [&](int index, int seconds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (SessionSeconds(index) != seconds && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        return SessionSeconds(index);
    };
    SessionManager::StartSession();
    App().Step(29);
    EXPECT_EQ(SessionSeconds(0), 0);
    App().Step(1);
    EXPECT_EQ(awaitSeconds(0, 30), 30);

    SessionManager::EndSession();
    SessionManager::UpdateProfileId();
    const Json first = RecordsOf("Session").at(0);
    SessionManager::StartSession();
    App().Step(40);
    EXPECT_EQ(awaitSeconds(1, 40), 40);
    app.Close(); // with the updater asleep
    EXPECT_THAT(RecordsOf("Session"), ElementsAre(first, testing::_));
}

TEST_F(Recorders, AFailureOfTheDiskLeavesTheFileAndTheNextUpdateMakesUpForIt) {
    Put(RecordFile("Session"), R"([{"SessionId": "earlier"}])");
    SessionManager::StartSession();
    const std::string before = Files::ReadBytes(RecordFile("Session"));
    app.GetAsset<IntVariable>("ProfileID")->SetValue(42);
    for (const auto operation :
         {FileOperation::OpenToRead, FileOperation::Read, FileOperation::Write, FileOperation::Rename}) {
        {
            const FileFaults fault = Failing(operation, "OfflineSession");
            SessionManager::UpdateProfileId();
        }
        EXPECT_EQ(Files::ReadBytes(RecordFile("Session")), before) << EnumName(operation);
    }
    SessionManager::EndSession();
    EXPECT_THAT(Columns(RecordsOf("Session"), {"ProfileId"}), ElementsAre("-1", "42"));
}

TEST_F(Recorders, AnAssessmentTakesWhatItIsGivenAndReadsTheRest) {
    app.AddAssets(
        "{ Crash: {BoolVariable: {_value: true}}, Slow: {BoolVariable: {_value: true}}, Rude: BoolVariable }");
    app.GetAsset<BoolVariableRuntimeSet>("Assessment/AssessmentErrors")->Add(app.GetAsset<BoolVariable>("Crash"));
    for (const char* remark : {"Rude", "Slow"}) {
        app.GetAsset<BoolVariableRuntimeSet>("Assessment/AssessmentRemarks")->Add(app.GetAsset<BoolVariable>(remark));
    }
    AssessmentManager::StartAssessment("Final");
    EXPECT_THAT(NamesIn(Shared("ZelvoAnalytics/Forklift")), ElementsAre("OfflineAssessment.json"));
    AssessmentManager::UpdateAssessment();
    AssessmentManager::EndAssessment({.passed = true, .errors = RecordList<ErrorCommitedInAssestement>()});

    const Json assessment = RecordsOf("Assessment").at(0);
    EXPECT_EQ(assessment["Passed"], true);
    EXPECT_THAT(assessment["Errors"].Items(), IsEmpty());
    EXPECT_THAT(RecordsOf("ErrorCommitedInAssessment"), SizeIs(1));
    EXPECT_THAT(Columns(RecordsOf("RemarkItemForAssessment"), {"RemarkId", "Succeded"}), ElementsAre("Slow|true"));
}

TEST_F(Recorders, TheEmailIsABareAddressFromTheCompanionFileOrIsSetAfterwards) {
    const std::pair<const char*, bool> cases[] = {{"ana.p+x@acme.test", true},
                                                  {"núria@host", true},
                                                  {"Ana <ana@acme.test>", false},
                                                  {"ana@acme.test ", false},
                                                  {"ana@acme.test\n", false},
                                                  {"ana@@acme.test", false},
                                                  {"ana", false},
                                                  {"", false}};
    for (const auto& [email, isTaken] : cases) {
        Put(CompanionValues::LocalFile(), Json::Object({{"UserEmail", email}}).Dump());
        EXPECT_EQ(CompanionManager::GetUserEmail(), isTaken ? OptionalText(email) : std::nullopt) << email;
    }

    Put(CompanionValues::LocalFile(), "{");
    StartExercise();
    ExerciseManager::UpdateExerciseEmail("too@early.test");
    ExerciseManager::EndExerciseByUserCompletion();
    Put(CompanionValues::LocalFile(), R"({"UserEmail": "running@acme.test"})");
    StartExercise();
    ExerciseManager::UpdateExerciseEmail("ended@acme.test");
    EXPECT_THAT(Columns(RecordsOf("Exercise"), {"UserEmail"}), ElementsAre("ended@acme.test", "running@acme.test"));
}

class Trackers : public Recorders {
protected:
    Trackers() {
        app.AddAssets(R"(
            Belt: { BoolVariable: { _value: true } }
            Gear: { EnumVariable: { _possibleValues: [Low, High], _value: High } }
            Lifted: { TimestampVariable: { _value: "2024-03-01 09:05:07.250" } }
            Dropped: { TimestampVariable: { _value: "2024-03-01T09:05:07" } }
            Worn: { BoolVariableRuntimeSet: { _items: [asset:Belt, asset:IsProduct] } }
            Tracker:
              ScriptableExerciseVariableTracker:
                _variables: [asset:Gear, null, asset:Lifted, asset:Dropped]
                _runtimeSets: [asset:Worn])");
        StartExercise();
    }

    Texts Written(const Texts& columns = {"VariableId", "Value"}) {
        ExerciseManager::UpdateExercise();
        ExerciseManager::UpdateExercise();
        return Columns(RecordsOf("ExerciseVariable"), columns);
    }
};

TEST_F(Trackers, TheComponentTakesPlainKindsOnly) {
    app.Load("- {name: T, components: [ExerciseVariableTracker: {registerOnCreate: true, variables: [asset:Belt, "
             "asset:Gear, asset:Lifted]}]}");
    const auto tracker = app.Get<ExerciseVariableTracker>("T");
    tracker->AddNewScriptableVariable("Load", "Pallet");
    tracker->AddNewScriptableVariable("Count", -3);
    tracker->AddNewScriptableVariable("Speed", 2.0f);
    tracker->AddNewScriptableVariable("At", Vector3(1, 2.5f, -3));
    tracker->AddNewScriptableVariable("Precise", 2.0);
    tracker->AddNewScriptableVariable("Nothing", OptionalText());
    tracker->RegisterVariables();
    EXPECT_THAT(Written(),
                ElementsAre("Belt|True", "Belt|True", "Load|Pallet", "Count|-3", "Speed|2", "At|(1.00, 2.50, -3.00)"));
}

TEST_F(Trackers, TheAssetAlsoTakesEnumerationsTimesAndSets) {
    app.GetAsset<ScriptableExerciseVariableTracker>("Tracker")->SaveVariableList();
    EXPECT_THAT(Written({"VariableId", "Value", "Timestamp"}),
                ElementsAre("Gear|High|2024-05-06T10:00:00+02:00", "Lifted||2024-03-01T09:05:07.25",
                            "Worn|Belt, IsProduct|2024-05-06T10:00:00+02:00"));
    EXPECT_EQ(app.Logged("Invalid DateTime format at Dropped with value 2024-03-01T09:05:07."), 1);
}

TEST_F(Trackers, AFlagIsSavedOnceWithTheValueThatItEndsUpWith) {
    const auto tracker = app.GetAsset<ScriptableExerciseVariableTracker>("Tracker");
    const auto belt = app.GetAsset<BoolVariable>("Belt");
    tracker->SaveAsFalse(belt);
    tracker->SaveAsTrue(belt);
    tracker->ClearSavedList();
    belt->SetValueAndLock(true);
    tracker->SaveAsFalse(belt);
    EXPECT_THAT(Written(), ElementsAre("Belt|False", "Belt|True"));
    EXPECT_EQ(app.Logged("Belt was already saved"), 1);
}

} // namespace
} // namespace Zelvo::Testing
