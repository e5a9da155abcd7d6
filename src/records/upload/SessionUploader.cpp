// The first half of a run: from the record files to a staged bundle. The second is in SessionUploaderBlobs.cpp.

#include "records/upload/SessionUploader.h"

#include "base/Sha256.h"
#include "base/files/Files.h"
#include "base/text/Utf16.h"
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

/// The texts of the elements of a JSON array as they stand in `text`, found without parsing them; none when the text is
/// not plainly one array. Each element is still to be parsed.
std::optional<std::vector<std::string_view>> SplitList(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    std::size_t at = 0;
    const auto skipBlanks = [&] {
        while (at < text.size() && isBlank(text[at])) ++at;
    };
    skipBlanks();
    if (at == text.size() || text[at++] != '[') return std::nullopt;
    std::vector<std::string_view> elements;
    skipBlanks();
    if (at < text.size() && text[at] == ']') {
        ++at;
    } else {
        for (bool isEnded = false; !isEnded;) {
            const std::size_t begin = at;
            int depth = 0;
            bool isInText = false;
            for (; at < text.size(); ++at) {
                const char c = text[at];
                if (isInText) {
                    if (c == '\\')
                        ++at;
                    else if (c == '"')
                        isInText = false;
                } else if (c == '"') {
                    isInText = true;
                } else if (c == '{' || c == '[') {
                    ++depth;
                } else if ((c == '}' || c == ']') && depth > 0) {
                    --depth;
                } else if (depth == 0 && (c == ',' || c == ']')) {
                    break;
                }
            }
            if (at >= text.size()) return std::nullopt;
            std::size_t end = at;
            while (end > begin && isBlank(text[end - 1])) --end;
            if (end == begin) return std::nullopt;
            elements.push_back(text.substr(begin, end - begin));
            isEnded = text[at++] == ']';
            skipBlanks();
        }
    }
    skipBlanks();
    if (at != text.size()) return std::nullopt;
    return elements;
}

/// The list as the list files write it, indented, from the indented texts of its elements.
void AppendListElement(std::string& list, std::string_view element) {
    list += list.size() == 1 ? "\n  " : ",\n  ";
    for (std::size_t line = element.find('\n'); line != std::string_view::npos; line = element.find('\n')) {
        list.append(element.substr(0, line)).append("\n  ");
        element.remove_prefix(line + 1);
    }
    list += element;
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
    Completion completion;
    const FolderLock lock = Records::LockToCollect(filePath);
    completion.isBusy = lock.IsBusy();
    if (completion.isBusy) return completion;
    if (std::optional<Completion> streamed = CompleteInPlace(filePath, values)) return *streamed;

    // What is not plainly a list of records takes the way of the list files, which repairs it or sets it aside.
    using SessionFile = Utils::FileUtility<LegacySession>;
    const auto sessions = SessionFile::TryLoadListFromFile(filePath);
    if (!sessions) return completion;
    completion.isRead = true;
    bool hasChanged = false;
    for (const auto& session : *sessions) hasChanged |= Complete(session, values, completion);
    const bool isComplete = !hasChanged || SessionFile::SaveToFile(*sessions, filePath);
    if (isComplete) completion.digest = ReadSettled(filePath);
    return completion;
}

bool SessionUploader::Complete(const std::shared_ptr<LegacySession>& session, const HubValues& values,
                               Completion& completion) {
    if (!session) return false;
    bool hasChanged = session->AddProfileId(values.profileId);
    hasChanged |= session->AddIsTraining(values.isTraining);
    hasChanged |= session->AddSubscriptionId(values.subscriptionId);
    if (!IsNoneOrEmpty(session->MachineId)) return hasChanged;
    completion.withoutMachine.push_back(ToJson(session).Dump());
    session->MachineId = values.machineId;
    return true;
}

std::optional<SessionUploader::Completion> SessionUploader::CompleteInPlace(const std::string& filePath,
                                                                            const HubValues& values) {
    std::string text;
    try {
        text = Files::ReadSharedText(filePath);
    } catch (const FileError&) {
        return std::nullopt;
    }
    if (IsBlank(text) || ToValidUtf8(text) != text) return std::nullopt;
    const auto elements = SplitList(text);
    if (!elements) return std::nullopt;

    // One session at a time, so that a large file costs its text and the completed text, and no more.
    Completion completion;
    completion.isRead = true;
    std::string completed = "[";
    bool hasChanged = false, isTooLarge = false;
    try {
        for (const std::string_view element : *elements) {
            const auto session = FromJson<std::shared_ptr<LegacySession>>(Json::Parse(element));
            hasChanged |= Complete(session, values, completion);
            AppendListElement(completed, ToJson(session).Dump(JsonStyle::Indented));
            // Written, it would be more than a shared file may hold, and nobody could read it again.
            isTooLarge = std::cmp_greater(completed.size(), Files::LargestSharedFile);
            if (isTooLarge) break;
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
    completed += elements->empty() ? "]" : "\n]";
    if (isTooLarge) {
        Log::Warning(
            fmt::format("[SessionUploader] {} would be too large once complete, and is bundled as it is", filePath));
        completion.withoutMachine.clear(); // they are not repaired
        completion.digest = Sha256::Of(text);
    } else if (!hasChanged) {
        completion.digest = Sha256::Of(text);
    } else if (Utils::FileUtilityBase::SaveToFile(completed, filePath)) {
        completion.digest = ReadSettled(filePath);
    }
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
