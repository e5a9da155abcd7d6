/*
 * Runs the hub's uploader against a sandbox server and a shared records folder, and checks that
 * what simulations write reaches the container or stays on disk. A run completes the session
 * files, gathers each application's Offline files into a bundle in the staging folder and deletes
 * the sources. It then probes the container, puts the staged bundles there and deletes those that
 * were taken. The fixture opens a hub that just gathers or one that also uploads, starts runs and
 * waits for their closing events. File faults and hooks last as long as the object that sets them,
 * so their scopes decide which run they strike.
 */
#include "base/files/FileLock.h"
#include "engine/net/HttpClient.h"
#include "records/Azurite.h"
#include "records/RecordsTest.h"
#include "records/SharedFiles.h"
#include "records/model/JsonManager.h"
#include "records/recorders/ExerciseManager.h"
#include "records/recorders/SessionManager.h"
#include "records/upload/ProfileIdSetter.h"
#include "records/upload/UploadTesters.h"
#include "services/files/FileUtility.h"
#include "support/HeapPeak.h"
#include "support/PlantedFiles.h"

#include <filesystem>
#include <fstream>

namespace Zelvo::Testing {
namespace {

using namespace Analytics;
using Servers::Environment;
using testing::SizeIs;
using testing::UnorderedElementsAre;

class Upload : public RecordsTest {
protected:
    Upload() {
        // Training and Subscription hold the values that completion writes into sessions, which is
        // why the tests expect true and 9. Addresses and tokens are variables too, so a test can
        // point the hub at another server after it has been opened.
        app.AddAssets(R"(
            Checked: ScriptableEvent
            Online: { BoolVariable: { _value: true } }
            Training: { BoolVariable: { _value: true } }
            Subscription: { IntVariable: { _value: 9 } }
            Telemetry: { StringVariable: { _value: setting:servers.telemetry } }
            DevelopmentUrl: { StringVariable: { _value: setting:servers.developmentContainer } }
            DevelopmentToken: { StringVariable: { _value: setting:secrets.developmentSignature } }
            ProductionUrl: { StringVariable: { _value: setting:servers.productionContainer } }
            ProductionToken: { StringVariable: { _value: setting:secrets.productionSignature } }
            Setter: { ProfileIdSetter: { profileIdVariable: asset:ProfileID } })");
    }

    // The fields are pasted into the uploader's own, so a test sets the mode, the timeouts or the
    // list of applications here. The default mode gathers and uploads.
    void OpenHub(std::string_view fields = "mode: ProcessLocalAndUpload, checkConnectionTimeout: 60, uploadTimeout: 60",
                 bool isDevelopment = false) {
        BecomeHub(isDevelopment);
        app.Load(fmt::format(R"(
            - name: Hub
              components:
                - TelemetryAPIController: {{ telemetryUrl_RootEndPoint: asset:Telemetry }}
                - TelemetryAPIControllerTester
                - SessionUploaderTester
                - SessionUploader: {{ OnNetworkCheckerFinishCheck: asset:Checked, IsOnlineSession: asset:Online,
                    developmentUrl: asset:DevelopmentUrl, developmentToken: asset:DevelopmentToken,
                    productionUrl: asset:ProductionUrl, productionToken: asset:ProductionToken,
                    profileId: asset:ProfileID, isTraining: asset:Training, subscriptionId: asset:Subscription,
                    machineId: asset:MachineID, {}, {} }})",
                             fields, Noting({"OnSessionProcessFinish", "OnSessionUploadFinish"})));
        uploader = app.Get<SessionUploader>("Hub");
        // Tells the uploader that the network check is over. It must come after the scene is
        // loaded, as there is no uploader to listen before that.
        app.GetAsset<Utils::ScriptableEvents::ScriptableEvent>("Checked")->Raise(uploader);
    }
    // Without an upload the bundles stay in the staging folder, where a test can read them.
    void OpenLocalHub() { OpenHub("mode: ProcessLocal"); }

    void RunLocally() {
        uploader->Run();
        EXPECT_THAT(AwaitNotes(1), ElementsAre("OnSessionProcessFinish"));
    }
    void RunAndUpload() {
        uploader->Run();
        // The order matters: gathering has to be finished before the upload is.
        EXPECT_THAT(AwaitNotes(2), ElementsAre("OnSessionProcessFinish", "OnSessionUploadFinish"));
    }

    std::string Staging(std::string_view environment = "Production") const {
        return Path::Join(App().PersistentDataPath(), environment, "Sessions");
    }
    std::string StagedText() const {
        std::string text;
        // With several bundles this is their texts end to end, which can be searched but not
        // parsed as one JSON document.
        for (const std::string& path : Files::List(Staging())) text += Files::ReadText(path);
        return text;
    }

    /// Waits for so many reports, and takes them as "endpoint|name|isFailed".
    Texts AwaitReports(std::size_t count) {
        EXPECT_TRUE(app.Await([&] { return sandbox.Requests("/telemetry/*").size() >= count; }));
        Texts summaries;
        reports.Clear();
        for (const auto& request : sandbox.Requests("/telemetry/*")) {
            // No report may carry the signature of the container's address, so this is checked for
            // each one.
            EXPECT_THAT(request.body, Not(HasSubstr("sig=")));
            const Json report = Json::Parse(request.body);
            // Reports are kept by name, so of two with the same name the later one stays. The
            // returned summaries still hold both, in the order of arrival.
            reports.Set(report["name"].AsText(), report);
            summaries.push_back(Path::FileName(request.path) + "|" + Columns({report}, {"name", "isFailed"})[0]);
        }
        // This forgets the requests to the container as well, so a test that looks at those must
        // do so before it awaits reports.
        sandbox.ClearRequests();
        return summaries;
    }

