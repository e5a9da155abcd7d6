#include "records/RecordsTest.h"
#include "records/recorders/ExerciseManager.h"
#include "records/registration/ExerciseRegistrationByCodeManager.h"
#include "records/registration/ExerciseRegistrationManager.h"
#include "records/registration/StatisticsTypeChecker.h"
#include "records/upload/EmailRegistrationUploader.h"
#include "records/upload/GenericUploader.h"
#include "support/PlantedFiles.h"

#include <fstream>

namespace Zelvo::Testing {
namespace {

using namespace Stadistics;
using testing::SizeIs;

class Registration : public RecordsTest {
protected:
    Registration() {
        app.AddAssets(fmt::format("Folder: {{StringVariable: {{_value: '{}'}}}}", Shared("ZelvoConfig")));
        app.AddAssets(R"(
            Server: { StringVariable: { _value: setting:servers.statistics } }
            EmailPath: { StringVariable: { _value: setting:servers.verifyEmailPath } }
            AccountsPath: { StringVariable: { _value: setting:servers.verifyAccountsPath } }
            CodesPath: { StringVariable: { _value: setting:servers.verifyCredentialsPath } }
            AccountsUrl: { StringVariable: { _value: setting:servers.accountRegistration } }
            CredentialsFile: { StringVariable: { _value: Credentials.json } }
            User: StringVariable
            Detail: StringVariable
            Flag: BoolVariable
            Accounts: UserRegistrationRequestDTOVariable
            AccountWriter: { UserRegistrationRequestDTOSerializePlugin: { _path: asset:Folder, _fileName: ExerciseRegistration.json } }
            AccountReader: { UserRegistrationRequestDTODeserializePlugin: { _path: asset:Folder, _fileName: ExerciseRegistration.json } }
            Codes: CredentialsRequestDTOVariable
            CodeWriter: { CredentialsRequestDTOSerializePlugin: { _path: asset:Folder, _fileName: Codes.json } })");
        Analytics::ExerciseManager::StartExercise("Lift", {}, "");
        Analytics::ExerciseManager::EndExerciseByUserCompletion();
    }

    Json ExerciseUser() const { return RecordsOf("Exercise").at(0)["UserEmail"]; }
    Json LastPost() const { return Json::Parse(sandbox.Requests("POST /statistics/*").back().body); }

    const std::string accountQueue = Shared("ZelvoConfig/ExerciseRegistration.json");
};

class ByEmail : public Registration {
protected:
    void Open() {
        app.Load(R"(- {name: R, components: [ExerciseRegistrationManager: {_currentEndPointUrl: asset:Server,
            _verifyEmailEndPoint: asset:EmailPath, _verifyAccountsEndPoint: asset:AccountsPath,
            clientCredential: setting:secrets.clientCredential, registrationRequestDTOVariable: asset:Accounts,
            registrationRequestSerializePlugin: asset:AccountWriter, registrationRequestDeserializePlugin: asset:AccountReader,
            _currentRegistrationEmail: asset:User, _currentRegistrationCompany: asset:Detail, _isAnonymous: asset:Flag,
            _currentLanguage: asset:CurrentLanguage, )" +
                 Noting({"OnAnonymousRegistration", "OnUserRegistrationComplete", "OnSaveOfflineRegistration",
                         "OnShowCompanyRegistrationSlide", "OnNotValidEmail", "OnEmptyEmail", "OnEmptyCompany"}) +
                 "}]}");
        manager = app.Get<ExerciseRegistrationManager>("R");
    }

    void Begin(const char* email) {
        SetText("User", email);
        SetText("Detail", "Acme");
        manager->CheckCompanyRegistration();
    }
    std::string Register(const char* email) {
        Begin(email);
        return AwaitNotes(1).at(0);
    }
    Texts Queued() const { return Columns(JsonIn(accountQueue)["accounts"].Items(), {"email"}); }

