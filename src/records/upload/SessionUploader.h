#pragma once

#include "records/model/Session.h"
#include "records/upload/SessionFileProcessor.h"
#include "records/upload/Staging.h"
#include "records/upload/TelemetryAPIController.h"
#include "services/network/ComponentWithNetworkFeatures.h"
#include "state/variables/IntVariable.h"

namespace Zelvo::Analytics {

using SessionUploaderMode = UploaderMode;
using SessionEnvironment = UploaderEnvironment;

/// Takes the simulations' records to blob storage. A run completes the sessions with what only the hub knows, moves all
/// record files into one staged bundle, and then uploads whatever is staged.
///
/// At every moment a record is in its record file, in a bundle or in a blob: each is deleted only once the next is
/// safe. So a run may be cut off anywhere, or overlap another; at worst something is uploaded twice.
class SessionUploader : public Utils::ComponentWithNetworkFeatures {
public:
    using AnswerCallback = std::function<void(bool isAvailable)>;

    static void Describe(Type<SessionUploader>& type);

    void Run();
    void ResolveDependencies();
    void AddPropertiesToSessions();
    void AddPropertiesToSession(const std::string& filePath);

    /// Uploads if the session is online. Either way OnSessionUploadFinish follows.
    void TryUploadToEachEnvironment();
    void UploadToEachEnvironment();
    /// Lists the environment's container. After a time-out it answers false twice.
    Routine C_IsBlobStorageAvailable(SessionEnvironment environment, AnswerCallback callback);

    SceneEvent<> OnSessionProcessFinish; ///< After the bundling, whatever came of it.
    SceneEvent<> OnSessionUploadFinish;

protected:
    void OnNetworkBecameUnavailable() override;
    void OnNetworkBecameAvailable() override;

private:
    friend class SessionUploaderTester;

    static constexpr std::string_view StagingName = "Sessions";

    /// What only the hub knows, for the sessions.
    struct HubValues {
        int profileId = 0;
        bool isTraining = false;
        int subscriptionId = 0;
        OptionalText machineId;
    };
    /// What completing one session file came to.
    struct Completion {
        bool isRead = false;                     ///< Whether its list could be loaded.
        bool isBusy = false;                     ///< Whether a simulation was writing it.
        std::vector<std::string> withoutMachine; ///< The sessions that had no machine, as compact JSON.
        /// Of what it holds once complete; none when the completion could not be written, or the file read back.
        OptionalText digest;
    };

    OwnedAsync<> RunAsync();
    HubValues Values() const;
    /// Completes the file, rewriting it when that changes it. Any thread: a session file may be large.
    static Completion CompleteFile(const std::string& filePath, const HubValues& values);
    /// The same, one session at a time, for a file that is plainly a list; none for any other.
    static std::optional<Completion> CompleteInPlace(const std::string& filePath, const HubValues& values);
    /// Fills in what the session does not know yet, and says whether that changed it.
    static bool Complete(const std::shared_ptr<LegacySession>& session, const HubValues& values,
                         Completion& completion);
    /// Logs and reports what came of it, and notes in `settled` the digest that the file holds once complete, or none
    /// when it is not: the completion could not be written, or a simulation was writing it. One that cannot be read is
    /// not noted, and is bundled as it is.
    void NoteCompletion(const std::string& filePath, const Completion& completion,
                        SessionFileProcessor::Settled& settled);
    /// Each session file that could be read, with the digest of what it holds once complete, or none when its
    /// completion could not be written: that one is left for the next run, and so is one that a simulation rewrites
    /// before it is read.
    SessionFileProcessor::Settled CompleteSessions();
    /// The same, with each file completed on a worker.
    OwnedAsync<SessionFileProcessor::Settled> CompleteSessionsAside();
    std::optional<Async<std::shared_ptr<const ExtractedData>>>
    StartGathering(SessionFileProcessor::Settled settled, SessionFileProcessor::Gathering* gathering);
    bool HasRecords(const ExtractedData* data);
    /// Stages the bundle, and deletes the files that it holds. False when it could not be staged.
    OwnedAsync<bool> Bundle(Guid name, std::shared_ptr<const ExtractedData> data);

    Routine C_UploadToAllEnvironments();
    Routine C_UploadToEnvironment(SessionEnvironment environment, std::vector<RoutineHandle>* uploadTasks);
    static Routine TimeoutRoutine(float timeout, std::shared_ptr<WebRequest> request, AnswerCallback callback);
    Routine C_UploadToAzure(SessionEnvironment environment, std::string blobFile);
    bool DeleteFile(const std::string& filePath) { return DeleteUploadedFile(filePath); }
    void LogDeletionResult(bool success, const std::string& filePath);
    std::string ContainerUrl(SessionEnvironment environment) const;
    std::string Signature(SessionEnvironment environment) const;

    /// A scene without a telemetry controller still uploads.
    template <class Detail>
    void Report(void (TelemetryAPIController::*operation)(std::string, std::string, Detail, bool), std::string name,
                std::type_identity_t<Detail> detail, bool failed) {
        if (!telemetryAPIController) return;
        (*telemetryAPIController.*operation)(std::move(name), "SessionUploaderStandalone", std::move(detail), failed);
    }

    SessionUploaderMode mode = SessionUploaderMode::ProcessLocal;
    std::vector<std::string> checkingApps, excludedApps;   ///< See SessionFileProcessor::Filter.
    int checkConnectionTimeout = 1, uploadTimeout = 5;     ///< In seconds.
    Ref<StringVariable> developmentUrl, productionUrl;     ///< Containers, without a trailing slash.
    Ref<StringVariable> developmentToken, productionToken; ///< Their signatures: queries without the "?".
    Ref<IntVariable> profileId;
    Ref<BoolVariable> isTraining;
    Ref<IntVariable> subscriptionId;
    Ref<StringVariable> machineId;
    Ref<TelemetryAPIController> telemetryAPIController; ///< The scene's first, unless one is given.

    std::int64_t _uploadingBytes = 0; ///< Of the bundles that are being uploaded.

    // For inspection: they mirror the latest run, which works on its own.
    Guid guid;
    OptionalText dataToUpload;
    std::shared_ptr<const ExtractedData> rawData;
};

} // namespace Zelvo::Analytics
