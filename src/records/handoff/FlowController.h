#pragma once

#include "state/events/ScriptableEvent.h"
#include "state/variables/StringVariable.h"

namespace Zelvo::Engine {
class Button;
}

namespace ZelvoXRTemplate::UI {

using namespace Zelvo;

/// What the instructor's three buttons do. Each button is optional, and is hidden once it has been used.
class FlowController : public Component {
public:
    static void Describe(Type<FlowController>& type);

    /// Ends the assessment and the exercise, and offers the way back to the lobby.
    void OnFinishExerciseButtonClicked();
    void OnRestartExerciseButtonClicked();
    void OnBackToLobbyButtonClicked();

private:
    Ref<Button> restartExerciseButton, finishExerciseButton, backToLobbyButton;
    Ref<Utils::ScriptableEvents::ScriptableEvent> exerciseEndEvent;
    Ref<StringVariable> lobbySceneName, restartSceneName;
};

} // namespace ZelvoXRTemplate::UI