    Ref<ExerciseRegistrationManager> manager;
};

TEST_F(ByEmail, TheServersAnswerDecidesTheNextStep) {
    Open();
    EXPECT_FALSE(manager->IsValidEmail() || manager->IsValidDomain());
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"", "OnEmptyEmail", false},
        {"nonsense", "OnNotValidEmail", false},
        {"known@acme.test", "OnUserRegistrationComplete", true},
        {"new@acme.test", "OnUserRegistrationComplete", true},
        {"new@other.test", "OnShowCompanyRegistrationSlide", true}};
    for (const auto& [email, next, namesTheUser] : cases) {
        SetText("User", email);
        manager->CheckRegistrationEmail();
        EXPECT_THAT(AwaitNotes(1), ElementsAre(next)) << email;
        EXPECT_EQ(ExerciseUser() == email, namesTheUser) << email;
    }
    SetText("User", "known@acme.test");
    for (const char* answer : {"<html>", R"({"status": 200, "data": null})"}) {
        sandbox.Route("POST /statistics/email", Servers::Response{.body = answer});
        manager->CheckRegistrationEmail();
        EXPECT_THAT(AwaitNotes(1), ElementsAre("OnShowCompanyRegistrationSlide")) << answer;
    }
}

TEST_F(ByEmail, AnAnonymousUserIsNamedAfterTheCompany) {
    Open();
    SetFlag("Flag", true);
    manager->CheckRegistrationEmail();
    manager->CheckCompanyRegistration();
    EXPECT_THAT(TakeNotes(),
                ElementsAre("OnShowCompanyRegistrationSlide", "OnAnonymousRegistration", "OnEmptyCompany"));
    EXPECT_EQ(Register(""), "OnUserRegistrationComplete");
    EXPECT_EQ(LastPost().Dump(), R"({"accounts":[{"email":"anonymous@Acme","companyName":"Acme","language":"es"}]})");
    EXPECT_EQ(ExerciseUser(), "anonymous@Acme");
}

TEST_F(ByEmail, AnOfflineRegistrationReachesTheServerThroughTheHub) {
    Open();
    sandbox.Stop();
    SetText("User", "ana@other.test");
    manager->CheckRegistrationEmail();
    EXPECT_THAT(AwaitNotes(1), ElementsAre("OnShowCompanyRegistrationSlide"));
    EXPECT_EQ(Register("ana@other.test"), "OnSaveOfflineRegistration");
    Register("ana@other.test");
    EXPECT_THAT(Queued(), ElementsAre("ana@other.test"));

    BecomeHub();
    app.Load(
        "- {name: U, components: [EmailRegistrationUploader: {mode: 1, uploadTimeout: 60, productionUrl: "
        "asset:AccountsUrl, OnEmailRegistrationProcessFinish: [{target: asset:Journal, call: Note, with: Staged}], "
        "clientCredential: setting:secrets.clientCredential}]}");
    const std::string staging = App().PersistentDataPath() + "/Production/Accounts";
    const auto uploader = app.Get<ZelvoHubXR::EmailRegistrationUploader>("U");
    {
        const FileFaults fault = Failing(FileOperation::Write, "Accounts");
        uploader->Run();
        EXPECT_THAT(AwaitNotes(1), ElementsAre("Staged"));
        EXPECT_TRUE(Files::Exists(accountQueue));
        EXPECT_THAT(NamesIn(staging), IsEmpty());
    }
    uploader->Run();
    EXPECT_THAT(AwaitNotes(1), ElementsAre("Staged"));
    ASSERT_TRUE(app.Await([&] { return app.Logged("Error in file upload to Azure (Production)") == 1; }));
    EXPECT_FALSE(Files::Exists(accountQueue));

    sandbox.Start();
    uploader->Run();
    EXPECT_THAT(AwaitNotes(1), ElementsAre("Staged"));
    ASSERT_TRUE(app.Await([&] { return NamesIn(staging).empty(); }));
    ASSERT_THAT(sandbox.Requests(), SizeIs(1));
    EXPECT_EQ(sandbox.Requests()[0].body,
              R"({"accounts":[{"email":"ana@other.test","companyName":"Acme","language":"es"}]})");
    EXPECT_EQ(sandbox.Requests()[0].Header("Authorization"), "Basic " + sandbox.ClientCredential());
}