    Ref<SessionUploader> uploader;
    OrderedMap<std::string, Json> reports;
};

TEST_F(Upload, ASimulationsRecordsReachTheContainerCompleted) {
    SetText("MachineID", "m-1");
    // These records are written before OpenHub makes the process a hub, as a simulation would
    // leave them.
    SessionManager::StartSession();
    ExerciseManager::StartExercise("Lift", {}, "");
    ExerciseManager::EndExerciseByUserCompletion();
    ExerciseManager::UpdateExerciseEmail("CODE-1");
    const std::string exercises = Files::ReadText(RecordFile("Exercise"));
    OpenHub();
    // Without a last user in the preferences there is no id to set, and the setter throws.
    EXPECT_THROW(app.GetAsset<ProfileIdSetter>("Setter")->Set(), std::invalid_argument);
    App().GetPreferences().SetText("lastUserId", "42");
    // The quotes and the backslash must survive two levels of escaping, since InstanceInfo is JSON
    // text inside a JSON document.
    App().GetPreferences().SetText("lastUserName", R"(Ana "A\B")");
    app.GetAsset<StringVariable>("SharedConfig/Folder")
        ->ExecutePlugin(app.GetAsset<IScriptableVariablePlugin>("SharedConfig/FolderBuilder"));
    // What killed writes of it left goes with the next write; a file of the same look that is another's stays.
    const std::string left = Shared("ZelvoConfig/ProfileId.json.0123456789ab.tmp");
    Files::Replace(left, "4");
    Files::Replace(Shared("ZelvoConfig/Other.json.0123456789ab.tmp"), "x");
    app.GetAsset<ProfileIdSetter>("Setter")->Set();
    EXPECT_EQ(Files::ReadText(Shared("ZelvoConfig/ProfileId.json")), "42");
    EXPECT_FALSE(Files::Exists(left));
    EXPECT_TRUE(Files::Exists(Shared("ZelvoConfig/Other.json.0123456789ab.tmp")));
    RunAndUpload();

    const auto requests = sandbox.Requests("/blobs/**");
    const std::string signature = sandbox.ContainerSignature(Environment::Production);
    // One request probes the container by listing it, and one puts the bundle. Both carry the
    // signature in the query.
    ASSERT_THAT(requests, SizeIs(2));
    EXPECT_EQ(requests[0].query, "restype=container&comp=list&" + signature);
    EXPECT_EQ(requests[1].query, signature);
    EXPECT_TRUE(Guid::Parse(Path::Stem(requests[1].path)));
    EXPECT_TRUE(requests[1].body.starts_with(R"({"RootInfo":{"InstanceInfo":")"));

    const Json bundle = JsonIn(Files::List(sandbox.ContainerFolder(Environment::Production)).at(0));
    EXPECT_EQ(bundle["RootInfo"]["InstanceInfo"], R"({"ClientCode":"","ProfileId":"42","ProfileName":"Ana \"A\\B\""})");
    EXPECT_EQ(bundle["RootInfo"]["LauncherSettings"].AsText(),
              R"({"DatabaseURLServer":")" + sandbox.Url() +
                  R"(","DefaultLanguage":"es","DefaultSystemLanguage":"es"})");
    // The record file goes in as text, exactly as it was on disk before the hub opened. A kind
    // without a file gives no member at all.
    EXPECT_EQ(bundle["Forklift"]["OfflineExercise"], exercises);
    EXPECT_FALSE(bundle["Forklift"].Find("OfflineExerciseVariable"));
    EXPECT_THAT(Columns(Json::Parse(bundle["Forklift"]["OfflineSession"].AsText()).Items(),
                        {"ProfileId", "IsTraining", "SubscriptionId", "SessionStartDate"}),
                ElementsAre("42|true|9|2024-05-06T10:00:00+02:00"));
    EXPECT_THAT(NamesIn(Shared("ZelvoAnalytics/Forklift")), IsEmpty());
    EXPECT_THAT(NamesIn(Staging()), IsEmpty());
    EXPECT_THAT(AwaitReports(4),
                UnorderedElementsAre("uploading_blob|Azure Storage is available|false",
                                     "uploading_blob|UploadingBlob|false", "jsons|Blob json deleted|false",
                                     "uploaded_blob|UploadSuccess|false"));
    // Neither the signature nor the code entered for the exercise may show up in the log.
    EXPECT_EQ(app.Logged("sig=") + app.Logged("CODE-1"), 0);
}

TEST_F(Upload, AzuriteTakesTheBundleOnlyWithTheRightSignature) {
    Put(RecordFile("Exercise"), R"(["Añadido"])");
    OpenHub();
    const Azurite azurite(app);
    SetText("ProductionUrl", azurite.ContainerUrl());
    // The added letters make the signature wrong, so the storage refuses it and the bundle has to
    // stay staged.
    SetText("ProductionToken", ReplaceAll(Azurite::Signature(), "sig=", "sig=AAAA"));
    RunAndUpload();
    ASSERT_THAT(NamesIn(Staging()), SizeIs(1));
    // Name and text are noted now because the staged copy is gone after the second run. The text
    // read back from the container is then compared with it.
    const std::string name = NamesIn(Staging())[0], bundle = StagedText();

    SetText("ProductionToken", Azurite::Signature());
    RunAndUpload();
    EXPECT_THAT(NamesIn(Staging()), IsEmpty());
    EXPECT_EQ(
        app.Await(
               HttpClient(std::int64_t{1} << 20).Get(azurite.ContainerUrl() + "/" + name + "?" + Azurite::Signature()))
            .body,
        bundle);
}

TEST_F(Upload, ABundleStaysUntilTheContainerHasTakenIt) {
    Put(RecordFile("Exercise"), "[1]");
    OpenHub();
    SetFlag("Online", false);
    // Offline, the run still ends with both events, but no request is sent and the bundle waits.
    RunAndUpload();
    const Texts staged = NamesIn(Staging());
    ASSERT_THAT(staged, SizeIs(1));
    EXPECT_THAT(sandbox.Requests(), IsEmpty());
    SetFlag("Online", true);

    // A refused probe is enough to keep the bundle back. The records were bundled in the run
    // before, so this run also reports that it found nothing new to gather.
    sandbox.Inject("GET /blobs/*", Fault::Fail(403), 1);
    RunAndUpload();
    EXPECT_THAT(AwaitReports(2), UnorderedElementsAre("extract_sender|Offline jsons empty|true",
                                                      "uploading_blob|Azure Storage not available|false"));
    EXPECT_EQ(reports["Azure Storage not available"]["blobName"],
              sandbox.ContainerUrl(Environment::Production) + "    HTTP/1.1 403 Forbidden");
    EXPECT_TRUE(reports["Offline jsons empty"]["contents"].Find("RootInfo"));

    // A server error, an answer that is neither success nor error, and a cut connection must all
    // leave the same staged file under the same name.
    for (const Fault fault : {Fault::Fail(500), Fault::Fail(304), Fault::Drop()}) {
        sandbox.Inject("PUT /blobs/**", fault);
        RunAndUpload();
        sandbox.ClearFaults();
        EXPECT_THAT(AwaitReports(4),
                    testing::Contains("uploaded_blob|Failed UploadingBlob. Offline json files were not deleted|true"));
        EXPECT_EQ(NamesIn(Staging()), staged);
    }
    {
        // The container takes the bundle but the staged copy cannot be deleted, so the next run
        // sends it again. Because the name is the same, the container still ends up with one file.
        const FileFaults fault = Failing(FileOperation::Delete, "Sessions/");
        RunAndUpload();
        EXPECT_THAT(AwaitReports(5),
                    testing::IsSupersetOf({"jsons|Blob json not deleted|true", "uploaded_blob|UploadSuccess|false"}));
    }
    RunAndUpload();
    EXPECT_EQ(NamesIn(sandbox.ContainerFolder(Environment::Production)), staged);
    EXPECT_THAT(NamesIn(Staging()), IsEmpty());
}

