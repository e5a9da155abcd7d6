/*
 * Handles the instructor's choice to finish, restart or leave an exercise by hiding the used
 * button, closing the running records and loading the next scene. Finishing and leaving are two
 * steps: finishing stays in the scene and reveals the lobby button, which then loads the lobby.
 * Restarting does both at once.
 */
#include "records/handoff/FlowController.h"

#include "engine/ui/controls/Selectable.h"
#include "records/recorders/AssessmentManager.h"
#include "records/recorders/ExerciseManager.h"
#include "services/scenes/SceneControl.h"

namespace ZelvoXRTemplate::UI {
namespace {

// An unassigned button is skipped, so a scene may leave out some of the three.
void Show(Ref<Button> button, bool isShown) {
    if (button) button->Owner().SetActive(isShown);
}

void GoTo(const StringVariable& sceneName) {
    Utils::Scenes::SceneControl::Instance()->LoadAsyncScene(sceneName.Text());
}

} // namespace

void FlowController::Describe(Type<FlowController>& type) {
    type.Field("restartExerciseButton", &FlowController::restartExerciseButton)
        .Field("finishExerciseButton", &FlowController::finishExerciseButton)
        .Field("backToLobbyButton", &FlowController::backToLobbyButton)
        .Field("exerciseEndEvent", &FlowController::exerciseEndEvent)
        .Field("lobbySceneName", &FlowController::lobbySceneName)
        .Field("restartSceneName", &FlowController::restartSceneName)
        .Operation("OnFinishExerciseButtonClicked", &FlowController::OnFinishExerciseButtonClicked)
        .Operation("OnRestartExerciseButtonClicked", &FlowController::OnRestartExerciseButtonClicked)
        .Operation("OnBackToLobbyButtonClicked", &FlowController::OnBackToLobbyButtonClicked);
}

void FlowController::OnFinishExerciseButtonClicked() {
    Show(finishExerciseButton, false);
    Show(backToLobbyButton, true);
    // The assessment belongs to the exercise, so it is ended first, while the exercise is still
    // open.
    Analytics::AssessmentManager::EndAssessment();
    Analytics::ExerciseManager::EndExerciseByInstructorFinishAction();
    // Raised last, so listeners find both records ended. Unlike the buttons, the event is not
    // checked and must be assigned.
    exerciseEndEvent->Raise(this);
}

void FlowController::OnRestartExerciseButtonClicked() {
    Show(restartExerciseButton, false);
    Analytics::AssessmentManager::EndAssessment();
    Analytics::ExerciseManager::EndExerciseByInstructorRestartAction();
    // The scene is left only after both records have been ended.
    GoTo(*restartSceneName);
}

void FlowController::OnBackToLobbyButtonClicked() {
    Show(backToLobbyButton, false);
    GoTo(*lobbySceneName);
}

} // namespace ZelvoXRTemplate::UI
