#include "records/model/JsonManager.h"

#include "base/files/Path.h"
#include "device/Device.h"
#include "records/SharedFiles.h"
#include "services/files/FileUtility.h"
#include "state/logging/DebugManager.h"

#include <ranges>

namespace Zelvo::Analytics {
namespace {

struct Statics {
    std::string runtimeParentPath;
};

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

template <class T, class Edit>
void ChangeFile(std::string_view fileName, Edit edit) {
    const std::string path = Path::Join(JsonManager::RuntimeParentPath(), fileName);
    const FolderLock lock = Records::LockToWrite(path);
    Utils::FileUtility<T>::Change(path, edit);
}

template <class T>
void UpdateOrInsert(std::string_view fileName, const RecordList<T>& records) {
    if ((records | Present).empty()) return;
    ChangeFile<T>(fileName, [&](RecordList<T>& stored) {
        for (const auto& record : records | Present) {
            const auto found = FindStored(stored, *record);
            (found == stored.end() ? stored.emplace_back() : *found) = record;
        }
    });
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
    // Removed and appended in one write, so that the file is never without them.
    ChangeFile<ExerciseVariable>(ExerciseVariableFilePath, [&](RecordList<ExerciseVariable>& stored) {
        for (const auto& variable : exerciseVariables | Present) {
            if (const auto found = FindStored(stored, *variable); found != stored.end()) stored.erase(found);
        }
        std::ranges::copy(exerciseVariables | Present, std::back_inserter(stored));
    });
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
