#pragma once

#include "engine/graphics/LineRenderer.h"
#include "interaction/progress/ProgressFeedback.h"
#include "interaction/sockets/FilteredSocketInteractor.h"

namespace Zelvo::XRInteractionKit::Interaction::Interactors {

/// Shows the progress of a filtered socket's store wait.
class SocketStoreOnContactFeedbackBehaviour : public ProgressFeedback {
public:
    static void Describe(Type<SocketStoreOnContactFeedbackBehaviour>& type);

    SocketStoreOnContactFeedbackBehaviour();

private:
    void OnEnable() override;
    std::optional<StoreOnContactProgressInfo> Progress() override;

    Ref<FilteredSocketInteractor> filteredSocketInteractor; ///< None for the one on its own object.
};

/// Draws a circle around a filtered socket, in the colour of the cooldown that is running.
class SocketCooldownVisualizer : public Component {
public:
    static void Describe(Type<SocketCooldownVisualizer>& type);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnValuesEdited() override;
    void OnDestroy() override;
    void ShapeLine();
    void Paint(Color color, bool isShown);

    Ref<FilteredSocketInteractor> socket; ///< None for the nearest on or above its object.
    float lineRadius = 0.15f;
    int circleSegments = 32;
    float lineWidth = 0.01f;
    Color afterStoreCooldownColor{1, 0.5f, 0, 0.8f};
    Color afterGrabCooldownColor{1, 0, 0, 0.8f};
    Color normalColor{0, 1, 0, 0.3f};
    bool showWhenNormal = false;
    bool useLocalSpace = false; ///< In its own xy plane; otherwise level.

    Ref<LineRenderer> _line;
};

} // namespace Zelvo::XRInteractionKit::Interaction::Interactors
