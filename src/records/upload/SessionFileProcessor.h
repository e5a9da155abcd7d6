#pragma once

#include "base/files/FileLock.h"
#include "engine/Engine.h"

namespace Zelvo::Analytics {

/// The texts of one simulation's record files, by file name without the extension.
using FolderData = OrderedMap<std::string, std::string>;
/// "RootInfo", which describes the hub and its user, and then each simulation that had something.
using ExtractedData = OrderedMap<std::string, FolderData>;

/// The hub's side of the record files: it lists, reads and deletes them. Each direct subfolder of `folderPath` is one
/// simulation, and only the included ones are touched. Main thread only; what takes long runs on workers.
class SessionFileProcessor {
public:
    static constexpr const char* RootKey = "RootInfo";
    static constexpr std::string_view RecordFilePattern = "Offline*.json";

    /// Names of simulation folders.
    struct Filter {
        std::vector<std::string> CheckingApps; ///< Only these; all when empty.
        std::vector<std::string> ExcludedApps; ///< Never these.
    };

    static Filter& Apps() { return App().Shared<Filter>(); }

    /// Files that the hub has completed before gathering, by full path, with the digest (Sha256::Of) of the text that
    /// each held then, or none for one that it could not complete. Such a file is gathered only while it still holds
    /// that text.
    using Settled = OrderedMap<std::string, OptionalText>;

    /// What one gathering has taken, beyond the data.
    struct Gathering {
        /// Its claim on the simulation folders: no other gathering, of this hub or of another that shares the folder,
        /// takes them until it is dropped, which the caller does once what was gathered is bundled and its files are
        /// deleted. A hub that is killed lets go of its claim.
        std::vector<FileLock> claims;
        /// The text of the files taken. A gathering takes no more than Limits::RecordBundleBytes, but for a file that
        /// is larger on its own: that one goes alone.
        std::int64_t bytes = 0;
        /// Whether files that did not fit wait, untouched, for a later gathering.
        bool hasLeftFiles = false;
    };

    /// None when the folder does not exist. An empty list is left out, and so is a file of `settled` that does not hold
    /// its text, and a file that does not fit, and nothing is taken while another gathering has claimed the folders; a
    /// file that cannot be read is the empty text. What killed writers left in a simulation folder is swept. The files
    /// are read and checked on workers. What was taken is noted in `gathering`; without one, the claims end with the
    /// gathering.
    static Async<std::shared_ptr<const ExtractedData>> ExtractData(std::string folderPath, Settled settled = {},
                                                                   Gathering* gathering = nullptr);
    /// None when the folder does not exist.
    static std::optional<std::vector<std::string>> GetFiles(const std::string& folderPath,
                                                            std::string_view searchPattern);
    /// Deletes the files that hold nothing but what `bundled` has of them. False when the folder does not exist.
    static bool DeleteFiles(const std::string& folderPath, std::string_view searchPattern,
                            const ExtractedData& bundled);
    /// The same for files that GetFiles has given. Any thread.
    static void DeleteBundled(const std::vector<std::string>& paths, const ExtractedData& bundled);

    /// One compact object, in which each file's text is a JSON string.
    static std::string Serialize(const ExtractedData& data);

private:
    static Async<> ReadJsonFilesFromFolder(std::string folder, std::string pattern, const Settled* settled,
                                           Gathering* gathering, FolderData* entries);
};

} // namespace Zelvo::Analytics
