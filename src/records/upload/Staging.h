#pragma once

// What the hub's uploaders share. Each moves what simulations have left into a staging folder of its own, and sends it
// from there: a file leaves that folder only after a server has taken it.

#include "engine/Engine.h"
#include "engine/net/WebRequest.h"

namespace Zelvo::Analytics {

enum class UploaderMode { ProcessLocal, ProcessLocalAndUpload };

/// Each has its own servers. A build stages for its own, and uploads for both.
enum class UploaderEnvironment { Development, Production };
inline constexpr std::array AllEnvironments{UploaderEnvironment::Development, UploaderEnvironment::Production};

/// `<persistent data>/<environment>/<name>`, every file of which is waiting to be sent.
class StagingFolder {
public:
    StagingFolder(UploaderEnvironment environment, std::string_view name);
    static StagingFolder OfThisBuild(std::string_view name);

    std::string PathFor(const Guid& guid) const;
    /// When this returns the file is whole and on the disk, and its sources may go. Until then the folder shows nothing
    /// of it. Throws FileError.
    void Stage(const Guid& guid, std::string_view text) const;
    /// Full paths; none when the folder is missing. What is there but is no file, such as a folder or a link that leads
    /// nowhere, is first moved beside the folder, with a warning.
    std::vector<std::string> WaitingFiles() const;

private:
    void SetAsideWhatIsNoFile() const;

    std::string _path;
};

/// The error text of a finished upload, or none when the server has taken it. Only a 2xx answer says so.
OptionalText UploadFailure(const WebRequest& request);

/// False, with the reason in the log, when the file could not be deleted. One that is gone already counts as deleted.
bool DeleteUploadedFile(const std::string& path);

/// "Exception Message: ", the message and where it was caught, on lines of their own: for appending to a report.
std::string DescribeException(const std::exception& error,
                              std::source_location where = std::source_location::current());

} // namespace Zelvo::Analytics
