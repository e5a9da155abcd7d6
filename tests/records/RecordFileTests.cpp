#include "records/RecordsTest.h"
#include "records/model/JsonManager.h"
#include "records/recorders/AssessmentManager.h"
#include "records/recorders/ExerciseManager.h"
#include "records/recorders/SessionManager.h"
#include "support/HeapPeak.h"
#include "support/PlantedFiles.h"

namespace Zelvo::Testing {
namespace {

using namespace Analytics;
using RecordFiles = RecordsTest;

TEST_F(RecordFiles, EachKindHasItsBindingForm) {
    const DateTime now = App().GetClock().Now() + TimeSpan::FromSeconds(0.25);
    Session session(now, "Headset", std::nullopt, "1.2", -1);
    session.SessionId = "s";
    Exercise exercise("Lift", now, "");
    exercise.ExerciseId = "e";
    exercise.MaxScore = 75;
    exercise.RawScore = 0.1f;
    Assessment assessment("Lift", "e");
    assessment.AssessmentId = "a";
    assessment.Checklists = {std::make_shared<ChecklistItemForAssessment>("a", "Belt", true)};
    assessment.Errors = {std::make_shared<ErrorCommitedInAssestement>("a", "Crash")};
    assessment.Remarks = {std::make_shared<RemarkItemForAssessment>("a", "Slow", true)};

    const std::pair<Json, std::string> cases[] = {
        {ToJson(session),
         R"({"SessionId":"s","UserId":"Headset","MachineId":null,)"
         R"("SessionStartDate":"2024-05-06T10:00:00.25+02:00","SessionEndDate":"2024-05-06T10:00:00+02:00",)"
         R"("SessionDuration":0,"SoftwareVersion":"1.2","ProfileId":-1})"},
        {ToJson(exercise),
         R"({"ExerciseId":"e","NameId":"Lift","Conclusion":null,"ExerciseTypeId":"",)"
         R"("ExerciseStartDate":"2024-05-06T10:00:00.25+02:00","ExerciseEndDate":"2024-05-06T10:00:00.25+02:00",)"
         R"("ExerciseDuration":0,"Passed":null,"MinScore":null,"MaxScore":75.0,"RawScore":0.1,"UserEmail":null})"},
        {ToJson(ExerciseVariable("Speed", "3", "e", {})),
         R"({"Id":0,"VariableId":"Speed","Value":"3","ExerciseId":"e","Timestamp":"0001-01-01T00:00:00"})"},
        {ToJson(SessionsInExercise("e", "s")), R"({"sessionsInExerciseId":0,"ExerciseId":"e","SessionId":"s"})"},
        {ToJson(assessment),
         R"({"AssessmentId":"a","ExerciseId":"e","AssessmentDefinitionId":"Lift",)"
         R"("AssessmentStartDate":"2024-05-06T10:00:00+02:00","AssessmentEndDate":"2024-05-06T10:00:00+02:00",)"
         R"("AssessmentDuration":0,"Passed":false,)"
         R"("Checklists":[{"checklistItemsForAssessmentId":0,"AssessmentId":"a","ChecklistId":"Belt","Checked":true}],)"
         R"("Errors":[{"errorCommitedInAssestementId":0,"ErrorId":"Crash","AssessmentId":"a"}],)"
         R"("Remarks":[{"remarkItemForAssessmentId":0,"RemarkId":"Slow","AssessmentId":"a","Succeded":true}]})"},
    };
    for (const auto& [json, expected] : cases) EXPECT_EQ(json.Dump(), expected);
}

TEST_F(RecordFiles, ARecordReplacesItsOwnInPlaceAndTheOthersSurvive) {
    Put(RecordFile("Session"), R"([null, {"SessionId": "mine"},
        {"SessionId": "old", "SessionStartDate": "2023-01-02T03:04:05.1234567-05:00", "ProfileId": 7, "IsTraining": true}])");
    const auto session = std::make_shared<Session>();
    session->SessionId = "mine";
    session->ProfileId = 3;
    JsonManager::UpdateSession(session);
    JsonManager::UpdateSession(nullptr);