TEST_F(Upload, EachStagedFileGoesToItsOwnContainerWhateverTheOthersDo) {
    Put(RecordFile("Exercise"), "[1]");
    // Here the mode is given by its number, and the hub is one for development. Its own bundle
    // goes to the development container, while the files put into the production folder go to the
    // production one.
    OpenHub("mode: 1, checkConnectionTimeout: 60, uploadTimeout: 60", true);
    // Each of these characters has a meaning in an address or looks like an escape, so the name
    // arrives unchanged only if it is encoded for the request.
    Put(Staging() + "/a b?#%2F.txt", "odd");
    Put(Staging() + "/locked", "unreadable");
    // The file that cannot be opened stays and raises one exception, and the others are sent all
    // the same.
    const FileFaults fault = Failing(FileOperation::OpenToRead, "locked");
    RunAndUpload();
    EXPECT_THAT(NamesIn(sandbox.ContainerFolder(Environment::Development)), SizeIs(1));
    EXPECT_THAT(NamesIn(sandbox.ContainerFolder(Environment::Production)), ElementsAre("a b?#%2F.txt"));
    EXPECT_THAT(NamesIn(Staging()), ElementsAre("locked"));
    EXPECT_THAT(app.TakeExceptions(), ElementsAre(HasSubstr("locked")));
}

TEST_F(Upload, AStagedBundleThatDoesNotParseIsKeptAsideAndNotSent) {
    OpenHub();
    Put(Staging() + "/whole.json", R"({"RootInfo": {}})");
    // This one breaks off in the middle, as after an unfinished write, and the next is empty.
    // Neither parses, so both are moved out of the staging folder, where each later run would meet
    // them again.
    Put(Staging() + "/cut.json", R"({"RootInfo": {"Instan)");
    Put(Staging() + "/empty.json", "");
    RunAndUpload();
    EXPECT_THAT(NamesIn(sandbox.ContainerFolder(Environment::Production)), ElementsAre("whole.json"));
    EXPECT_THAT(NamesIn(Staging()), IsEmpty());
    const std::string beside = Path::Parent(Staging());
    const Texts aside = NamesIn(beside);
    ASSERT_THAT(aside, UnorderedElementsAre(testing::StartsWith("cut.json.corrupt-"),
                                            testing::StartsWith("empty.json.corrupt-")));
    // The first name is that of the cut file, whose text must have been moved without change.
    EXPECT_EQ(Files::ReadText(Path::Join(beside, aside[0])), R"({"RootInfo": {"Instan)");
    EXPECT_EQ(app.Logged("is no whole bundle, and is not sent. It is kept in " + beside), 2);
}

TEST_F(Upload, AProbeThatIsNotAnsweredInTimeIsCutAndNotReported) {
    OpenHub();
    Put(Staging() + "/waiting.json", "{}");
    sandbox.Inject("GET /blobs/*", Fault::Stall());
    // Starts the upload alone, without a gathering, so one closing event is expected.
    uploader->TryUploadToEachEnvironment();
    // The probe must be under way before the clock moves. The step of 60 seconds then reaches
    // checkConnectionTimeout without any real waiting.
    ASSERT_TRUE(app.Await([&] { return !sandbox.Requests().empty(); }));
    App().Step(60);
    EXPECT_THAT(AwaitNotes(1), ElementsAre("OnSessionUploadFinish"));
    EXPECT_EQ(app.Logged("Custom timeout reached"), 1);
    EXPECT_EQ(app.Logged("Connection not available for Production"), 1);
    // A timeout is not taken for a storage that refused, so it must not give that report, and the
    // staged file stays.
    EXPECT_EQ(app.Logged("Azure Storage not available"), 0);
    EXPECT_THAT(NamesIn(Staging()), SizeIs(1));
}

TEST_F(Upload, CompletionFillsOnlyWhatIsUnknown) {
    OpenLocalHub();
    // A run is not started here, so the values that completion needs have to be resolved by hand.
    uploader->ResolveDependencies();
    app.GetAsset<IntVariable>("ProfileID")->SetValue(42);
    SetText("MachineID", "hub");
    // Zero and false count as known values and are kept. Unknown means absent, empty, or -1 for an
    // id.
    const std::string complete = R"({"MachineId": "own", "ProfileId": 0, "IsTraining": false, "SubscriptionId": 0})";
    Put(RecordFile("Session", "Complete"), "[" + complete + "]");
    // The null entry must keep its place in the list. The last session lacks all four values and
    // gets each from the hub.
    Put(RecordFile("Session"), "[" + complete + R"(, null, {"MachineId": "", "ProfileId": -1, "SubscriptionId": -1}])");
    Put(RecordFile("Session", "Unreadable"), "[{}]");
    {
        const FileFaults fault = Failing(FileOperation::Read, "Unreadable");
        uploader->AddPropertiesToSessions();
    }
    EXPECT_THAT(Columns(RecordsOf("Session"), {"MachineId", "ProfileId", "IsTraining", "SubscriptionId"}),
                ElementsAre("own|0|false|0", "null|null|null|null", "hub|42|true|9"));
    // The blanks show that a file whose sessions are all complete is not written again.
    EXPECT_EQ(Files::ReadText(RecordFile("Session", "Complete")), "[" + complete + "]");
    EXPECT_EQ(Files::ReadText(RecordFile("Session", "Unreadable")), "[{}]");
    EXPECT_THAT(AwaitReports(2), UnorderedElementsAre("machine_id_null|MachineId on Session is null or empty|true",
                                                      "extract_sender|Failed to add properties to sessions|true"));
    // The report was made after the profile id had been filled in and before the machine id was,
    // so it shows 42 beside an empty machine id.
    EXPECT_THAT(Columns({reports["MachineId on Session is null or empty"]["contents"]}, {"MachineId", "ProfileId"}),
                ElementsAre("|42"));
}

