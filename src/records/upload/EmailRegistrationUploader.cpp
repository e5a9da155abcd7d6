/*
 * Moves queued registrations from the shared folder to a server in two steps. A run collects the
 * accounts on a worker, writes them to one staged file, and then deletes the queues they came
 * from. After that it posts the files that wait in the staging folders, those of earlier runs
 * included, and deletes a file once its post succeeds. Meanwhile a count of the posts under way
 * decides whether a quit is held back, and the last post to end asks for that quit again.
 */
#include "records/upload/EmailRegistrationUploader.h"

#include "base/ScopeExit.h"
#include "base/files/Files.h"
#include "base/files/Path.h"
#include "records/SharedFiles.h"

namespace ZelvoHubXR {

using Analytics::AllEnvironments;
using Analytics::StagingFolder;

namespace {

constexpr std::string_view AccountsFolder = "Accounts";
constexpr std::string_view QueueName = "ExerciseRegistration.json"; ///< What the simulations' registrations queue in.

// Compares with the text that was read, so a queue that a simulation has written to since stays
// for the next run. File errors end here: if they reached Stage, it would take them for a failed
// write of the staged file and skip the remaining sources.
void DeleteCollected(const std::string& path, std::string_view text) {
    try {
        const bool isDeleted = Records::DeleteIfUnchanged(path, text);
        Log::Info(fmt::format("[EmailRegistrationUploader] Json {}: {}",
                              isDeleted ? "deleted" : "kept for the next run", path));
    } catch (const FileError& error) {
        Log::Error(fmt::format("[EmailRegistrationUploader] Exception: {}", error.what()));
        Log::Error("[EmailRegistrationUploader] Json not deleted: " + path);
    }
}

} // namespace

void EmailRegistrationUploader::Describe(Type<EmailRegistrationUploader>& type) {
    DescribeOn(type)
        .Field("OnEmailRegistrationProcessFinish", &EmailRegistrationUploader::OnEmailRegistrationProcessFinish)
        .Operation("Run", &EmailRegistrationUploader::Run);
}

void EmailRegistrationUploader::OnEnable() { App().OnQuitRequested.Add(this, &EmailRegistrationUploader::HoldQuit); }

void EmailRegistrationUploader::OnDisable() {
    // The handler goes first. Posts may still be counted, and the quit that ReleaseQuit requests
    // would otherwise be refused again by HoldQuit.
    App().OnQuitRequested.Remove(this, &EmailRegistrationUploader::HoldQuit);
    ReleaseQuit();
}

void EmailRegistrationUploader::HoldQuit(QuitRequest& request) {
    // Without a time limit a post could hold the quit for ever.
    if (_posting == 0 || uploadTimeout <= 0 || request.isRefused) return;
    request.isRefused = true;
    if (!_heldQuitCode) {
        Log::Info(
            fmt::format("[EmailRegistrationUploader] The quit waits for {} registrations on their way", _posting));
    }
    // A later request replaces the code of an earlier one. With two posts on their way, a quit
    // with code 3 is refused; the first answer lowers the count to 1, the second to 0, and then
    // the quit is requested again with code 3.
    _heldQuitCode = request.exitCode;
}

void EmailRegistrationUploader::ReleaseQuit() {
    // The exchange empties the held code before the request goes out, so one held quit is
    // requested once. Without a held quit nothing happens.
    if (const std::optional<int> code = std::exchange(_heldQuitCode, std::nullopt)) App().RequestQuit(*code);
}

void EmailRegistrationUploader::Run() { RunAsync(); }

OwnedAsync<> EmailRegistrationUploader::RunAsync() {
    guid = Guid::New();
    // A copy for this run, because another Run may replace the member while this one waits for its
    // worker.
    const Guid name = guid;
    Collected collected;
    try {
        // A queue may be large: it is read and parsed on a worker.
        collected = co_await OnWorker([folder = ConfigFolder()] { return Collect(folder); });
    } catch (const std::exception& error) {
        collected = {};
        collected.failure = Analytics::DescribeException(error);
    }
    // An empty failure adds nothing. A real one comes with no accounts, so Stage, which overwrites
    // dataToUpload, is not reached and the message survives.
    dataToUpload += collected.failure;
    registrationRequest = std::move(collected.request);
    if (registrationRequest.accounts.empty()) {
        Log::Info("[EmailRegistrationUploader] No local jsons to process");
    } else {
        co_await Stage(name, std::move(collected.sources));
    }
    OnEmailRegistrationProcessFinish.Invoke();

    // Uploading does not depend on this run having found accounts: files that an earlier run
    // staged but could not post are tried again here.
    if (mode != UploaderMode::ProcessLocalAndUpload) co_return;
    for (const UploaderEnvironment environment : AllEnvironments) {
        for (const std::string& file : StagingFolder(environment, AccountsFolder).WaitingFiles()) {
            StartRoutine(Upload(environment, file));
        }
    }
}

EmailRegistrationUploader::Collected EmailRegistrationUploader::Collect(const std::string& folder) {
    Collected collected;
    try {
        if (!Files::FolderExists(folder)) {
            Log::Error("[EmailRegistrationUploader] The specified folder does not exist: " + folder);
            return collected;
        }
        Records::SweepLeftovers(folder, QueueName);
        for (const std::string& path : Files::List(folder, QueueName)) {
            std::string text = Records::ReadToCollect(path);
            // A queue without registrations is neither a source nor deleted.
            if (IsBlank(text) || text == "[]") continue;
            std::optional<UserRegistrationRequestDTO> queued;
            try {
                queued = ParseJson<UserRegistrationRequestDTO>(text);
            } catch (const JsonError& error) {
                // Neither sent nor lost: beside the queue, where the simulations write a new one.
                Log::Warning(fmt::format("[EmailRegistrationUploader] {} does not parse: {}", path, error.what()));
                Contained(nullptr, [&] { Records::SetAsideIfUnchanged(path, text); });
                continue;
            }
            for (const auto& account : queued->accounts) {
                // Entries that are null in the JSON are dropped here, so the staged request holds
                // real accounts.
                if (account) collected.request.accounts.push_back(account);
            }
            collected.sources.emplace_back(path, std::move(text));
        }
    } catch (const std::exception& error) {
        // Gives up what was gathered before the failure as well. With no accounts and no sources
        // nothing is staged or deleted, and the queues remain for another run.
        collected = {};
        collected.failure = Analytics::DescribeException(error);
    }
    return collected;
}

OwnedAsync<> EmailRegistrationUploader::Stage(Guid name, Sources sources) {
    struct Staged {
        std::string text;
        OptionalText failure; ///< Of the write; then nothing is deleted.
    };
    const StagingFolder staging = StagingFolder::OfThisBuild(AccountsFolder);
    // The worker gets its own copies, since the members may change under a later Run while it
    // writes.
    Staged staged = co_await OnWorker([request = registrationRequest, name, staging, sources = std::move(sources)] {
        Staged result{ToJson(request).Dump(), std::nullopt};
        try {
            // Must come before the deletions. If the write throws, the loop is skipped and the
            // accounts still exist in their queues.
            staging.Stage(name, result.text);
            for (const auto& [path, collected] : sources) DeleteCollected(path, collected);
        } catch (const FileError& error) {
            result.failure = error.what();
        }
        return result;
    });
    // Set even when the write failed, so it shows what was meant to be staged.
    dataToUpload = std::move(staged.text);
    if (!staged.failure) co_return;
    Log::Error(fmt::format("[EmailRegistrationUploader] Exception: {}", *staged.failure));
    Log::Error("[EmailRegistrationUploader] Error processing environment of offline files");
}

Routine EmailRegistrationUploader::Upload(EmailRegistrationEnvironment environment, std::string file) {
    Log::Info("[EmailRegistrationUploader] Uploading file: " + Path::FileName(file));
    ++_posting;
    // Lowers the count on success, on failure and on an exception alike; a missed decrement would
    // hold a quit for good. It runs when the coroutine ends, after the uploaded file's deletion,
    // so a released quit does not overtake that step.
    const ScopeExit posted([this] {
        if (--_posting == 0) ReleaseQuit();
    });
    const auto request = PostOf(file, environment);
    co_await request->Send();

    // A failed post leaves its file in the staging folder, where the next run that uploads finds
    // it.
    if (const OptionalText error = Analytics::UploadFailure(*request)) {
        Log::Error(
            fmt::format("[EmailRegistrationUploader] Error in file upload to Azure ({})", EnumName(environment)));
        co_return Log::Error(*error);
    }
    Log::Info(
        fmt::format("[EmailRegistrationUploader] File successfully uploaded to Azure ({})", EnumName(environment)));
    const bool isDeleted = Analytics::DeleteUploadedFile(file);
    Log::Info(fmt::format("[EmailRegistrationUploader] {}: {}", isDeleted ? "File deleted" : "File not deleted", file));
}

} // namespace ZelvoHubXR