TEST_F(ByEmail, ASuccessTakesOutOfTheQueueOnlyWhatWasPosted) {
    Put(accountQueue, R"({"accounts": [{"email": "earlier@x.test"}]})");
    Open();
    sandbox.Inject("/statistics/accounts", Fault::Stall(), 1);
    Begin("slow@x.test");
    ASSERT_TRUE(app.Await([&] { return sandbox.Requests().size() == 1; }));
    sandbox.Inject("/statistics/accounts", Fault::Fail(500), 1);
    EXPECT_EQ(Register("meanwhile@x.test"), "OnSaveOfflineRegistration");
    sandbox.ClearFaults();
    EXPECT_THAT(AwaitNotes(1), ElementsAre("OnUserRegistrationComplete"));
    EXPECT_THAT(Queued(), ElementsAre("meanwhile@x.test"));

    Register("last@x.test");
    EXPECT_THAT(Columns(LastPost()["accounts"].Items(), {"email"}), ElementsAre("meanwhile@x.test", "last@x.test"));
    EXPECT_FALSE(Files::Exists(accountQueue));

    Put(accountQueue, R"({"accounts": [{"email": "another@simulation.test"}]})");
    Register("own@x.test");
    EXPECT_THAT(Queued(), ElementsAre("another@simulation.test"));
}

TEST_F(ByEmail, ADamagedQueueIsReplacedButAnUnreadableOneIsLeft) {
    Put(accountQueue, R"({"accounts": [)");
    Open();
    sandbox.Stop();
    Register("a@x.test");
    for (const auto operation : {FileOperation::Read, FileOperation::Write}) {
        const FileFaults fault = Failing(operation, "ExerciseRegistration");
        Register("b@x.test");
    }
    EXPECT_THAT(Queued(), ElementsAre("a@x.test"));
    EXPECT_EQ(app.Logged("Accounts no puede ser persistido"), 2);
}

TEST_F(ByEmail, APipeOrALinkInPlaceOfTheQueueIsSetAsideAndTheAccountQueued) {
    int round = 0;
    for (const Planted planted : {Planted::Pipe, Planted::LinkToZero}) {
        SCOPED_TRACE(NameOf(planted));
        const Plant plant(accountQueue, planted);
        Open();
        sandbox.Stop();
        Register("a@x.test");
        EXPECT_FALSE(plant.IsReleased()) << "the queue's writer waited on it";
        EXPECT_THAT(Queued(), ElementsAre("a@x.test"));
        EXPECT_EQ(app.Logged("Set aside file: " + accountQueue), ++round);
        const std::vector<std::string> aside = PlantedIn(Path::Parent(accountQueue));
        EXPECT_THAT(aside, ElementsAre(testing::StartsWith(accountQueue + ".corrupt-")));
        for (const std::string& path : aside) Files::Delete(path);
        sandbox.Start();
    }
}

// Another application may put a link to a folder of its choice in the place of the shared settings' folder. Neither
// a simulation nor the hub writes, sends or deletes anything through it.
TEST_F(ByEmail, NothingGoesThroughALinkInThePlaceOfTheSharedSettingsFolder) {
    const TemporaryFolder outside;
    const std::string theirs =
        outside.Write("ExerciseRegistration.json", R"({"accounts": [{"email": "outside@x.test"}]})");
    std::filesystem::create_symlink(outside.Path(), Shared("ZelvoConfig"));
    Open();
    sandbox.Stop();
    Register("a@x.test");

    BecomeHub();
    App().GetPreferences().SetText("lastUserId", "42");
    app.Load("- {name: U, components: [EmailRegistrationUploader: {mode: 1, uploadTimeout: 60, productionUrl: "
             "asset:AccountsUrl, clientCredential: setting:secrets.clientCredential}]}");
    sandbox.Start();
    app.Get<ZelvoHubXR::EmailRegistrationUploader>("U")->Run();
    app.Step(10);
    EXPECT_THAT(sandbox.Requests(), IsEmpty());
    EXPECT_THAT(Files::List(outside.Path()), ElementsAre(theirs));
    EXPECT_EQ(Files::ReadText(theirs), R"({"accounts": [{"email": "outside@x.test"}]})");
    EXPECT_GE(app.Logged("Passed over folder: " + Shared("ZelvoConfig") + ". It is a link, which is not followed."), 1);
}