// A session file is completed one session at a time, and written exactly as the list files would write it.
TEST_F(Upload, ACompletedSessionFileIsWrittenAsTheListFilesWriteIt) {
    OpenLocalHub();
    uploader->ResolveDependencies();
    app.GetAsset<IntVariable>("ProfileID")->SetValue(42);
    SetText("MachineID", "hub");
    // Brackets, a comma and an escaped quote inside strings would mislead a reader that splits the
    // list by counting brackets alone. The other cases are a list with one session and an empty
    // one.
    const std::string cases[] = {
        R"([ {"SessionId": "a, [b]", "Extra": {"x": [1, "]"]}}, null,
             {"SessionId": "c\"}", "MachineId": "own", "ProfileId": 3} ])",
        R"([{"SessionId": "d", "MachineId": "m"}])", "[]"};
    for (const std::string& text : cases) {
        const std::string path = Put(RecordFile("Session"), text);
        uploader->AddPropertiesToSession(path);

        // The twin gets the same values, but by loading the whole list, changing it and saving it.
        // Equal bytes in both files prove that the two ways agree.
        const std::string twin = Put(RecordFile("Session", "Twin"), text);
        auto sessions = Utils::FileUtility<LegacySession>::LoadListFromFile(twin);
        bool hasChanged = false;
        for (const auto& session : sessions) {
            if (!session) continue;
            // With |= each call is made whatever came before; || would skip the remaining ones
            // after the first change.
            hasChanged |= session->AddProfileId(42);
            hasChanged |= session->AddIsTraining(true);
            hasChanged |= session->AddSubscriptionId(9);
            if (!IsNoneOrEmpty(session->MachineId)) continue;
            session->MachineId = "hub";
            hasChanged = true;
        }
        // An unchanged list is not saved, so "[]" must also be left as it was by the uploader.
        if (hasChanged) Utils::FileUtility<LegacySession>::SaveToFile(sessions, twin);
        EXPECT_EQ(Files::ReadText(path), Files::ReadText(twin)) << text;
    }
}

TEST_F(Upload, OnlyWhatWasBundledIsDeleted) {
    // Each path is left for a reason of its own: an excluded application, one not listed, one
    // named like the bundle's own RootInfo, a file that cannot be read, a temporary name, a name
    // without the Offline prefix, and a file outside an application's folder.
    const Texts kept = {RecordFile("Exercise", "Excluded"),
                        RecordFile("Exercise", "Unlisted"),
                        RecordFile("Exercise", "RootInfo"),
                        RecordFile("Unreadable"),
                        RecordFile("Exercise") + ".1.tmp",
                        Shared("ZelvoAnalytics/Forklift/Notes.json"),
                        Shared("ZelvoAnalytics/OfflineExercise.json")};
    for (const std::string& path : kept) Put(path, R"(["kept"])");
    // Blank, it holds no list, and waits for its simulation to write one.
    const std::string blank = Put(RecordFile("Blank"), " \n\t");
    // A byte order mark and then a byte that is not valid UTF-8. In the bundle the mark is dropped
    // and the byte becomes the replacement character.
    const std::string bytes = "\xEF\xBB\xBF[\"\xFF\"]";
    // "[ ]" is bundled as it stands, whereas "[]" is deleted without being bundled, as the
    // expected members below show.
    const Texts taken = {Put(RecordFile("Spaced"), "[ ]"), Put(RecordFile("Empty"), "[]"),
                         Put(RecordFile("Bytes"), bytes)};
    // Excluded is named in both lists, and the exclusion wins.
    OpenHub("checkingApps: [Forklift, Excluded, RootInfo], excludedApps: [Excluded]");
    {
        const FileFaults fault = Failing(FileOperation::Read, "Unreadable");
        RunLocally();
    }
    const Json bundle = Json::Parse(StagedText());
    EXPECT_THAT(bundle.Members(), SizeIs(2));
    EXPECT_TRUE(bundle["RootInfo"].Find("InstanceInfo"));
    // Each is a list, and what could not be read goes with a later bundle.
    EXPECT_EQ(bundle["Forklift"].Dump(), R"({"OfflineBytes":"[\"�\"]","OfflineSpaced":"[ ]"})");
    for (const std::string& path : kept) EXPECT_TRUE(Files::Exists(path)) << path;
    for (const std::string& path : taken) EXPECT_FALSE(Files::Exists(path)) << path;
    EXPECT_EQ(Files::ReadBytes(blank), " \n\t");

    // The bytes of the one whose text was repaired are kept beside it.
    Texts copies = Files::List(Path::Parent(taken[2]), "OfflineBytes.json.corrupt-*");
    ASSERT_THAT(copies, SizeIs(1));
    EXPECT_EQ(Files::ReadBytes(copies[0]), bytes);
    EXPECT_EQ(app.Logged("holds bytes that are not UTF-8, and is bundled repaired. Its bytes are kept in " + copies[0]),
              1);
}

// A folder or a link that leads nowhere would be passed over for ever.
TEST_F(Upload, WhatIsNoFileInTheStagingFolderIsMovedBesideIt) {
    OpenHub();
    Put(Staging() + "/whole.json", R"({"RootInfo": {}})");
    // Put makes a folder whose name ends like that of a bundle, so a name alone does not tell what
    // can be sent.
    Put(Staging() + "/folder.json/inside", "kept");
    std::filesystem::create_symlink(Staging() + "/gone", Staging() + "/dangling.json");
    RunAndUpload();
    EXPECT_THAT(NamesIn(sandbox.ContainerFolder(Environment::Production)), ElementsAre("whole.json"));
    EXPECT_THAT(Files::ListRecursive(Staging()), IsEmpty());
    const std::string beside = Path::Parent(Staging());
    const Texts moved = [&] {
        Texts names;
        // The standard iterator names folders and dangling links too. The staging folder itself is
        // among them, hence the superset below.
        for (const auto& entry : std::filesystem::directory_iterator(beside)) names.push_back(entry.path().filename());
        return names;
    }();
    EXPECT_THAT(moved, testing::IsSupersetOf({testing::StartsWith("folder.json.corrupt-"),
                                              testing::StartsWith("dangling.json.corrupt-")}));
    EXPECT_EQ(app.Logged("is no file that can be sent, and has been moved to " + beside), 2);
}

