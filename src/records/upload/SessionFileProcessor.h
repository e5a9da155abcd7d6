#pragma once

#include "engine/Engine.h"

namespace Zelvo::Analytics {

/// The texts of one simulation's record files, by file name without the extension.
using FolderData = OrderedMap<std::string, std::string>;
/// "RootInfo", which describes the hub and its user, and then each simulation that had something.
using ExtractedData = OrderedMap<std::string, FolderData>;

/// The hub's side of the record files: it lists, reads and deletes them. Each direct subfolder of `folderPath` is one
/// simulation, and only the included ones are touched. Main thread only.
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

    /// Files that the hub has completed before gathering, by full path, with the text that each held then, or none
    /// for one that it could not complete. Such a file is gathered only while it still holds that text.
    using Settled = OrderedMap<std::string, OptionalText>;

    /// None when the folder does not exist. An empty list is left out, and so is a file of `settled` that does not hold
    /// its text; a file that cannot be read is the empty text. What killed writers left in a simulation folder is
    /// swept.
    static Async<std::shared_ptr<const ExtractedData>> ExtractData(std::string folderPath, Settled settled = {});
    /// None when the folder does not exist.
    static std::optional<std::vector<std::string>> GetFiles(const std::string& folderPath,
                                                            std::string_view searchPattern);
    /// Deletes the files that hold nothing but what `bundled` has of them. False when the folder does not exist.
    static bool DeleteFiles(const std::string& folderPath, std::string_view searchPattern,
                            const ExtractedData& bundled);

    /// One compact object, in which each file's text is a JSON string.
    static std::string Serialize(const ExtractedData& data);

private:
    static Async<> ReadJsonFilesFromFolder(std::string folder, std::string pattern, const Settled* settled,
                                           FolderData* entries);
};

} // namespace Zelvo::Analytics