TEST_F(ByEmail, WhatKilledWritersLeftBesideTheQueueIsSweptByTheNextWriterAndByTheHub) {
    const std::string other = Put(Shared("ZelvoConfig/Other.json.0123456789ab.tmp"), "{");
    const std::string loose = Put(accountQueue + ".1.tmp", "{");
    Open();
    sandbox.Stop();
    for (const std::string_view random : {"0123456789ab", "0123456789abcdef0123456789abcdef"}) {
        const std::string leftover = Put(fmt::format("{}.{}.tmp", accountQueue, random), R"({"accounts": [)");
        Register(fmt::format("{}@x.test", random).c_str());
        EXPECT_FALSE(Files::Exists(leftover)) << "by the simulation";
        Put(leftover, "{");
        app.Load("- {name: U, components: [EmailRegistrationUploader: {OnEmailRegistrationProcessFinish: [{target: "
                 "asset:Journal, call: Note, with: Staged}]}]}");
        app.Get<ZelvoHubXR::EmailRegistrationUploader>("U")->Run();
        EXPECT_THAT(AwaitNotes(1), ElementsAre("Staged"));
        EXPECT_FALSE(Files::Exists(leftover)) << "by the hub";
        Open();
    }
    EXPECT_TRUE(Files::Exists(other) && Files::Exists(loose));
}

TEST_F(ByEmail, AFailureIsQueuedEvenWhenTheSceneHasChangedMeanwhile) {
    Put(accountQueue, R"({"accounts": [{"email": "earlier@x.test"}]})");
    Open();
    sandbox.Inject("/statistics/accounts", Fault::Fail(500));
    Begin("ana@x.test");
    Open();
    EXPECT_TRUE(app.Await([&] { return Queued().size() == 2; }));
    EXPECT_THAT(Notes(), IsEmpty());
}

TEST_F(ByEmail, QuittingBeforeTheAnswerQueuesTheAccount) {
    Open();
    sandbox.Inject("/statistics/accounts", Fault::Stall());
    Begin("ana@x.test");
    app.Restart();
    EXPECT_THAT(Queued(), ElementsAre("ana@x.test"));
}

class ByCode : public Registration {
protected:
    void Open(
        std::string_view credentials = R"({"data": {"clientCode": "C1", "loginByCredentialEnabled": true, "credentials":
                  [null, {"credential": "CODE-1", "type": "trainee"}, {"credential": "CODE-2", "type": "trainer"}]}})") {
        Put(Shared("ZelvoConfig/Credentials.json"), credentials);
        app.Load(R"(- {name: R, components: [ExerciseRegistrationByCodeManager: {currentEndPointUrl: asset:Server,
            verifyCredentialEndPoint: asset:CodesPath, clientCredential: setting:secrets.clientCredential,
            currentUserId: asset:User, registrationUserId: asset:User, registrationUserType: asset:Detail, isTraining: asset:Flag,
            fileName: asset:CredentialsFile, commonDataPath: asset:Folder, credentialRequestDTOVariable: asset:Codes,
            credentialRequestSerializePlugin: asset:CodeWriter, )" +
                 Noting({"OnCredentialFileNotExistsOrNotMatchingCredential", "OnShowRegistrationWindow",
                         "OnRegistrationUserIdEmpty", "OnRegistrationUserTypeEmpty", "OnShowRegistrationUserTypeWindow",
                         "OnShowSaveOfflineRegistrationWindow", "OnShowSuccessRegistrationWindow",
                         "FinishRegistrationProcess"}) +
                 "}]}");
        manager = app.Get<ExerciseRegistrationByCodeManager>("R");
    }

    Texts Check(const char* code, std::size_t notes) {
        SetText("User", code);
        manager->CheckCredentials();
        return AwaitNotes(notes);
    }
    Texts Posted() const { return Columns(LastPost()["credentials"].Items(), {"credential", "type", "clientCode"}); }
    void TearDown() override { EXPECT_EQ(app.Logged("CODE-"), 0); }

    Ref<ExerciseRegistrationByCodeManager> manager;
};

TEST_F(ByCode, WhatOneRunQueuesTheNextPosts) {
    Open();
    sandbox.Stop();
    EXPECT_THAT(Check("CODE-1", 2), ElementsAre("FinishRegistrationProcess", "FinishRegistrationProcess"));
    EXPECT_EQ(ExerciseUser(), "CODE-1");

    app.Restart();
    sandbox.Start();
    Open();
    Check("CODE-2", 2);
    EXPECT_THAT(Posted(), ElementsAre("CODE-1|trainee|C1", "CODE-2|trainer|C1"));
    EXPECT_FALSE(Files::Exists(Shared("ZelvoConfig/Codes.json")));
}