TEST_F(Upload, APlantedPipeOrLinkIsNeitherWaitedOnNorBundled) {
    // What a link to a plain file leads to may be the hub's own, such as what it last fetched.
    // Links are not followed even to see what they lead to, so both are set aside.
    const Plant pipe(RecordFile("Session"), Planted::Pipe), zero(RecordFile("Exercise"), Planted::LinkToZero);
    Put(RecordFile("Variable"), R"([{"VariableId": "v"}])");
    OpenLocalHub();
    const std::string own = Put(Path::Join(App().PersistentDataPath(), "RarODProducts_ana.json"), R"(["private"])");
    std::filesystem::create_symlink(own, RecordFile("Assessment"));
    const HeapPeak peak;
    RunLocally();
    EXPECT_FALSE(pipe.IsReleased()) << "the gathering waited on it";
    if (HeapPeak::IsMeasured()) EXPECT_LT(peak.Bytes(), 16 << 20);

    EXPECT_EQ(Json::Parse(StagedText())["Forklift"].Dump(), R"({"OfflineVariable":"[{\"VariableId\": \"v\"}]"})");
    EXPECT_EQ(app.Logged("Set aside file: " + RecordFile("Assessment") + ". It is a link, which is not followed."), 1);
    // The pipe keeps its name, while the two links are renamed. What the third one led to must
    // still hold its text.
    std::vector<std::string> planted = PlantedIn(Shared("ZelvoAnalytics/Forklift"));
    for (std::string& path : planted) path = Path::FileName(path);
    // The simulation sets the pipe aside at its next write of it.
    EXPECT_THAT(planted,
                UnorderedElementsAre("OfflineSession.json", testing::StartsWith("OfflineExercise.json.corrupt-"),
                                     testing::StartsWith("OfflineAssessment.json.corrupt-")));
    EXPECT_EQ(Files::ReadText(own), R"(["private"])");
}

// Another application may link a simulation's folder, or the records' folder itself, to any folder it can read. The hub
// reads, bundles, renames and deletes nothing there, and names the link.
TEST_F(Upload, NothingIsTakenThroughALinkedFolder) {
    // The first link stands in for one application's folder, the second for the folder of all
    // records.
    const std::pair<std::string, std::string> links[] = {{"ZelvoAnalytics/Evil", "Records"},
                                                         {"ZelvoAnalytics", "Analytics"}};
    for (const auto& [link, target] : links) {
        SCOPED_TRACE(link);
        const TemporaryFolder outside;
        const std::string session = outside.Write("Records/OfflineSession.json", R"([{"SessionId": "outside"}])");
        const std::string other = outside.Write("Records/OfflineOther.json", "[not a list");
        outside.Write("Analytics/Forklift/OfflineExercise.json", R"(["outside"])");
        // In the second round this would create the folder that the link is to replace.
        if (link != "ZelvoAnalytics") Put(RecordFile("Exercise"), R"(["own"])");
        std::filesystem::create_symlink(outside / target, Shared(link));
        const auto before = [&] {
            std::vector<std::pair<std::string, std::string>> files;
            for (const std::string& path : Files::ListRecursive(outside.Path())) {
                files.emplace_back(path, Files::ReadBytes(path));
            }
            return files;
        };
        // Taken before the hub opens and compared after the run, paths and bytes alike, so a
        // rename, a deletion or a write outside would show.
        const auto untouched = before();
        OpenLocalHub();
        const std::string warning = "Passed over folder: " + Shared(link) + ". It is a link, which is not followed.";
        RunLocally();
        EXPECT_GE(app.Logged(warning), 1);
        if (link == "ZelvoAnalytics") {
            // Without its records' folder nothing is gathered, and what was staged before still goes.
            EXPECT_EQ(app.Logged("[SessionUploader] The specified folder does not exist: " + Shared(link)), 2);
            EXPECT_FALSE(Files::FolderExists(Staging()));
        } else {
            EXPECT_EQ(Json::Parse(StagedText())["Forklift"].Dump(), R"({"OfflineExercise":"[\"own\"]"})");
            Files::DeleteFolder(Staging());
        }
        EXPECT_EQ(before(), untouched);
        // remove_all deletes a link and not what it leads to, so the outside folder is untouched
        // and the next round can place its own link.
        std::filesystem::remove_all(Shared("ZelvoAnalytics"));
    }
}

// A gathering holds no more than its bound: large record files go in bundles of their own, one after another in the
// same run, and none is lost. A file larger than the bound goes alone, and the log shows only the beginning of each.
TEST_F(Upload, LargeRecordFilesGoInBundlesOfTheirOwnAndNoneIsLost) {
    // Each large file has at least 2 MiB, four times the bound of 512 KiB set below, so none of
    // them fits and each has to go alone.
    constexpr std::size_t Large = 2 << 20;
    app.Restart(
        [](Settings& settings) { settings.values.Set("limits", Json::Object({{"recordBundleBytes", 1 << 19}})); });
    const Texts kinds = {"Exercise", "ExerciseVariable", "Assessment", "ChecklistItemForAssessment",
                         "RemarkItemForAssessment"};
    for (const std::string& kind : kinds) {
        std::string list = "[";
        // Items are added until the size is reached, for example {"ExerciseId":
        // "Exercise-0000000"}, and the comma after the last one is then turned into the closing
        // bracket.
        for (int i = 0; list.size() < Large; ++i) list += fmt::format(R"({{"{}Id": "{}-{:07}"}},)", kind, kind, i);
        list.back() = ']';
        Put(RecordFile(kind), list);
    }
    Put(RecordFile("Session"), R"([{"SessionId": "s", "MachineId": "m"}])");
    OpenLocalHub();
    const HeapPeak peak;
    RunLocally();
    // Unbounded, the five were held at once, and then their bundle.
    if (HeapPeak::IsMeasured()) EXPECT_LT(peak.Bytes(), 8 * Large);

    Texts bundled;
    for (const std::string& path : Files::List(Staging())) {
        const Json bundle = Json::Parse(Files::ReadText(path));
        ASSERT_EQ(bundle["Forklift"].Members().size(), 1U) << "one large file to a bundle";
        for (const auto& [kind, text] : bundle["Forklift"].Members()) bundled.push_back(kind);
    }
    Texts expected = {"OfflineSession"};
    for (const std::string& kind : kinds) expected.push_back("Offline" + kind);
    // The small session has a bundle to itself as well, which makes six bundles for six files.
    EXPECT_THAT(bundled,
                UnorderedElementsAre(expected[0], expected[1], expected[2], expected[3], expected[4], expected[5]));
    EXPECT_THAT(Files::List(Shared("ZelvoAnalytics/Forklift"), "Offline*.json"), testing::IsEmpty());
    EXPECT_EQ(app.Logged("Add entry"), 6);
    for (const std::string& line : app.Messages()) {
        if (!Contains(line, "Add entry")) continue;
        // The log must not repeat megabytes of records. A shortened entry ends with its size,
        // while the session is short enough to need none.
        EXPECT_LT(line.size(), 5000U);
        if (!Contains(line, "OfflineSession")) EXPECT_THAT(line, testing::EndsWith(" bytes)"));
    }
}

TEST_F(Upload, WhatIsWrittenAfterTheGatheringGoesIntoTheNextBundle) {
    Put(RecordFile("Exercise"), R"(["first"])");
    OpenLocalHub();
    {
        const FileFaults meanwhile([&](FileOperation operation, const std::string& path) {
            // The bundle is being synced to disk: the records have been read, but their files are
            // not yet deleted. The rewritten exercise must survive that deletion, and the new
            // assessment must wait for the next run. Returning 0 lets the operation go on.
            if (operation == FileOperation::Sync && Contains(path, "Sessions")) {
                std::ofstream(RecordFile("Exercise")) << R"(["later"])";
                std::ofstream(RecordFile("Assessment")) << R"(["new"])";
            }
            return 0;
        });
        RunLocally();
    }
    RunLocally();
    EXPECT_THAT(NamesIn(Staging()), SizeIs(2));
    EXPECT_THAT(StagedText(), testing::AllOf(HasSubstr("first"), HasSubstr("later"), HasSubstr("new")));
}

TEST_F(Upload, AFailedBundleDeletesNothingAndStagesNothing) {
    Put(RecordFile("Exercise"), "[1]");
    OpenLocalHub();
    Put(Staging() + ".0123456789abcdef0123456789abcdef.tmp", "{"); // what a killed run left
    // Each step of writing the bundle fails once. The record has to outlive all five, since it may
    // be deleted only after the bundle is in place.
    for (const auto operation : {FileOperation::CreateFolder, FileOperation::OpenToWrite, FileOperation::Write,
                                 FileOperation::Sync, FileOperation::Rename}) {
        const FileFaults fault = Failing(operation, "Sessions");
        RunLocally();
        EXPECT_TRUE(Files::Exists(RecordFile("Exercise"))) << EnumName(operation);
    }
    // Nothing partial is left of the failed attempts, and the temporary file of the earlier run
    // has been swept too.
    EXPECT_THAT(Files::ListRecursive(Path::Parent(Staging())), IsEmpty());
    EXPECT_EQ(app.Logged("Error processing environment of offline files"), 5);
}

TEST_F(Upload, AFolderThatGoesMissingIsReportedAndTheRunFinishes) {
    Put(RecordFile("Session"), "[{}]");
    OpenLocalHub();
    // The records folder stops being available as soon as a session file is touched, so the
    // failure comes in the middle of a run and not at its start. The closing event must come
    // regardless.
    const FileFaults unmounting([&](FileOperation, const std::string& path) {
        if (Contains(path, "OfflineSession"))
            app.Device().Script().Fail(Devices::DeviceCall::DownloadsFolder, "unmounted");
        return 0;
    });
    RunLocally();
    EXPECT_THAT(AwaitReports(3), testing::IsSupersetOf({"extract_sender|ExtractedData Exception|false",
                                                        "extract_sender|Failed to get local jsons|true"}));
    EXPECT_THAT(reports["ExtractedData Exception"]["contents"].AsText(), HasSubstr("\nException Message: unmounted\n"));
}

// What a kill leaves behind is what the disk holds before one of the file operations, so each of those is looked at.
TEST_F(Upload, AKillAtAnyMomentLosesNothingAndStagesNothingPartial) {
    Put(RecordFile("Session"), R"([{"SessionId": "proof-1"}])");
    Put(RecordFile("Exercise", "Crane"), R"(["proof-2"])");
    OpenHub();
    // Reads with a plain stream: reading through Files would call the very hook that is looking.
    const auto textOf = [](const std::string& path) {
        return (std::ostringstream() << std::ifstream(path).rdbuf()).str();
    };
    const Texts places = {Shared("ZelvoAnalytics/Forklift"), Shared("ZelvoAnalytics/Crane"), Staging(),
                          sandbox.ContainerFolder(Environment::Production)};
    int moments = 0;
    const FileFaults inspecting([&](FileOperation operation, const std::string& at) {
        std::string all;
        for (const std::string& place : places) {
            for (const std::string& name : NamesIn(place)) {
                // Outside the staging folder temporary names are ignored, as no reader would take
                // them for records. In the staging folder each file counts, so a partial one there
                // would fail to parse.
                if (place != places[2] && !name.ends_with(".json")) continue;
                const std::string text = textOf(Path::Join(place, name));
                EXPECT_NO_THROW(Json::Parse(text)) << name;
                all += text;
            }
        }
        // At each moment both proofs must be in at least one place. Being in two at once is
        // allowed, as between staging and deletion.
        EXPECT_THAT(all, testing::AllOf(HasSubstr("proof-1"), HasSubstr("proof-2")))
            << EnumName(operation) << " " << at;
        ++moments;
        return 0;
    });
    RunAndUpload();
    EXPECT_THAT(NamesIn(places[3]), SizeIs(1));
    // Guards against a hook that was hardly called, which would let the test pass without having
    // looked.
    EXPECT_GT(moments, 20);
}

TEST_F(Upload, NothingIsLostBetweenOverlappingRunsAndASimulationThatKeepsWriting) {
    constexpr int Sessions = 60;
    OpenLocalHub();
    JsonManager::GetParentPath();
    std::atomic<bool> isDone = false;
    // The thread is joined when it goes out of scope. It is declared after isDone and so ends
    // before the flag does.
    const std::jthread simulation([&] {
        for (int i = 0; i < Sessions; ++i) {
            const auto session = std::make_shared<Session>();
            // The brackets keep the ids apart: a search for <1> does not find <11>.
            session->SessionId = fmt::format("<{}>", i);
            session->MachineId = "m";
            JsonManager::UpdateSession(session);
            std::this_thread::yield();
        }
        isDone = true;
    });
    while (!isDone) {
        // The second run is started without waiting for the first, so the two may overlap while
        // sessions are still being written.
        uploader->Run();
        uploader->Run();
        AwaitNotes(2);
    }
    // Takes what was written after the last run of the loop had gathered.
    RunLocally();
    const std::string staged = StagedText();
    for (int i = 0; i < Sessions; ++i) EXPECT_TRUE(Contains(staged, fmt::format("<{}>", i))) << i;
}

// A gathering claims the records until they are bundled and deleted, so that another hub that shares the folder, and
// is in the middle of its own gathering, never bundles them too.
TEST_F(Upload, RecordsThatAnotherGatheringHasClaimedAreLeftToIt) {
    const std::string exercises = Put(RecordFile("Exercise"), R"([{"ExerciseId": "e"}])");
    OpenLocalHub();
    {
        // Holding this file is what claims the folder. The run still ends with its event, but it
        // stages and deletes nothing; once the lock is released, the next run takes the record.
        const FileLock otherHub(Shared("ZelvoAnalytics/.gathering.lock"));
        ASSERT_TRUE(otherHub.IsHeld());
        RunLocally();
        EXPECT_FALSE(Files::FolderExists(Staging()) && !Files::List(Staging()).empty());
        EXPECT_TRUE(Files::Exists(exercises));
    }
    RunLocally();
    EXPECT_THAT(StagedText(), HasSubstr(R"(\"ExerciseId\": \"e\")"));
    EXPECT_FALSE(Files::Exists(exercises));
}

TEST_F(Upload, FilesThatASimulationIsInTheMiddleOfAreLeftToIt) {
    const std::string sessions = R"([{"SessionId": "s"}])";
    OpenLocalHub();
    // The lock is held to the end of the test. The run must neither wait for it for ever nor write
    // the missing values into the file.
    const FolderLock frozen = Records::LockToWrite(Put(RecordFile("Session"), sessions));
    RunLocally();
    EXPECT_EQ(Files::ReadText(RecordFile("Session")), sessions);
    EXPECT_THAT(NamesIn(Staging()), IsEmpty()) << "Nor is it bundled before the hub has completed it.";
}

TEST_F(Upload, ASessionWhoseCompletionCouldNotBeWrittenWaitsForTheNextRun) {
    Put(RecordFile("Session"), R"([{"SessionId": "s", "MachineId": "m"}])");
    Put(RecordFile("Exercise"), R"(["e"])");
    OpenLocalHub();
    // A known profile id gives the completion something to write, and that write is made to fail
    // below.
    app.GetAsset<IntVariable>("ProfileID")->SetValue(42);
    {
        const FileFaults fault = Failing(FileOperation::Write, "OfflineSession.json");
        RunLocally();
    }
    ASSERT_THAT(NamesIn(Staging()), SizeIs(1));
    // The exercise goes without the session. Bundled now, the session would reach the container
    // without its profile id.
    EXPECT_EQ(JsonIn(Files::List(Staging())[0])["Forklift"].Dump(), R"({"OfflineExercise":"[\"e\"]"})");
    EXPECT_THAT(Columns(RecordsOf("Session"), {"SessionId", "ProfileId"}), ElementsAre("s|null"));

    // Empties the staging folder, so that the one bundle found afterwards is that of the second
    // run.
    for (const std::string& path : Files::List(Staging())) Files::Delete(path);
    RunLocally();
    ASSERT_THAT(NamesIn(Staging()), SizeIs(1));
    const Json bundled = JsonIn(Files::List(Staging())[0])["Forklift"];
    EXPECT_THAT(bundled.Members(), SizeIs(1));
    EXPECT_THAT(Columns(Json::Parse(bundled["OfflineSession"].AsText()).Items(), {"SessionId", "ProfileId"}),
                ElementsAre("s|42"));
    EXPECT_FALSE(Files::Exists(RecordFile("Session")));
}

TEST_F(Upload, ASessionThatASimulationRewritesAfterItsCompletionWaitsForTheNextRun) {
    const std::string incomplete = R"([{"SessionId": "s", "MachineId": "m"}])";
    Put(RecordFile("Session"), incomplete);
    Put(RecordFile("Exercise"), R"(["e"])");
    OpenLocalHub();
    app.GetAsset<IntVariable>("ProfileID")->SetValue(42);
    {
        // The exercises are read before the session: the simulation writes its session again in between.
        const FileFaults rewriting([&](FileOperation operation, const std::string& path) {
            // Put does file operations of its own, which call this hook again. They are on the
            // session's path and so do not match, which keeps it from recursing.
            if (operation == FileOperation::OpenToRead && path.ends_with("OfflineExercise.json")) {
                Put(RecordFile("Session"), incomplete);
            }
            return 0;
        });
        RunLocally();
    }
    ASSERT_THAT(NamesIn(Staging()), SizeIs(1));
    // The rewritten session no longer has what was filled in, so it is left out and keeps its
    // text. The next run completes it and bundles it with 42.
    EXPECT_EQ(JsonIn(Files::List(Staging())[0])["Forklift"].Dump(), R"({"OfflineExercise":"[\"e\"]"})");
    EXPECT_EQ(Files::ReadText(RecordFile("Session")), incomplete);

    for (const std::string& path : Files::List(Staging())) Files::Delete(path);
    RunLocally();
    const Json bundled = JsonIn(Files::List(Staging())[0])["Forklift"];
    EXPECT_THAT(Columns(Json::Parse(bundled["OfflineSession"].AsText()).Items(), {"SessionId", "ProfileId"}),
                ElementsAre("s|42"));
    EXPECT_FALSE(Files::Exists(RecordFile("Session")));
}

TEST_F(Upload, WhatKilledWritersLeftBesideTheRecordsIsSweptUnlessAWriterHoldsTheFolder) {
    // Two tails of temporary names, with 12 and with 32 hexadecimal digits, the latter in mixed
    // case.
    constexpr std::string_view Short = ".0123456789ab.tmp", Long = ".0123456789abcdef0123456789ABCDEF.tmp";
    const Texts swept = {Put(RecordFile("Exercise") + std::string(Short), "[1"),
                         Put(RecordFile("Session") + std::string(Long), "[{")};
    // None of these is swept: a tail of another form, a file without the Offline prefix, one
    // outside an application's folder, one of an excluded application, and one in a folder that a
    // writer holds.
    const Texts kept = {Put(RecordFile("Exercise") + ".1.tmp", "x"),
                        Put(Shared("ZelvoAnalytics/Forklift/Notes.json") + std::string(Short), "x"),
                        Put(Shared("ZelvoAnalytics/OfflineExercise.json") + std::string(Short), "x"),
                        Put(RecordFile("Exercise", "Excluded") + std::string(Short), "x"),
                        Put(RecordFile("Exercise", "Busy") + std::string(Short), "x")};
    OpenHub("mode: ProcessLocal, excludedApps: [Excluded]");
    {
        // A held folder may have a write in progress, whose temporary file looks just like a
        // leftover.
        const FolderLock writing = Records::LockToWrite(RecordFile("Exercise", "Busy"));
        RunLocally();
    }
    for (const std::string& path : swept) EXPECT_FALSE(Files::Exists(path)) << path;
    for (const std::string& path : kept) EXPECT_TRUE(Files::Exists(path)) << path;
}

TEST_F(Upload, ALeftoverThatCannotBeDeletedDoesNotKeepTheOthers) {
    const std::string stuck = Put(RecordFile("Exercise") + ".0123456789ab.tmp", "[1");
    const std::string other = Put(RecordFile("Session") + ".0123456789ab.tmp", "[{");
    OpenLocalHub();
    {
        // Strikes one of the two files; the failure is logged once and the sweep goes on to the
        // other.
        const FileFaults fault = Failing(FileOperation::Delete, Path::FileName(stuck));
        RunLocally();
    }
    EXPECT_TRUE(Files::Exists(stuck));
    EXPECT_FALSE(Files::Exists(other));
    EXPECT_EQ(app.Logged("Could not sweep"), 1);
}

TEST_F(Upload, ReportsAreWellFormedAndAFailedOneIsOnlyLogged) {
    OpenLocalHub();
    const auto tester = app.Get<TelemetryAPIControllerTester>("Hub");
    // The quote, the backslash and the line break must come out escaped, or the body would be no
    // JSON.
    tester->AddTelemetryUploadedBlob("a\"b", "me", "c\\\n", true);
    tester->AddTelemetryIdentifierNotFound("id", "me", false);
    app.Get<TelemetryAPIController>("Hub")->AddTelemetryExtractSender("none", "me", std::nullopt, false);
    AwaitReports(3);
    EXPECT_EQ(reports["a\"b"].Dump(), R"({"name":"a\"b","sender":"me","blobName":"c\\\n","isFailed":true})");
    // This kind of report has no contents member, whereas the one below was given none and writes
    // null.
    EXPECT_EQ(reports["id"].Dump(), R"({"name":"id","sender":"me","isFailed":false})");
    EXPECT_EQ(reports["none"].Dump(), R"({"name":"none","sender":"me","contents":null,"isFailed":false})");

    sandbox.Inject("/telemetry/*", Fault::Fail(503));
    tester->AddTelemetryExtractSender("lost", "me", "text", false);
    // The lost report shows up as a single line in the log, and the caller is not disturbed by it.
    EXPECT_TRUE(app.Await([&] { return app.Logged("503") == 1; }));
}

