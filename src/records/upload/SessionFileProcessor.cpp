#include "records/upload/SessionFileProcessor.h"

#include "base/Sha256.h"
#include "base/files/Files.h"
#include "base/files/Path.h"
#include "base/text/Utf16.h"
#include "records/SharedFiles.h"
#include "services/http/Limits.h"
#include "services/http/Secrets.h"
#include "services/storage/AndroidExternalStorageAccess.h"
#include "state/variables/StringVariable.h"

namespace Zelvo::Analytics {
namespace {

constexpr std::string_view EmptyList = "[]";
/// Beside the simulation folders, the file whose lock claims them for a gathering.
constexpr std::string_view ClaimName = ".gathering.lock";

bool IsIncluded(const std::string& name) {
    const auto& [checking, excluded] = SessionFileProcessor::Apps();
    return std::ranges::count(excluded, name) == 0 && (checking.empty() || std::ranges::count(checking, name) > 0);
}

/// Not one whose entry would take the place of the root entry.
std::vector<std::string> SimulationFolders(const std::string& folderPath) {
    Files::PassedOver links;
    std::vector<std::string> folders = Files::ListFolders(folderPath, &links);
    Utils::AndroidExternalStorageAccess::WarnPassedOver(links);
    std::erase_if(folders, [](const std::string& folder) {
        const std::string name = Path::FileName(folder);
        return name == SessionFileProcessor::RootKey || !IsIncluded(name);
    });
    return folders;
}

bool RequireFolder(const std::string& folderPath) {
    if (Files::FolderExists(folderPath)) return true;
    Log::Error("[SessionUploader] The specified folder does not exist: " + folderPath);
    return false;
}

FolderData RootInfo() {
    const Preferences& preferences = App().GetPreferences();
    const Json instanceInfo = Json::Object({{"ClientCode", preferences.GetText("clientCode")},
                                            {"ProfileId", preferences.GetText("lastUserId")},
                                            {"ProfileName", preferences.GetText("lastUserName")}});
    const Json launcherSettings =
        Json::Object({{"DatabaseURLServer", LoadAsset<StringVariable>("CurrentURL")->Text()},
                      {"DefaultLanguage", LoadAsset<StringVariable>("CurrentLanguage")->Text()},
                      {"DefaultSystemLanguage", "es"}});
    return {{"InstanceInfo", instanceInfo.Dump()}, {"LauncherSettings", launcherSettings.Dump()}};
}

/// An exercise that was registered by code has that code in place of an address.
std::string MaskLoginCodes(std::string_view text) {
    constexpr std::string_view Member = R"("UserEmail": ")";
    std::string masked;
    for (std::size_t at = text.find(Member); at != std::string_view::npos; at = text.find(Member)) {
        masked += text.substr(0, at + Member.size());
        text.remove_prefix(at + Member.size());
        const std::string_view user = text.substr(0, text.find('"'));
        masked += Contains(user, "@") ? user : Utils::SecretMask;
        text.remove_prefix(user.size());
    }
    return masked += text;
}

/// As much of a record file's text as a log line shows, masked, and then its size.
std::string LoggedText(std::string_view text) {
    auto end = static_cast<std::size_t>(std::min<std::int64_t>(Utils::Limits::LoggedBodyBytes(), text.size()));
    if (end == text.size()) return MaskLoginCodes(text);
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end; // not inside a character
    return fmt::format("{}... ({} bytes)", MaskLoginCodes(text.substr(0, end)), text.size());
}

/// Whether the bytes of a file whose text has to be repaired are kept beside it.
bool KeptCopy(const std::string& path, const std::string& text) {
    try {
        return Records::KeepCopyIfUnchanged(path, text);
    } catch (const FileError& error) {
        Log::Warning(fmt::format("[SessionUploader] Could not keep a copy of {}: {}", path, error.what()));
        return false;
    }
}

/// What a gathering makes of one record file: its text, or none when it is left where it is.
struct Taken {
    std::shared_ptr<std::string> text;
    bool isTooLarge = false; ///< Then it waits for a gathering that has room for it.
};

/// Reads and checks one record file; on a worker, since a file may be large. A file is taken only when it holds a list,
/// and no more than `room` bytes unless `room` is none. One that a settled digest names must still hold that text.
Taken TakeRecordFile(const std::string& path, const std::string& key, const std::optional<OptionalText>& settledDigest,
                     std::optional<std::int64_t> room) {
    std::string text;
    try {
        if (room && Files::Size(path) > *room) return {nullptr, true};
        text = Records::ReadToCollect(path);
    } catch (const FileError& error) {
        if (error.IsNotFound()) return {}; // another run has taken it since it was listed
        Log::Error(fmt::format("[SessionUploader] Excepcion {}", error.what()));
    }
    if (room && std::cmp_greater(text.size(), *room)) return {nullptr, true}; // it has grown since
    if (settledDigest && Sha256::Of(text) != **settledDigest) {               // a simulation has written it since
        Log::Info("[SessionUploader] Left for the next run: " + path);
        return {};
    }
    Log::Info(fmt::format("[SessionUploader] The size of {} is: {}", key, Utf16Length(text)));
    // No records, or none that could be read (that is logged): nothing to bundle, and the file stays.
    if (text == EmptyList || IsBlank(text)) return {};

    // A bundle carries a file's text as it is, and its readers parse it: a damaged one would reach them as a blob that
    // cannot be read, and be deleted here. A stray byte costs a character in the bundle, not the file.
    const std::string repaired = ToValidUtf8(text);
    const bool isRepaired = repaired != text;
    if (Json::KindOf(isRepaired ? repaired : text) != Json::Kind::Array) {
        Contained(nullptr, [&] { Records::SetAsideIfUnchanged(path, text); });
        return {};
    }
    // The bundle repairs the text, and the file goes once it is sent: its bytes are kept first, or it waits.
    if (isRepaired && !KeptCopy(path, text)) {
        Log::Info("[SessionUploader] Left for the next run: " + path);
        return {};
    }
    Log::Info("[SessionUploader] Add entry " + key + " : " + LoggedText(text));
    return {std::make_shared<std::string>(std::move(text))};
}

/// What a file must hold for nothing to be lost with it.
std::string_view BundledText(const ExtractedData& bundled, const std::string& path) {
    const FolderData* folder = bundled.Find(Path::FileName(Path::Parent(path)));
    const std::string* text = folder ? folder->Find(Path::Stem(path)) : nullptr;
    return text ? std::string_view(*text) : EmptyList;
}

void Append(std::string& out, const std::string& text) { AppendJsonString(out, text); }

template <class Value>
void Append(std::string& out, const OrderedMap<std::string, Value>& map) {
    out += '{';
    for (const auto& [key, value] : map) {
        if (out.back() != '{') out += ',';
        Append(out, key);
        out += ':';
        Append(out, value);
    }
    out += '}';
}

} // namespace