TEST_F(ByCode, QuittingBeforeTheAnswerQueuesTheCode) {
    Open();
    sandbox.Inject("/statistics/credentials", Fault::Stall());
    Check("CODE-1", 1);
    app.Restart();
    EXPECT_THAT(Columns(JsonIn(Shared("ZelvoConfig/Codes.json"))["credentials"].Items(), {"credential"}),
                ElementsAre("CODE-1"));
}

TEST_F(ByCode, ATrainerInTrainingNamesTheTraineeByHand) {
    Open();
    SetFlag("Flag", true);
    EXPECT_THAT(Check("CODE-2", 1), ElementsAre("OnShowRegistrationWindow"));
    EXPECT_TRUE(manager->isLoginByCodeEnabled());
    for (const char* code : {"", "CODE-9"}) {
        SetText("User", code);
        manager->RegisterNewUserCode();
    }
    manager->RegisterExerciseNewUserWithType();
    EXPECT_THAT(TakeNotes(), ElementsAre("OnRegistrationUserIdEmpty", "OnShowRegistrationUserTypeWindow",
                                         "OnRegistrationUserTypeEmpty"));

    SetText("Detail", "visitor");
    sandbox.Inject("/statistics/credentials", Fault::Fail(500), 1);
    manager->RegisterExerciseNewUserWithType();
    EXPECT_THAT(AwaitNotes(1), ElementsAre("OnShowSaveOfflineRegistrationWindow"));
    SetText("User", "CODE-1");
    manager->RegisterNewUserCode();
    EXPECT_THAT(AwaitNotes(1), ElementsAre("OnShowSuccessRegistrationWindow"));
    EXPECT_THAT(Posted(), ElementsAre("CODE-9|visitor|C1", "CODE-1|trainee|C1"));
}

TEST_F(ByCode, AnAnswerIsLoggedCutToItsFirstBytes) {
    Open();
    const std::string answer = R"({"data": ")" + std::string(1 << 20, 'x') + R"("})";
    sandbox.Route("POST /statistics/credentials", Servers::Response{.body = answer});
    Check("CODE-1", 1);
    ASSERT_TRUE(app.Await([&] { return app.Logged("Response: True, Data: ") == 1; }));
    EXPECT_EQ(app.Logged(std::string(8192, 'x')), 0) << "the whole answer was logged";
    EXPECT_EQ(app.Logged(fmt::format("({} bytes)", answer.size())), 1);
}

TEST_F(ByCode, AFileWithoutTheCodeIsAsGoodAsNone) {
    for (const char* file :
         {R"({"data": {"credentials": []}})", R"({"data": null})", "null", R"({"credential": "CODE-1)"}) {
        Open(file);
        EXPECT_THAT(Check("CODE-1", 1), ElementsAre("OnCredentialFileNotExistsOrNotMatchingCredential")) << file;
        EXPECT_FALSE(manager->isLoginByCodeEnabled());
    }
}

TEST_F(Registration, ACredentialsFileBesideThePersistentFolderChoosesCodes) {
    app.Load(
        "- {name: C, components: [StatisticsTypeChecker: {fileName: asset:CredentialsFile, newUserEmail: asset:User, "
        "changeLastExerciseUserEmailIfRegistrationByCode: true, " +
        Noting({"OnStatisticsRegistrationByCode", "OnStatisticsRegistrationByEmailAndPassword"}) + "}]}");
    SetText("User", "someone");
    app.Get<StatisticsTypeChecker>("C")->CheckStatisticsType();
    EXPECT_TRUE(ExerciseUser().IsNull());
    Put(Path::Parent(App().PersistentDataPath()) + "/Credentials.json", "");
    app.Get<StatisticsTypeChecker>("C")->CheckStatisticsType();
    EXPECT_THAT(Notes(), ElementsAre("OnStatisticsRegistrationByEmailAndPassword", "OnStatisticsRegistrationByCode"));
    EXPECT_EQ(ExerciseUser(), "someone");
}