// Records can ask for a report each, as sessions without a machine id do, by the hundred thousand. However many there
// are, a few are sent at a time and so many more wait; the rest are dropped, and that is said once.
TEST_F(Upload, ReportsGoAFewAtATimeAndThosePastTheWaitingOnesAreDroppedWithAWarning) {
    OpenLocalHub();
    sandbox.Inject("/telemetry/*", Fault::Stall());
    const auto controller = app.Get<TelemetryAPIController>("Hub");
    // Of the 1100 reports four are sent and stall, 1000 wait and 96 are dropped. The last one kept
    // is therefore r1003, counted from r0.
    for (int i = 0; i < 1100; ++i) controller->AddTelemetryIdentifierNotFound(fmt::format("r{}", i), "me", false);
    EXPECT_TRUE(app.Await([&] { return sandbox.Requests("/telemetry/*").size() >= 4; }));
    // The extra steps give a fifth request the chance to appear, which the wait above would not
    // notice.
    app.Step(20);
    EXPECT_EQ(sandbox.Requests("/telemetry/*").size(), 4U) << "at once";
    EXPECT_EQ(app.Logged("1000 reports wait to be sent already: the next are dropped"), 1);

    sandbox.ClearFaults();
    EXPECT_TRUE(app.Await([&] { return sandbox.Requests("/telemetry/*").size() >= 1004; }));
    app.Step(20);
    const auto requests = sandbox.Requests("/telemetry/*");
    ASSERT_EQ(requests.size(), 1004U);
    EXPECT_EQ(Json::Parse(requests.back().body)["name"].AsText(), "r1003") << "in the order made";

    // Once none waits, reports go again, and a later flood is told again.
    controller->AddTelemetryIdentifierNotFound("later", "me", false);
    // The earlier 1004 requests have not been cleared, so the new one is the 1005th.
    AwaitReports(1005);
    EXPECT_TRUE(reports.Find("later"));
}

TEST_F(Upload, TheTesterCompletesASessionWithItsOwnValuesAndPutsTheOthersBack) {
    OpenLocalHub();
    app.Get<SessionUploaderTester>("Hub")->AddProfileIdToSessionTest();
    EXPECT_THAT(Columns(JsonIn(App().PersistentDataPath() + "/TestingSession.json").Items(), {"UserId", "ProfileId"}),
                ElementsAre("TestUser|300"));
    // The tester fills the session with its own 300 and afterwards restores the shared variable,
    // which is -1 again as for an unknown profile.
    EXPECT_EQ(app.GetAsset<IntVariable>("ProfileID")->Value(), -1);
}

} // namespace
} // namespace Zelvo::Testing