    EXPECT_THAT(Columns(RecordsOf("Session"), {"SessionId", "ProfileId", "SessionStartDate", "IsTraining"}),
                ElementsAre("null|null|null|null", "mine|3|0001-01-01T00:00:00|null",
                            "old|7|2023-01-02T03:04:05.1234567-05:00|null"));
}

TEST_F(RecordFiles, ItemsAreKeyedByTheirAssessmentToo) {
    const auto item = [](const char* assessment, bool isChecked) {
        return std::make_shared<ChecklistItemForAssessment>(assessment, "Belt", isChecked);
    };
    JsonManager::UpdateChecklistItemForAssessment({item("a", false), item("b", false)});
    JsonManager::UpdateChecklistItemForAssessment({item("a", true)});
    EXPECT_THAT(Columns(RecordsOf("ChecklistItemForAssessment"), {"AssessmentId", "Checked"}),
                ElementsAre("a|true", "b|false"));
}

TEST_F(RecordFiles, VariablesMoveToTheEndInOneWrite) {
    const auto variable = [](const char* name) {
        return std::make_shared<ExerciseVariable>(name, "1", "e", DateTime::SystemNow());
    };
    const RecordList<ExerciseVariable> mine{variable("A"), variable("B")};
    JsonManager::UpdateExerciseVariables(mine);
    JsonManager::UpdateExerciseVariables({variable("Other")});

    int writes = 0;
    const FileFaults counting([&](FileOperation operation, const std::string&) {
        writes += operation == FileOperation::Rename;
        return 0;
    });
    JsonManager::UpdateExerciseVariables(mine);
    EXPECT_THAT(Columns(RecordsOf("ExerciseVariable"), {"VariableId"}), ElementsAre("Other", "A", "B"));
    EXPECT_EQ(writes, 1) << "a kill between two writes would lose the variables";
}

TEST_F(RecordFiles, WithoutADownloadsFolderTheyGoToThePersistentOne) {
    app.Device().Script().Fail(Devices::DeviceCall::DownloadsFolder, "unmounted");
    app.Start("[]");
    JsonManager::UpdateSession(std::make_shared<Session>());
    EXPECT_TRUE(Files::Exists(App().PersistentDataPath() + "/OfflineSession.json"));
    EXPECT_EQ(app.Logged("[JsonManager] Error while getting parent path: unmounted"), 1);
}

/// The disk refuses every write to the record files, as a full one does.
FileFaults FullDisk() {
    return FileFaults([](FileOperation operation, const std::string& path) {
        return operation == FileOperation::Write && Contains(path, "ZelvoAnalytics") ? ENOSPC : 0;
    });
}

TEST_F(RecordFiles, WhatTheDiskRefusesWaitsForTheNextWriteAndTheSceneIsTold) {
    app.Start(fmt::format("[{{ name: Results, components: [{{ UnsavedRecordsActions: {{ {} }} }}] }}]",
                          Noting({"OnRecordsUnsaved", "OnRecordsSaved"})));
    {
        const FileFaults full = FullDisk();
        SessionManager::StartSession();
        ExerciseManager::StartExercise("Lift", {}, "");
        AssessmentManager::StartAssessment("Lift");
        AssessmentManager::EndAssessment();
        ExerciseManager::EndExerciseByUserCompletion();
        app.Step();
        EXPECT_THAT(TakeNotes(), ElementsAre("OnRecordsUnsaved"));
        EXPECT_EQ(JsonManager::UnsavedCount(), 5U) << "a session, an exercise, its link, its variables, an assessment";
        EXPECT_FALSE(Files::Exists(RecordFile("Exercise")));
    }
    app.Step();
    EXPECT_THAT(TakeNotes(), IsEmpty()) << "nothing has been written yet";

    SessionManager::EndSession();
    app.Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("OnRecordsSaved"));
    EXPECT_EQ(JsonManager::UnsavedCount(), 0U);
    EXPECT_THAT(Columns(RecordsOf("Exercise"), {"NameId", "Conclusion"}), ElementsAre("Lift|EndedByExerciseCompleted"));
    EXPECT_THAT(Columns(RecordsOf("Assessment"), {"AssessmentDefinitionId"}), ElementsAre("Lift"));
    EXPECT_EQ(RecordsOf("SessionsInExercise").size(), 1U);
    EXPECT_EQ(RecordsOf("Session").size(), 1U);
    EXPECT_EQ(Files::ReadText(RecordFile("ExerciseVariable")), "[]");
    EXPECT_TRUE(App().RequestQuit());
    EXPECT_EQ(App().ExitCode(), 0);
}

