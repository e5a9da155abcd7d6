#include "records/model/JsonManager.h"

#include "base/files/Path.h"
#include "device/Device.h"
#include "records/SharedFiles.h"
#include "services/files/FileUtility.h"
#include "state/logging/DebugManager.h"

#include <ranges>

namespace Zelvo::Analytics {
namespace {

auto KeyOf(const Session& record) { return std::tie(record.SessionId); }
auto KeyOf(const Exercise& record) { return std::tie(record.ExerciseId); }
auto KeyOf(const SessionsInExercise& record) { return std::tie(record.SessionId, record.ExerciseId); }
auto KeyOf(const ExerciseVariable& record) { return std::tie(record.VariableId, record.ExerciseId, record.Timestamp); }
auto KeyOf(const Assessment& record) { return std::tie(record.AssessmentId); }
auto KeyOf(const ChecklistItemForAssessment& record) { return std::tie(record.AssessmentId, record.ChecklistId); }
auto KeyOf(const ErrorCommitedInAssestement& record) { return std::tie(record.AssessmentId, record.ErrorId); }
auto KeyOf(const RemarkItemForAssessment& record) { return std::tie(record.AssessmentId, record.RemarkId); }

constexpr auto Present = std::views::filter([](const auto& record) { return record != nullptr; });

template <class T>
auto FindStored(RecordList<T>& stored, const T& record) {
    return std::ranges::find_if(stored, [&](const auto& other) { return other && KeyOf(*other) == KeyOf(record); });
}

/// How records join a list: in the place of the one with their key, else at the end; or all of them at the end.
enum class Placing { InPlace, AtEnd };

/// Merging twice is merging once with the later records, so what waits for the disk stays one record for each key.
template <class T>
void Merge(RecordList<T>& into, const RecordList<T>& records, Placing placing) {
    if (placing == Placing::InPlace) {
        for (const auto& record : records | Present) {
            const auto found = FindStored(into, *record);
            (found == into.end() ? into.emplace_back() : *found) = record;
        }
        return;
    }
    // Removed and appended in one write, so that the file is never without them.
    for (const auto& record : records | Present) {
        if (const auto found = FindStored(into, *record); found != into.end()) into.erase(found);
    }
    std::ranges::copy(records | Present, std::back_inserter(into));
}

/// Changes of one file that have not reached it yet.
class Unwritten {
public:
    explicit Unwritten(std::string_view fileName) : fileName(fileName) {}
    virtual ~Unwritten() = default;
    /// Whether the file now holds them.
    virtual bool Write() = 0;
    virtual std::size_t Count() const = 0;

    const std::string_view fileName;
};

template <class T>
class UnwrittenOf final : public Unwritten {
public:
    UnwrittenOf(std::string_view fileName, Placing placing) : Unwritten(fileName), _placing(placing) {}

    /// Copies, since the recorders go on changing theirs, on other threads too.
    void Add(const RecordList<T>& records) {
        RecordList<T> copies;
        for (const auto& record : records | Present) copies.push_back(std::make_shared<T>(*record));
        Merge(_records, copies, _placing);
    }

    bool Write() override {
        const std::string path = Path::Join(JsonManager::RuntimeParentPath(), fileName);
        const FolderLock lock = Records::LockToWrite(path);
        if (!Utils::FileUtility<T>::Change(path, [&](RecordList<T>& stored) { Merge(stored, _records, _placing); }))
            return false;
        _records.clear();
        return true;
    }