Async<std::shared_ptr<const ExtractedData>> SessionFileProcessor::ExtractData(std::string folderPath, Settled settled,
                                                                              Gathering* gathering) {
    if (!RequireFolder(folderPath)) co_return nullptr;
    Gathering ownGathering;
    if (!gathering) gathering = &ownGathering;
    const auto data = std::make_shared<ExtractedData>();
    data->Set(RootKey, RootInfo());
    if (const std::string clash = Path::Join(folderPath, RootKey); Files::FolderExists(clash)) {
        Log::Warning("[SessionUploader] The folder has a reserved name, and is left alone: " + clash);
    }
    FileLock claim(Path::Join(folderPath, ClaimName));
    if (claim.IsBusy()) {
        Log::Info("[SessionUploader] Another gathering has claimed the records, and they are left to it: " +
                  folderPath);
        co_return data;
    }
    // Records that cannot be claimed, on a disk that cannot be written, cannot be deleted either.
    if (claim.IsHeld()) gathering->claims.push_back(std::move(claim));
    for (const std::string& folder : SimulationFolders(folderPath)) {
        Records::SweepLeftovers(folder, RecordFilePattern);
        FolderData entries;
        co_await ReadJsonFilesFromFolder(folder, std::string(RecordFilePattern), &settled, gathering, &entries);
        if (!entries.empty()) data->Set(Path::FileName(folder), std::move(entries));
    }
    co_return data;
}

