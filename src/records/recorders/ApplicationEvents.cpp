#include "records/recorders/ApplicationEvents.h"

#include "records/model/JsonManager.h"
#include "records/recorders/AssessmentManager.h"
#include "records/recorders/ExerciseManager.h"
#include "records/recorders/SessionManager.h"

namespace Zelvo::Analytics {

void AnalyticsApplicationEvents::OnApplicationFocus(bool hasFocus) {
    Log::Info("[AnalyticsApplicationEvents] Focus: " + ToText(hasFocus));
}

void AnalyticsApplicationEvents::OnApplicationPause(bool isPaused) {
    Log::Info("[AnalyticsApplicationEvents] Pause: " + ToText(isPaused));
    if (!isPaused) return;
    try {
        AssessmentManager::UpdateAssessment();
        ExerciseManager::UpdateExercise();
        SessionManager::UpdateSession();
    } catch (const std::exception& error) {
        Log::Error(fmt::format("Error while pausing session or updating assessment/exercise: {}", error.what()));
    }
}

void QuitEvents::RunOnStart() {
    App().OnQuitRequested.Add(+[](QuitRequest& request) {
        request.isRefused |= !WantsToQuit();
        if (request.isRefused || JsonManager::SaveUnsaved()) return;
        // The last chance has gone, and the run must not pass for one that was recorded.
        Log::Error(fmt::format("{} records could not be written to their files, and are lost with this run",
                               JsonManager::UnsavedCount()));
        if (request.exitCode == 0) request.exitCode = 1;
    });
}

bool QuitEvents::WantsToQuit() {
    // There will be no second chance, so a handler that fails for one record must not cost the others their end.
    Contained(nullptr, [] { AssessmentManager::EndAssessment(); });
    Contained(nullptr, ExerciseManager::EndExerciseByAppExitAction);
    Contained(nullptr, SessionManager::EndSession);
    return true;
}

} // namespace Zelvo::Analytics