    std::size_t Count() const override { return _records.size(); }

private:
    const Placing _placing;
    RecordList<T> _records;
};

struct Statics {
    std::string runtimeParentPath;
    /// Serialises the writes of the main thread and of the session's updater, and guards `unwritten`.
    std::mutex writing;
    /// In the order in which their files first failed.
    std::vector<std::unique_ptr<Unwritten>> unwritten;
    std::atomic<std::size_t> unwrittenCount = 0;
};

/// Tries every file that something waits for. The caller holds the lock.
void WriteWaiting(Statics& statics) {
    std::erase_if(statics.unwritten, [](const auto& file) { return file->Write(); });
    std::size_t count = 0;
    for (const auto& file : statics.unwritten) count += std::max<std::size_t>(file->Count(), 1);
    statics.unwrittenCount = count;
}

/// The change waits in memory with any other of its file, and then all that waits is written.
template <class T>
void ChangeFile(std::string_view fileName, const RecordList<T>& records, Placing placing) {
    Statics& statics = App().Shared<Statics>();
    const std::scoped_lock lock(statics.writing);
    auto waiting = std::ranges::find(statics.unwritten, fileName, &Unwritten::fileName);
    if (waiting == statics.unwritten.end()) {
        waiting =
            statics.unwritten.insert(statics.unwritten.end(), std::make_unique<UnwrittenOf<T>>(fileName, placing));
    }
    static_cast<UnwrittenOf<T>&>(**waiting).Add(records);
    WriteWaiting(statics);
}

template <class T>
void UpdateOrInsert(std::string_view fileName, const RecordList<T>& records) {
    if ((records | Present).empty()) return;
    ChangeFile<T>(fileName, records, Placing::InPlace);
}

std::string DownloadsFolder() {
    if (App().GetSettings().platform != Platform::Android) throw Devices::DeviceError("There is no Android runtime.");
    return App().GetDevice().GetStorage().DownloadsFolder();
}

} // namespace

void JsonManager::GetParentPath() {
    std::string& path = App().Shared<Statics>().runtimeParentPath;
    try {
        path = Path::Join(DownloadsFolder(), subfolderName, App().GetSettings().productName);
    } catch (const std::exception& error) {
        DebugManager::LogWarning(fmt::format("[JsonManager] Error while getting parent path: {}", error.what()));
        path = App().PersistentDataPath();
    }
}

std::size_t JsonManager::UnsavedCount() { return App().Shared<Statics>().unwrittenCount; }

bool JsonManager::SaveUnsaved() {
    Statics& statics = App().Shared<Statics>();
    const std::scoped_lock lock(statics.writing);
    WriteWaiting(statics);
    return statics.unwritten.empty();
}

const std::string& JsonManager::RuntimeParentPath() {
    const std::string& path = App().Shared<Statics>().runtimeParentPath;
    if (path.empty()) GetParentPath();
    return path;
}

void JsonManager::UpdateSession(const std::shared_ptr<Session>& session) {
    UpdateOrInsert<Session>(SessionFilePath, {session});
}

void JsonManager::UpdateExercise(const std::shared_ptr<Exercise>& exercise) {
    UpdateOrInsert<Exercise>(ExerciseFilePath, {exercise});
}

void JsonManager::UpdateSessionsInExercise(const std::shared_ptr<SessionsInExercise>& sessionsInExercise) {
    UpdateOrInsert<SessionsInExercise>(SessionsInExerciseFilePath, {sessionsInExercise});
}

void JsonManager::UpdateExerciseVariables(const RecordList<ExerciseVariable>& exerciseVariables) {
    ChangeFile<ExerciseVariable>(ExerciseVariableFilePath, exerciseVariables, Placing::AtEnd);
}

void JsonManager::UpdateAssessment(const std::shared_ptr<Assessment>& assessment) {
    UpdateOrInsert<Assessment>(AssessmentFilePath, {assessment});
}

void JsonManager::UpdateChecklistItemForAssessment(const RecordList<ChecklistItemForAssessment>& items) {
    UpdateOrInsert(ChecklistItemForAssessmentFilePath, items);
}

void JsonManager::UpdateErrorCommitedInAssestement(const RecordList<ErrorCommitedInAssestement>& items) {
    UpdateOrInsert(ErrorCommitedInAssessmentFilePath, items);
}

void JsonManager::UpdateRemarkItemForAssessment(const RecordList<RemarkItemForAssessment>& items) {
    UpdateOrInsert(RemarkItemForAssessmentFilePath, items);
}

} // namespace Zelvo::Analytics
