// The first half of a run: from the record files to a staged bundle. The second is in SessionUploaderBlobs.cpp.

#include "records/upload/SessionUploader.h"

#include "base/Sha256.h"
#include "base/files/Files.h"
#include "records/SharedFiles.h"
#include "records/model/JsonManager.h"
#include "services/files/FileUtility.h"
#include "services/storage/AndroidExternalStorageAccess.h"

namespace Zelvo::Analytics {
namespace {

using Telemetry = TelemetryAPIController;

constexpr const char* NetworkNotice =
    "WIP: Soy SessionUploader y sé que ha cambiado el día o el estado de la conexión.";

std::string ParentFolder() {
    return Utils::AndroidExternalStorageAccess::GetDownloadsSharedPath(JsonManager::subfolderName);
}

/// One run makes no more bundles than this, even when simulations keep writing: what is left goes with the next run.
constexpr int MostBundles = 32;

/// The digest of what a completed file holds, read as the gathering reads it; none when it cannot be read back.
OptionalText ReadSettled(const std::string& path) {
    try {
        return Sha256::Of(Files::ReadSharedText(path));
    } catch (const FileError& error) {
        Log::Error(fmt::format("[SessionUploader] Exception: {}", error.what()));
        return std::nullopt;
    }
}

} // namespace

void SessionUploader::Describe(Type<SessionUploader>& type) {
    type.Base<ComponentWithNetworkFeatures>()
        .Field("mode", &SessionUploader::mode)
        .Field("checkingApps", &SessionUploader::checkingApps)
        .Field("excludedApps", &SessionUploader::excludedApps)
        .Field("checkConnectionTimeout", &SessionUploader::checkConnectionTimeout)
        .Field("uploadTimeout", &SessionUploader::uploadTimeout)
        .Field("developmentUrl", &SessionUploader::developmentUrl)
        .Field("developmentToken", &SessionUploader::developmentToken)
        .Field("productionUrl", &SessionUploader::productionUrl)
        .Field("productionToken", &SessionUploader::productionToken)
        .Field("profileId", &SessionUploader::profileId)
        .Field("isTraining", &SessionUploader::isTraining)
        .Field("subscriptionId", &SessionUploader::subscriptionId)
        .Field("machineId", &SessionUploader::machineId)
        .Field("OnSessionProcessFinish", &SessionUploader::OnSessionProcessFinish)
        .Field("OnSessionUploadFinish", &SessionUploader::OnSessionUploadFinish)
        .Field("guid", &SessionUploader::guid)
        .Field("dataToUpload", &SessionUploader::dataToUpload)
        .Field("telemetryAPIController", &SessionUploader::telemetryAPIController)
        .Operation("Run", &SessionUploader::Run)
        .Operation("ResolveDependencies", &SessionUploader::ResolveDependencies)
        .Operation("AddPropertiesToSessions", &SessionUploader::AddPropertiesToSessions)
        .Operation("AddPropertiesToSession", &SessionUploader::AddPropertiesToSession)
        .Operation("TryUploadToEachEnvironment", &SessionUploader::TryUploadToEachEnvironment)
        .Operation("UploadToEachEnvironment", &SessionUploader::UploadToEachEnvironment);
}

void SessionUploader::OnNetworkBecameUnavailable() { DebugManager::Log(NetworkNotice); }
void SessionUploader::OnNetworkBecameAvailable() { DebugManager::Log(NetworkNotice); }

void SessionUploader::Run() {
    ResolveDependencies();
    RunAsync();
}

void SessionUploader::ResolveDependencies() {
    if (!telemetryAPIController) telemetryAPIController = FindComponent<TelemetryAPIController>();
    SessionFileProcessor::Apps() = {checkingApps, excludedApps};
}

OwnedAsync<> SessionUploader::RunAsync() {
    const SessionFileProcessor::Settled settled = co_await CompleteSessionsAside();
    // A gathering is bounded, so what did not fit in one bundle goes in the next.
    for (int bundles = 0; bundles < MostBundles; ++bundles) {
        const Guid name = guid = Guid::New();
        SessionFileProcessor::Gathering gathering; // its claims hold until what it took is bundled, and deleted
        std::shared_ptr<const ExtractedData> data;
        rawData = nullptr; // what the last bundle holds is not kept while the next is gathered
        if (const auto started = StartGathering(settled, &gathering)) data = co_await *started;
        rawData = data;
        Log::Info(
            fmt::format("[SessionUploader] The extractedDataResult's content has size: {}", data ? data->size() : 0));
        // That a later gathering finds nothing more is no failure.
        if (bundles == 0 ? !HasRecords(data.get()) : !data || data->size() <= 1) break;
        if (!co_await Bundle(name, data) || !gathering.hasLeftFiles) break;
    }
    OnSessionProcessFinish.Invoke();
    if (mode == SessionUploaderMode::ProcessLocalAndUpload)
        RunAfterNetworkChecked([this] { TryUploadToEachEnvironment(); });
}

void SessionUploader::AddPropertiesToSessions() { CompleteSessions(); }

void SessionUploader::AddPropertiesToSession(const std::string& filePath) {
    SessionFileProcessor::Settled settled;
    NoteCompletion(filePath, CompleteFile(filePath, Values()), settled);
}

SessionFileProcessor::Settled SessionUploader::CompleteSessions() {
    const auto paths = SessionFileProcessor::GetFiles(ParentFolder(), JsonManager::SessionFilePath);
    SessionFileProcessor::Settled settled;
    for (const std::string& path : paths.value_or(std::vector<std::string>())) {
        NoteCompletion(path, CompleteFile(path, Values()), settled);
    }
    return settled;
}

OwnedAsync<SessionFileProcessor::Settled> SessionUploader::CompleteSessionsAside() {
    const auto paths = SessionFileProcessor::GetFiles(ParentFolder(), JsonManager::SessionFilePath);
    const HubValues values = Values();
    SessionFileProcessor::Settled settled;
    for (const std::string& path : paths.value_or(std::vector<std::string>())) {
        const Completion completion = co_await OnWorker([=] { return CompleteFile(path, values); });
        NoteCompletion(path, completion, settled);
    }
    co_return settled;
}

SessionUploader::HubValues SessionUploader::Values() const {
    return {profileId->Value(), isTraining->Value(), subscriptionId->Value(), machineId->Value()};
}

SessionUploader::Completion SessionUploader::CompleteFile(const std::string& filePath, const HubValues& values) {
    using SessionFile = Utils::FileUtility<LegacySession>;
    Completion completion;
    const FolderLock lock = Records::LockToCollect(filePath);
    completion.isBusy = lock.IsBusy();
    const auto sessions = completion.isBusy ? std::nullopt : SessionFile::TryLoadListFromFile(filePath);
    if (!sessions) return completion;
    completion.isRead = true;

    bool hasChanged = false;
    for (const auto& session : *sessions) {
        if (!session) continue;
        hasChanged |= session->AddProfileId(values.profileId);
        hasChanged |= session->AddIsTraining(values.isTraining);
        hasChanged |= session->AddSubscriptionId(values.subscriptionId);
        if (!IsNoneOrEmpty(session->MachineId)) continue;
        completion.withoutMachine.push_back(ToJson(session).Dump());
        session->MachineId = values.machineId;
        hasChanged = true;
    }
    const bool isComplete = !hasChanged || SessionFile::SaveToFile(*sessions, filePath);
    if (isComplete) completion.digest = ReadSettled(filePath);
    return completion;
}

void SessionUploader::NoteCompletion(const std::string& filePath, const Completion& completion,
                                     SessionFileProcessor::Settled& settled) {
    if (!completion.isRead) {
        Log::Error("[SessionUploader] Failed to add properties to sessions");
        Report(&Telemetry::AddTelemetryExtractSender, "Failed to add properties to sessions", std::nullopt, true);
        // One that cannot be read is bundled as it is, since no later run can do better.
        if (completion.isBusy) settled.Set(filePath, std::nullopt);
        return;
    }
    for (const std::string& session : completion.withoutMachine) {
        Report(&Telemetry::AddTelemetrySessionControlMachineIdNull, "MachineId on Session is null or empty", session,
               true);
    }
    settled.Set(filePath, completion.digest);
}

/// None, with a report, when it could not begin. A later failure reaches whoever awaits it.
std::optional<Async<std::shared_ptr<const ExtractedData>>>
SessionUploader::StartGathering(SessionFileProcessor::Settled settled, SessionFileProcessor::Gathering* gathering) {
    try {
        return SessionFileProcessor::ExtractData(ParentFolder(), std::move(settled), gathering);
    } catch (const std::exception& error) {
        dataToUpload = ToText(dataToUpload) + DescribeException(error);
        Report(&Telemetry::AddTelemetryExtractSender, "ExtractedData Exception", Json(dataToUpload).Dump(), false);
        return std::nullopt;
    }
}

bool SessionUploader::HasRecords(const ExtractedData* data) {
    if (!data) {
        Log::Error("[SessionUploader] Failed to get local jsons");
        Report(&Telemetry::AddTelemetryExtractSender, "Failed to get local jsons", std::nullopt, true);
        return false;
    }
    if (data->size() > 1) return true; // the first entry is the root's
    Log::Warning("[SessionUploader] Offline jsons empty");
    Report(&Telemetry::AddTelemetryExtractSender, "Offline jsons empty", SessionFileProcessor::Serialize(*data), true);
    return false;
}

OwnedAsync<bool> SessionUploader::Bundle(Guid name, std::shared_ptr<const ExtractedData> data) {
    try {
        const auto staging = StagingFolder::OfThisBuild(StagingName);
        const auto recordFiles =
            SessionFileProcessor::GetFiles(ParentFolder(), SessionFileProcessor::RecordFilePattern);
        Log::Info("[SessionUploader] Processing environment on path: " + staging.PathFor(name));
        // A bundle is as large as what it gathered: it is made, written and synced on a worker, and so are the
        // comparisons before each deletion.
        dataToUpload = co_await OnWorker([=] {
            std::string text = SessionFileProcessor::Serialize(*data);
            staging.Stage(name, text);
            return text;
        });
        if (recordFiles) co_await OnWorker([=] { SessionFileProcessor::DeleteBundled(*recordFiles, *data); });
        co_return true;
    } catch (const std::exception& error) {
        Log::Error(fmt::format("[SessionUploader] Exception: {}", error.what()));
        Log::Error("[SessionUploader] Error processing environment of offline files");
        co_return false;
    }
}

} // namespace Zelvo::Analytics
