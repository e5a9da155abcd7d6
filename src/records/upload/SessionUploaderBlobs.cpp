// The second half of a run: from the staging folders to the blob containers.

#include "base/ScopeExit.h"
#include "base/files/Files.h"
#include "base/files/Path.h"
#include "base/text/Encoding.h"
#include "records/upload/SessionUploader.h"
#include "services/files/FileUtility.h"
#include "services/http/Limits.h"

namespace Zelvo::Analytics {
namespace {

using Telemetry = TelemetryAPIController;

/// The most that a staged bundle is read to: it holds one gathering of records, which is far less.
constexpr std::int64_t LargestBundle = 4 * Files::LargestFile;

/// Without the query, which is the signature.
std::string AddressOf(const WebRequest& request) { return request.Url().substr(0, request.Url().find('?')); }
std::string AddressOf(const WebRequest& request, const std::string& error) {
    return AddressOf(request) + "    " + error;
}

/// Whether a staged bundle is whole. One that is not would reach the container as a blob that nobody can read.
bool IsWholeBundle(const std::string& file, const std::string& bytes) {
    if (Path::Extension(file) != ".json") return true;
    // Checked without building it: a bundle may be as large as the record files that it holds.
    return Json::KindOf(bytes) == Json::Kind::Object;
}

/// Beside the staging folder, where it is neither sent nor written over. Throws FileError, and it stays then.
void SetAside(const std::string& file) {
    const std::string aside =
        Utils::FileUtilityBase::AsideName(Path::Join(Path::Parent(Path::Parent(file)), Path::FileName(file)));
    Files::Move(file, aside);
    Log::Error(fmt::format("[SessionUploader] {} is no whole bundle, and is not sent. It is kept in {}", file, aside));
}

} // namespace

void SessionUploader::TryUploadToEachEnvironment() {
    if (IsNetworkAvailable()) {
        Log::Info("[SessionUploader] UploadToEachEnvironment started");
        return UploadToEachEnvironment();
    }
    Log::Info("[SessionUploader] UploadToEachEnvironment don't executed because is a offline session");
    OnSessionUploadFinish.Invoke();
}

void SessionUploader::UploadToEachEnvironment() { StartRoutine(C_UploadToAllEnvironments()); }

Routine SessionUploader::C_UploadToAllEnvironments() {
    std::vector<RoutineHandle> uploadTasks;
    for (const SessionEnvironment environment : AllEnvironments)
        co_await C_UploadToEnvironment(environment, &uploadTasks);
    for (const RoutineHandle& upload : uploadTasks) co_await upload;
    Log::Info("[SessionUploader] All uploads finished");
    OnSessionUploadFinish.Invoke();
}

Routine SessionUploader::C_UploadToEnvironment(SessionEnvironment environment,
                                               std::vector<RoutineHandle>* uploadTasks) {
    const StagingFolder staging(environment, StagingName);
    if (staging.WaitingFiles().empty()) {
        co_return Log::Info("[SessionUploader] No files to upload for " + EnumName(environment));
    }

    // A routine of its own, so that an environment whose probe fails outright does not hold up the other.
    const auto connectionAvailable = std::make_shared<bool>(false);
    co_await StartRoutine(C_IsBlobStorageAvailable(environment, [=](bool answer) { *connectionAvailable = answer; }));
    if (!*connectionAvailable) {
        co_return Log::Info("[SessionUploader] Connection not available for " + EnumName(environment));
    }
    for (const std::string& file : staging.WaitingFiles()) {
        uploadTasks->push_back(StartRoutine(C_UploadToAzure(environment, file)));
    }
}

Routine SessionUploader::C_IsBlobStorageAvailable(SessionEnvironment environment, AnswerCallback callback) {
    const auto request = std::make_shared<WebRequest>(ContainerUrl(environment) + "?restype=container&comp=list&" +
                                                          Signature(environment),
                                                      "GET", Utils::Limits::AnswerBytes());
    const RoutineHandle timer =
        StartRoutine(TimeoutRoutine(static_cast<float>(checkConnectionTimeout), request, callback));
    const ScopeExit stopping([&] { timer.Stop(); });
    request->SetTimeout(checkConnectionTimeout);
    co_await request->Send();

    const std::string name = EnumName(environment);
    const bool isAvailable = request->GetResult() == WebRequest::Result::Success;
    if (isAvailable) {
        Log::Info(fmt::format("[SessionUploader] Azure Storage is available ({})", name));
        Report(&Telemetry::AddTelemetryUploadingBlob, "Azure Storage is available", AddressOf(*request), false);
    } else if (timer.IsRunning()) {
        Log::Error("Error: " + request->Error());
        Log::Error(fmt::format("[SessionUploader] Azure Storage not available ({})", name));
        Report(&Telemetry::AddTelemetryUploadingBlob, "Azure Storage not available",
               AddressOf(*request, request->Error()), false);
    } else {
        Log::Info(fmt::format("[SessionUploader] Azure Storage state is unknown ({})", name));
    }
    callback(isAvailable);
}

Routine SessionUploader::TimeoutRoutine(float timeout, std::shared_ptr<WebRequest> request, AnswerCallback callback) {
    co_await Seconds(timeout);
    // An answer that came in this very frame counts: the probe then stops this routine.
    if (request->IsDone()) co_await NextFrame();
    Log::Warning("[SessionUploader] Custom timeout reached, aborting www request.");
    request->Abort();
    Log::Info("[SessionUploader] Azure Storage state is unknown");
    callback(false);
}

Routine SessionUploader::C_UploadToAzure(SessionEnvironment environment, std::string blobFile) {
    const std::string fileName = Path::FileName(blobFile);
    Report(&Telemetry::AddTelemetryUploadingBlob, "UploadingBlob", fileName, false);
    Log::Info("[SessionUploader] UploadingBlob: " + fileName);

    // The uploads go at the same time, but hold no more bytes between them than one gathering may, unless one bundle
    // is larger on its own: then it goes alone.
    std::int64_t size = 0;
    try {
        size = Files::Size(blobFile);
    } catch (const FileError&) { // NOLINT(bugprone-empty-catch): the read below fails too, and ends the upload
    }
    co_await Until(
        [this, size] { return _uploadingBytes == 0 || _uploadingBytes + size <= Utils::Limits::RecordBundleBytes(); });
    _uploadingBytes += size;
    const ScopeExit uploaded([this, size] { _uploadingBytes -= size; });

    WebRequest request(
        fmt::format("{}/{}?{}", ContainerUrl(environment), EscapeUriData(fileName), Signature(environment)), "PUT",
        Utils::Limits::AnswerBytes());
    // A bundle may be large: it is read and checked on a worker. One that is not whole, or larger than a bundle can
    // be, is set aside.
    std::optional<std::string> bytes = co_await OnWorker([blobFile]() -> std::optional<std::string> {
        std::string read;
        try {
            read = Files::ReadBytes(blobFile, LargestBundle);
        } catch (const UnfitFileError&) {
            return std::nullopt;
        }
        if (!IsWholeBundle(blobFile, read)) return std::nullopt;
        return read;
    });
    if (!bytes) co_return SetAside(blobFile);
    request.SetBody(std::move(*bytes));
    request.SetTimeout(uploadTimeout);
    request.SetHeader("x-ms-blob-type", "BlockBlob");
    co_await request.Send();

    if (const OptionalText error = UploadFailure(request)) {
        Log::Error(fmt::format("[SessionUploader] Error in file upload to Azure ({})", EnumName(environment)));
        Log::Error(*error);
        Report(&Telemetry::AddTelemetryUploadedBlob, "Failed UploadingBlob. Offline json files were not deleted",
               AddressOf(request, *error), true);
        co_return;
    }
    Log::Info(fmt::format("[SessionUploader] File successfully uploaded to Azure ({})", EnumName(environment)));
    LogDeletionResult(DeleteFile(blobFile), blobFile);
    Report(&Telemetry::AddTelemetryUploadedBlob, "UploadSuccess", AddressOf(request), false);
}

void SessionUploader::LogDeletionResult(bool success, const std::string& filePath) {
    const std::string text = success ? "Blob json deleted" : "Blob json not deleted";
    Log::Info(fmt::format("[SessionUploader] {}: {}", text, filePath));
    Report(&Telemetry::AddTelemetryDeleteJsons, text, Path::FileName(filePath), !success);
}

std::string SessionUploader::ContainerUrl(SessionEnvironment environment) const {
    return (environment == SessionEnvironment::Development ? developmentUrl : productionUrl)->Text();
}

std::string SessionUploader::Signature(SessionEnvironment environment) const {
    return (environment == SessionEnvironment::Development ? developmentToken : productionToken)->Text();
}

} // namespace Zelvo::Analytics