TEST_F(RecordFiles, ARunWhoseRecordsNeverReachTheirFilesFails) {
    app.Start("[]");
    const FileFaults full = FullDisk();
    SessionManager::StartSession();
    EXPECT_TRUE(App().RequestQuit());
    EXPECT_EQ(App().ExitCode(), 1);
    EXPECT_EQ(app.Logged("1 records could not be written to their files, and are lost with this run"), 1);
}

TEST_F(RecordFiles, AFolderInThePlaceOfAFileIsMovedAsideAndTheFileWritten) {
    Put(RecordFile("Session") + "/stray.txt", "kept");
    JsonManager::UpdateSession(std::make_shared<Session>());
    EXPECT_EQ(RecordsOf("Session").size(), 1U);
    EXPECT_THAT(Files::ListFolders(Path::Parent(RecordFile("Session"))),
                ElementsAre(HasSubstr("/OfflineSession.json.corrupt-")));
    EXPECT_EQ(JsonManager::UnsavedCount(), 0U);
}

// A stray byte costs one character of the rewritten file; the bytes as they were are kept beside it.
TEST_F(RecordFiles, AFileWhoseTextIsRepairedKeepsItsBytesBesideIt) {
    const std::string bytes = "[{\"SessionId\": \"\xC3(51a9\"}]";
    Put(RecordFile("Session"), bytes);
    JsonManager::UpdateSession(std::make_shared<Session>());
    EXPECT_EQ(RecordsOf("Session").size(), 2U);
    EXPECT_EQ(RecordsOf("Session")[0]["SessionId"].AsText(), "\uFFFD(51a9");
    const auto copies = Files::List(Path::Parent(RecordFile("Session")), "OfflineSession.json.corrupt-*");
    ASSERT_THAT(copies, testing::SizeIs(1));
    EXPECT_EQ(Files::ReadBytes(copies[0]), bytes);

    // Once whole, it is rewritten without another copy.
    JsonManager::UpdateSession(std::make_shared<Session>());
    EXPECT_THAT(Files::List(Path::Parent(RecordFile("Session")), "OfflineSession.json.corrupt-*"), testing::SizeIs(1));
}

TEST_F(RecordFiles, APipeOrALinkInThePlaceOfAFileIsSetAsideAndTheFileWritten) {
    const std::string file = RecordFile("Session");
    int round = 0;
    for (const Planted planted : {Planted::Pipe, Planted::LinkToZero}) {
        SCOPED_TRACE(NameOf(planted));
        const Plant plant(file, planted);
        const HeapPeak peak;
        JsonManager::UpdateSession(std::make_shared<Session>());
        EXPECT_FALSE(plant.IsReleased()) << "the write waited on it";
        if (HeapPeak::IsMeasured()) EXPECT_LT(peak.Bytes(), 1 << 20);

        EXPECT_EQ(RecordsOf("Session").size(), 1U);
        EXPECT_EQ(JsonManager::UnsavedCount(), 0U);
        EXPECT_THAT(PlantedIn(Path::Parent(file)), ElementsAre(testing::StartsWith(file + ".corrupt-")));
        EXPECT_EQ(app.Logged("Set aside file: " + file), ++round);
        Files::DeleteFolder(Path::Parent(file));
    }
}

} // namespace
} // namespace Zelvo::Testing
