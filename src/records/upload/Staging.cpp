/*
 * Keeps the folders in which files wait for upload, and judges how an upload ended. Stage writes a
 * text beside the folder and commits it under the name that PathFor gives, so that a listing does
 * not meet half a file. WaitingFiles moves strays out before it lists the folder. After sending,
 * UploadFailure tells whether the server took the file, and DeleteUploadedFile removes it.
 */
#include "records/upload/Staging.h"

#include "base/files/Files.h"
#include "base/files/Path.h"
#include "services/files/FileUtility.h"

#include <filesystem>

namespace Zelvo::Analytics {

StagingFolder::StagingFolder(UploaderEnvironment environment, std::string_view name)
    : _path(Path::Join(App().PersistentDataPath(), EnumName(environment), name)) {}

StagingFolder StagingFolder::OfThisBuild(std::string_view name) {
    using enum UploaderEnvironment;
    return {App().GetSettings().isDevelopment ? Development : Production, name};
}

std::string StagingFolder::PathFor(const Guid& guid) const { return Path::Join(_path, guid.ToString() + ".json"); }

void StagingFolder::Stage(const Guid& guid, std::string_view text) const {
    Files::CreateFolder(_path);
    // It is written beside the folder. What a killed run left there is a partial copy of files that still exist.
    for (const std::string& leftover : Files::List(Path::Parent(_path), Path::FileName(_path) + ".*.tmp")) {
        // The wildcard accepts anything between the dots, so IsWriteTemporary has the last word
        // before a deletion. This runs before the call's own temporary exists, and so cannot hit
        // it.
        if (Path::IsWriteTemporary(Path::FileName(leftover), Path::FileName(_path))) Files::Delete(leftover);
    }
    // The guid names both ends: for a folder "Development/Name", the text goes to
    // "Development/Name.<digits>.tmp" and is committed as "Development/Name/<guid>.json".
    AtomicFile file(PathFor(guid), Files::Access::Default, fmt::format("{}.{}.tmp", _path, guid.Digits()));
    file.Write(text);
    file.Commit();
}

std::vector<std::string> StagingFolder::WaitingFiles() const {
    if (!Files::FolderExists(_path)) return {};
    SetAsideWhatIsNoFile();
    return Files::List(_path);
}

void StagingFolder::SetAsideWhatIsNoFile() const {
    // Collected first and moved after the walk: whether a directory_iterator notices entries that
    // leave the folder meanwhile is unspecified.
    std::vector<std::string> strays;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(_path, error), end; !error && entry != end; entry.increment(error)) {
        using enum std::filesystem::file_type;
        std::error_code vanished;
        const bool isFile = entry->status(vanished).type() == regular; // or a link to one
        // status follows links and symlink_status does not. A link that leads nowhere is not_found
        // to the first only, and counts as a stray; an entry deleted since it was listed is
        // not_found to both, and is skipped.
        if (!isFile && entry->symlink_status(vanished).type() != not_found) strays.push_back(entry->path());
    }
    for (const std::string& stray : strays) {
        // Caught for each stray, so that one that cannot be moved does not hold up the rest.
        try {
            // Beside the folder, where it is neither sent nor written over.
            const std::string aside =
                Utils::FileUtilityBase::AsideName(Path::Join(Path::Parent(_path), Path::FileName(stray)));
            Files::Move(stray, aside);
            Log::Warning(fmt::format("{} is no file that can be sent, and has been moved to {}", stray, aside));
        } catch (const FileError& failure) {
            Log::Warning(
                fmt::format("{} is no file that can be sent, and could not be moved: {}", stray, failure.what()));
        }
    }
}

OptionalText UploadFailure(const WebRequest& request) {
    // The status counts only once the request itself has succeeded; a 404 that gets that far is
    // returned as "HTTP/1.1 404".
    if (request.GetResult() != WebRequest::Result::Success) return request.Error();
    if (!request.Response().IsSuccess()) return fmt::format("HTTP/1.1 {}", request.ResponseCode());
    return std::nullopt;
}

bool DeleteUploadedFile(const std::string& path) {
    try {
        Files::Delete(path);
        return true;
    } catch (const FileError& error) {
        Log::Error(error.what());
        return false;
    }
}

// A caller that leaves `where` out gets its own position, since a default argument is evaluated at
// the call.
std::string DescribeException(const std::exception& error, std::source_location where) {
    return fmt::format("\nException Message: {}\nat {}:{}", error.what(), Path::FileName(where.file_name()),
                       where.line());
}

} // namespace Zelvo::Analytics
