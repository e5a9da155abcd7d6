/*
 * Gives a developer operations that set off parts of the upload by hand. SessionUploaderTester
 * runs the uploader's container probe, or writes a session file and has the uploader complete it.
 * TelemetryAPIControllerTester offers the same six reports as the controller and passes them on to
 * it, making up contents for two. Both look their component up on creation and again whenever
 * values are edited, and the operations need it to be there.
 */
#include "records/upload/UploadTesters.h"

#include "base/ScopeExit.h"
#include "base/files/Path.h"
#include "records/model/Session.h"
#include "services/files/FileUtility.h"

namespace Zelvo::Analytics {

void SessionUploaderTester::Describe(Type<SessionUploaderTester>& type) {
    using Self = SessionUploaderTester;
    type.Field("profileIdValue", &Self::profileIdValue)
        .Field("isTrainingValue", &Self::isTrainingValue)
        .Field("environment", &Self::environment)
        .Operation("AzureConnectionAvailableTest", &Self::AzureConnectionAvailableTest)
        .Operation("AddProfileIdToSessionTest", &Self::AddProfileIdToSessionTest);
}

void SessionUploaderTester::AzureConnectionAvailableTest() {
    // The answer is ignored because the probe logs its own result. It also hands that result to
    // Report, unless its timer ended it.
    uploader->StartRoutine(uploader->C_IsBlobStorageAvailable(environment, [](bool) {}));
}

void SessionUploaderTester::AddProfileIdToSessionTest() {
    using SessionFile = Utils::FileUtility<LegacySession>;
    IntVariable& profileId = *uploader->profileId;
    BoolVariable& isTraining = *uploader->isTraining;
    // The old values are copied into the lambda here, so this must stand before the two SetValue
    // calls below. It runs on every way out of the scope, an exception included; otherwise the
    // test's values, 300 and true by default, would stay in the uploader's variables.
    const ScopeExit restoring([&, oldProfileId = profileId.Value(), wasTraining = isTraining.Value()] {
        profileId.SetValue(oldProfileId);
        isTraining.SetValue(wasTraining);
    });
    profileId.SetValue(profileIdValue);
    isTraining.SetValue(isTrainingValue);

    // One reading of the clock serves both dates, which keeps them exactly one minute apart.
    const DateTime now = App().GetClock().Now();
    const LegacySession session{.SessionId = Guid::New().ToString(),
                                .UserId = "TestUser",
                                .MachineId = "TestMachineId",
                                .SessionStartDate = now,
                                .SessionEndDate = now + TimeSpan::FromMinutes(1),
                                .SessionDuration = 1};
    const std::string path = Path::Join(App().PersistentDataPath(), "TestingSession.json");
    SessionFile::InsertOnFile(std::make_shared<LegacySession>(session), path);
    // Only the path is passed: the profile id and the training flag reach the uploader through its
    // own variables, which is why they are set beforehand.
    uploader->AddPropertiesToSession(path);
    // Read back from the file, so the log shows what was stored and not the object in memory. The
    // file stays, and the list grows with each run.
    Log::Info("[SessionUploaderTester] " + ToJson(SessionFile::LoadListFromFile(path)).Dump());
}

void TelemetryAPIControllerTester::Describe(Type<TelemetryAPIControllerTester>& type) {
    using Self = TelemetryAPIControllerTester;
    type.Field("controller", &Self::controller)
        .Field("telemetryUrl_RootEndPoint", &Self::telemetryUrl_RootEndPoint)
        .Field("urlBuilder", &Self::urlBuilder);
    // Operations are bound by method name, so parameters may differ from the controller's: here
    // the extract report takes plain text, and the machine id report takes no contents.
    DescribeReports(type);
}

void TelemetryAPIControllerTester::OnValuesEdited() {
    controller = GetComponent<TelemetryAPIController>();
    // An edit may come before both references are set, hence the test. OnCreate does not do this,
    // so here the address is renewed by edits alone.
    if (telemetryUrl_RootEndPoint && urlBuilder) telemetryUrl_RootEndPoint->ExecutePlugin(urlBuilder);
}

void TelemetryAPIControllerTester::AddTelemetryDeleteJsons(std::string Name, std::string sender, std::string blobName,
                                                           bool failed) {
    controller->AddTelemetryDeleteJsons(Name, sender, blobName, failed);
}

void TelemetryAPIControllerTester::AddTelemetryExtractSender(std::string Name, std::string sender, std::string contents,
                                                             bool failed) {
    // The text goes in as a JSON string, so anything may be typed: a gives
    // {"root":{"contents":"a", ...}}. Nothing is thrown; the message is fixed, and __func__ makes
    // the trace "at AddTelemetryExtractSender".
    const Json root = Json::Object({{"contents", contents},
                                    {"Exception Message", "Attempted to divide by zero."},
                                    {"Exception Trace", fmt::format("at {}", __func__)}});
    controller->AddTelemetryExtractSender(Name, sender, Json::Object({{"root", root}}).Dump(), failed);
}

void TelemetryAPIControllerTester::AddTelemetryUploadingBlob(std::string Name, std::string sender, std::string blobName,
                                                             bool failed) {
    controller->AddTelemetryUploadingBlob(Name, sender, blobName, failed);
}

void TelemetryAPIControllerTester::AddTelemetryUploadedBlob(std::string Name, std::string sender, std::string blobName,
                                                            bool failed) {
    controller->AddTelemetryUploadedBlob(Name, sender, blobName, failed);
}

void TelemetryAPIControllerTester::AddTelemetrySessionControlMachineIdNull(std::string Name, std::string sender,
                                                                           bool failed) {
    // MachineId is left at its default. The session is dumped to JSON because the controller puts
    // contents into the report unquoted.
    const LegacySession session{.SessionId = "test", .IsTraining = false};
    controller->AddTelemetrySessionControlMachineIdNull(Name, sender, ToJson(session).Dump(), failed);
}

void TelemetryAPIControllerTester::AddTelemetryIdentifierNotFound(std::string Name, std::string sender, bool failed) {
    controller->AddTelemetryIdentifierNotFound(Name, sender, failed);
}

} // namespace Zelvo::Analytics