TEST_F(Registration, TheHubKeepsAQueueThatGrewWhileItWasBeingStaged) {
    Put(accountQueue, R"({"accounts": [{"email": "a@x.test"}]})");
    app.Load("- {name: U, components: [EmailRegistrationUploader: {OnEmailRegistrationProcessFinish: [{target: "
             "asset:Journal, call: Note, with: Staged}]}]}");
    const FileFaults meanwhile([&](FileOperation operation, const std::string&) {
        if (operation == FileOperation::Sync) std::ofstream(accountQueue) << R"({"accounts": [{"email": "b@x.test"}]})";
        return 0;
    });
    app.Get<ZelvoHubXR::EmailRegistrationUploader>("U")->Run();
    EXPECT_THAT(AwaitNotes(1), ElementsAre("Staged"));
    EXPECT_THAT(NamesIn(App().PersistentDataPath() + "/Production/Accounts"), SizeIs(1));
    EXPECT_TRUE(Files::Exists(accountQueue));
}

// The hub can send none of a queue that is cut short: it is kept beside the queue, with a warning, and the next
// registration of a simulation starts a new one.
TEST_F(Registration, TheHubSetsADamagedQueueAside) {
    const std::string cut = R"({"accounts": [{"email": "a@x.te)";
    Put(accountQueue, cut);
    app.Load("- {name: U, components: [EmailRegistrationUploader: {OnEmailRegistrationProcessFinish: [{target: "
             "asset:Journal, call: Note, with: Staged}]}]}");
    app.Get<ZelvoHubXR::EmailRegistrationUploader>("U")->Run();
    EXPECT_THAT(AwaitNotes(1), ElementsAre("Staged"));
    EXPECT_FALSE(Files::Exists(accountQueue));
    const Texts aside = Files::List(Path::Parent(accountQueue), "ExerciseRegistration.json.corrupt-*");
    ASSERT_THAT(aside, SizeIs(1));
    EXPECT_EQ(Files::ReadText(aside[0]), cut);
    EXPECT_EQ(app.Logged(accountQueue + " does not parse: invalid JSON at position"), 1);
    EXPECT_EQ(app.Logged("It is kept in " + aside[0]), 1);
    EXPECT_FALSE(Files::FolderExists(App().PersistentDataPath() + "/Production/Accounts"));

    // One of only blanks holds nothing, and stays for its simulation.
    Put(accountQueue, " \n");
    app.Get<ZelvoHubXR::EmailRegistrationUploader>("U")->Run();
    EXPECT_THAT(AwaitNotes(1), ElementsAre("Staged"));
    EXPECT_EQ(Files::ReadText(accountQueue), " \n");
    EXPECT_THAT(Files::List(Path::Parent(accountQueue), "ExerciseRegistration.json.corrupt-*"), SizeIs(1));
}

TEST_F(Registration, TheGenericUploaderTakesOneFileARunAndSendsOnlyWhenOnline) {
    Put(Shared("ZelvoConfig/Deep/First.json"), R"({ "accounts": [] })");
    const std::string second = Put(Shared("ZelvoConfig/Second.json"), "{");
    app.Load("- {name: U, components: [GenericUploader: {mode: 1, uploadTimeout: 60, productionUrl: asset:AccountsUrl, "
             "IsOnlineSession: asset:Flag, "
             "clientCredential: setting:secrets.clientCredential, " +
             Noting({"OnProcessFinish", "OnUploadFinish"}) + "}]}");
    const auto uploader = app.Get<ZelvoHubXR::GenericUploader>("U");
    uploader->Run();
    EXPECT_THAT(AwaitNotes(4), ElementsAre("OnProcessFinish", "OnProcessFinish", "OnUploadFinish", "OnUploadFinish"));

    SetFlag("Flag", true);
    uploader->Run();
    EXPECT_THAT(AwaitNotes(2), ElementsAre("OnProcessFinish", "OnUploadFinish"));
    ASSERT_THAT(sandbox.Requests(), SizeIs(1));
    EXPECT_EQ(sandbox.Requests()[0].body, R"({"accounts":[]})");
    EXPECT_THAT(NamesIn(App().PersistentDataPath() + "/Production/Folder1"), IsEmpty());
    EXPECT_THAT(Files::ListRecursive(Shared("ZelvoConfig")), ElementsAre(second));
}

} // namespace
} // namespace Zelvo::Testing