Async<> SessionFileProcessor::ReadJsonFilesFromFolder(std::string folder, std::string pattern, const Settled* settled,
                                                      Gathering* gathering, FolderData* entries) {
    if (!Files::FolderExists(folder)) co_return Log::Error("[SessionUploader] Directory not found: " + folder);
    const std::vector<std::string> paths = Files::List(folder, pattern);
    Log::Info(fmt::format("[SessionUploader] {} holds {} files", folder, paths.size()));

    const std::int64_t largest = Utils::Limits::RecordBundleBytes();
    for (const std::string& path : paths) {
        const std::string key = Path::Stem(path);
        const OptionalText* settledDigest = settled->Find(path);
        if (settledDigest && !*settledDigest) {
            Log::Info("[SessionUploader] Left for the next run: " + path);
            continue;
        }
        Log::Info(fmt::format("[SessionUploader] Processing {} from {}", key, path));
        // The first file is taken whatever its size, so that one larger than a gathering still goes, alone.
        const auto room = gathering->bytes == 0 ? std::nullopt : std::optional(largest - gathering->bytes);
        std::optional<OptionalText> digest;
        if (settledDigest) digest = *settledDigest;
        const Taken taken = co_await OnWorker([=] { return TakeRecordFile(path, key, digest, room); });
        if (taken.isTooLarge) {
            Log::Info("[SessionUploader] Left whole for the next bundle, which has room for it: " + path);
            gathering->hasLeftFiles = true;
            continue;
        }
        if (!taken.text) continue;
        gathering->bytes += static_cast<std::int64_t>(taken.text->size());
        entries->Set(key, std::move(*taken.text));
    }
    Log::Info("[SessionUploader] Jsons processed");
}

std::optional<std::vector<std::string>> SessionFileProcessor::GetFiles(const std::string& folderPath,
                                                                       std::string_view searchPattern) {
    if (!RequireFolder(folderPath)) return std::nullopt;
    std::vector<std::string> paths;
    for (const std::string& folder : SimulationFolders(folderPath)) {
        std::ranges::move(Files::List(folder, searchPattern), std::back_inserter(paths));
    }
    return paths;
}

bool SessionFileProcessor::DeleteFiles(const std::string& folderPath, std::string_view searchPattern,
                                       const ExtractedData& bundled) {
    const auto paths = GetFiles(folderPath, searchPattern);
    if (!paths) return false;
    DeleteBundled(*paths, bundled);
    return true;
}

void SessionFileProcessor::DeleteBundled(const std::vector<std::string>& paths, const ExtractedData& bundled) {
    for (const std::string& path : paths) {
        try {
            const bool isDeleted = Records::DeleteIfUnchanged(path, BundledText(bundled, path));
            Log::Info(
                (isDeleted ? "[SessionUploader] Json deleted: " : "[SessionUploader] Json kept for the next run: ") +
                path);
        } catch (const FileError& error) {
            Log::Error(fmt::format("[SessionUploader] Exception: {}", error.what()));
            Log::Error("[SessionUploader] Json not deleted: " + path);
        }
    }
}

std::string SessionFileProcessor::Serialize(const ExtractedData& data) {
    std::size_t size = 0;
    for (const auto& [name, folder] : data) {
        for (const auto& [key, text] : folder) size += text.size();
    }
    std::string json;
    json.reserve(size + size / 4); // with room for the escapes, so that a large bundle is not copied as it grows
    Append(json, data);
    return json;
}

} // namespace Zelvo::Analytics
