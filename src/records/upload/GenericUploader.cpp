/*
 * Copies one matching JSON file into the staging folder of this build, then posts the files
 * waiting for all environments side by side. Staging happens within Run itself, and uploading goes
 * on in routines after Run has returned. A source is deleted after its staged copy is written, and
 * a staged file after its post succeeds, so a failure at either step leaves something to retry.
 */
#include "records/upload/GenericUploader.h"

#include "base/files/Files.h"
#include "base/files/Path.h"
#include "records/SharedFiles.h"
#include "services/storage/AndroidExternalStorageAccess.h"

namespace ZelvoHubXR {

using Analytics::AllEnvironments;
using Analytics::StagingFolder;

void GenericUploader::Describe(Type<GenericUploader>& type) {
    DescribeOn(type.Base<ComponentWithNetworkFeatures>())
        .Field("searchPattern", &GenericUploader::searchPattern)
        .Field("folderName", &GenericUploader::folderName)
        .Field("OnProcessFinish", &GenericUploader::OnProcessFinish)
        .Field("OnUploadFinish", &GenericUploader::OnUploadFinish)
        .Operation("Run", &GenericUploader::Run);
}

void GenericUploader::Run() {
    guid = Guid::New();
    try {
        StageFirstMatch();
    } catch (const std::exception& error) {
        // A failed staging does not end the run: listeners still hear that processing is over, and
        // files staged earlier are still posted.
        Log::Error(fmt::format("[GenericUploader] Exception: {}", error.what()));
    }
    OnProcessFinish.Invoke();

    if (mode != UploaderMode::ProcessLocalAndUpload) return;
    Log::Info("[GenericUploader] UploadToEachEnvironment started");
    StartRoutine(UploadToAllEnvironments());
}

void GenericUploader::StageFirstMatch() {
    // Cleared first, so that a run without a match does not keep the object of the previous one.
    dataObject = nullptr;
    Files::PassedOver links;
    const std::vector<std::string> matches = Files::ListRecursive(ConfigFolder(), searchPattern, &links);
    Utils::AndroidExternalStorageAccess::WarnPassedOver(links);
    if (matches.empty()) return;
    const std::string text = Records::ReadToCollect(matches.front());
    dataObject = Json::Parse(text);
    if (dataObject.IsNull()) return;

    dataToUpload = dataObject.Dump();
    StagingFolder::OfThisBuild(folderName).Stage(guid, dataToUpload);
    // Compares with the text as read, not with dataToUpload, whose formatting may differ after
    // parsing and dumping. Other matches stay where they are for later runs.
    Records::DeleteIfUnchanged(matches.front(), text);
}

Routine GenericUploader::UploadToAllEnvironments() {
    std::vector<RoutineHandle> uploads;
    for (const UploaderEnvironment environment : AllEnvironments) {
        const std::vector<std::string> files = StagingFolder(environment, folderName).WaitingFiles();
        if (files.empty()) Log::Info("[GenericUploader] No files to upload for " + EnumName(environment));
        for (const std::string& file : files) uploads.push_back(StartRoutine(C_UploadToApi(environment, file)));
    }
    // The uploads are already running, so waiting for them in turn takes about as long as the
    // slowest one.
    for (const RoutineHandle& upload : uploads) co_await upload;
    Log::Info("[GenericUploader] All uploads finished");
    OnUploadFinish.Invoke();
}

Routine GenericUploader::C_UploadToApi(UploaderEnvironment environment, std::string file) {
    // Checked per file, just before its post. With three staged files and no network,
    // OnUploadFinish is raised three times here and once more by UploadToAllEnvironments. The
    // files stay staged.
    if (!IsNetworkAvailable()) {
        DebugManager::LogWarning("Abort C_UploadToApi because connexion is poor.");
        OnProcessFinish.Invoke();
        co_return OnUploadFinish.Invoke();
    }
    const auto request = PostOf(file, environment);
    co_await request->Send();

    const std::string name = Path::FileName(file);
    if (const OptionalText error = Analytics::UploadFailure(*request)) {
        Log::Error(fmt::format("[{}] Error in file {} upload to  ({})", folderName, name, EnumName(environment)));
        co_return Log::Error(*error);
    }
    Log::Info(fmt::format("[{}] File {} successfully uploaded to  ({})", folderName, name, EnumName(environment)));
    Analytics::DeleteUploadedFile(file);
}

} // namespace ZelvoHubXR
