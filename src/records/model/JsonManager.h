#pragma once

#include "records/model/Assessment.h"
#include "records/model/Exercise.h"
#include "records/model/Session.h"

namespace Zelvo::Analytics {

/// Keeps a simulation's records where the hub collects them: one JSON array for each kind, in
/// `<Downloads>/ZelvoAnalytics/<product name>`. A record replaces the one with its key, or is appended; none is
/// ignored. Each call replaces its file once and all at once. A failure of the disk is logged and leaves the file as it
/// was; the change then waits in memory, and is written with the next change of any record file, or by SaveUnsaved.
/// Thread-safe.
class JsonManager {
public:
    static constexpr std::string_view subfolderName = "ZelvoAnalytics";

    static constexpr std::string_view SessionFilePath = "OfflineSession.json";
    static constexpr std::string_view ExerciseFilePath = "OfflineExercise.json";
    static constexpr std::string_view SessionsInExerciseFilePath = "OfflineSessionsInExercise.json";
    static constexpr std::string_view ExerciseVariableFilePath = "OfflineExerciseVariable.json";
    static constexpr std::string_view AssessmentFilePath = "OfflineAssessment.json";
    static constexpr std::string_view ChecklistItemForAssessmentFilePath = "OfflineChecklistItemForAssessment.json";
    static constexpr std::string_view ErrorCommitedInAssessmentFilePath = "OfflineErrorCommitedInAssessment.json";
    static constexpr std::string_view RemarkItemForAssessmentFilePath = "OfflineRemarkItemForAssessment.json";

    /// Settles the folder, before the first scene. Without a Downloads folder it is the persistent data folder, where
    /// the hub does not look.
    static void GetParentPath();
    static const std::string& RuntimeParentPath();

    /// How many records wait for the disk (a file that waits for a change without records counts as one). From any
    /// thread; 0 once all have been written.
    static std::size_t UnsavedCount();
    /// Tries again to write those; gives whether none waits now.
    static bool SaveUnsaved();

    /// The only one that is also called off the main thread.
    static void UpdateSession(const std::shared_ptr<Session>& session);
    static void UpdateExercise(const std::shared_ptr<Exercise>& exercise);
    static void UpdateSessionsInExercise(const std::shared_ptr<SessionsInExercise>& sessionsInExercise);
    /// These move to the end of the file, which is written even for an empty list.
    static void UpdateExerciseVariables(const RecordList<ExerciseVariable>& exerciseVariables);
    static void UpdateAssessment(const std::shared_ptr<Assessment>& assessment);

    // An empty list touches no file.
    static void UpdateChecklistItemForAssessment(const RecordList<ChecklistItemForAssessment>& items);
    static void UpdateErrorCommitedInAssestement(const RecordList<ErrorCommitedInAssestement>& items);
    static void UpdateRemarkItemForAssessment(const RecordList<RemarkItemForAssessment>& items);
};

} // namespace Zelvo::Analytics
