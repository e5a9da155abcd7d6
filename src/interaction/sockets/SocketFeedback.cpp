/*
 * Makes the timers of a filtered socket visible: one class hands the progress of the store wait to
 * ProgressFeedback, the other draws a ring in the colour of the running cooldown. Both read the
 * socket through its public getters and change nothing in it. The ring's line is made in OnStart,
 * so the methods that can run without it test _line before they call ShapeLine or Paint, which do
 * not test it themselves.
 */
#include "interaction/sockets/SocketFeedback.h"

namespace Zelvo::XRInteractionKit::Interaction::Interactors {

void SocketStoreOnContactFeedbackBehaviour::Describe(Type<SocketStoreOnContactFeedbackBehaviour>& type) {
    type.Base<ProgressFeedback>().Field("filteredSocketInteractor",
                                        &SocketStoreOnContactFeedbackBehaviour::filteredSocketInteractor);
}

SocketStoreOnContactFeedbackBehaviour::SocketStoreOnContactFeedbackBehaviour()
    : ProgressFeedback({
          .noReceiver = "El modelo de feedback no tiene un componente que implemente IStoreOnContactProgressReceiver",
          .started = "Iniciando feedback de Store On Contact",
          .finished = "Finalizando feedback de Store On Contact",
      }) {}

void SocketStoreOnContactFeedbackBehaviour::OnEnable() {
    // Resolved before the base is enabled, so that a Progress call from there already finds the
    // socket.
    if (!filteredSocketInteractor) filteredSocketInteractor = GetComponent<FilteredSocketInteractor>();
    ProgressFeedback::OnEnable();
}

std::optional<StoreOnContactProgressInfo> SocketStoreOnContactFeedbackBehaviour::Progress() {
    if (!filteredSocketInteractor) return std::nullopt;
    return filteredSocketInteractor->GetStoreOnContactProgress();
}

void SocketCooldownVisualizer::Describe(Type<SocketCooldownVisualizer>& type) {
    using Self = SocketCooldownVisualizer;
    type.Field("socket", &Self::socket)
        .Field("lineRadius", &Self::lineRadius)
        .Field("circleSegments", &Self::circleSegments)
        .Field("lineWidth", &Self::lineWidth)
        .Field("afterStoreCooldownColor", &Self::afterStoreCooldownColor)
        .Field("afterGrabCooldownColor", &Self::afterGrabCooldownColor)
        .Field("normalColor", &Self::normalColor)
        .Field("showWhenNormal", &Self::showWhenNormal)
        .Field("useLocalSpace", &Self::useLocalSpace);
}

// If there is no socket, it switches itself off and makes no line. _line then stays none, which
// OnValuesEdited and OnDestroy allow for.
void SocketCooldownVisualizer::OnStart() {
    if (!socket) socket = GetComponentInParents<FilteredSocketInteractor>();
    if (!socket) {
        Log::Error("[SocketCooldownVisualizer] No se encontró FilteredSocketInteractor en " + Name(), this);
        return SetEnabled(false);
    }
    _line = SceneObject::Create("CooldownLine", GetTransform())->AddComponent<LineRenderer>();
    _line->loop = true;
    _line->GetMaterial()->shader = "UnlitSprite";
    _line->SetEnabled(showWhenNormal);
    ShapeLine();
}

void SocketCooldownVisualizer::OnFrame() {
    if (!socket || !_line) return;
    // World points do not move with the transform, so the ring is laid out anew at every frame.
    // Local points hang on the child object and need it just at the start and after an edit.
    if (!useLocalSpace) ShapeLine();
    // Store protection is asked first, so its colour wins while both cooldowns run.
    if (socket->IsProtectedFromAutoPickUp()) return Paint(afterStoreCooldownColor, true);
    if (socket->IsInAfterGrabCooldown()) return Paint(afterGrabCooldownColor, true);
    Paint(normalColor, showWhenNormal);
}

void SocketCooldownVisualizer::OnValuesEdited() {
    if (_line) ShapeLine();
}

void SocketCooldownVisualizer::OnDestroy() {
    if (_line) Destroy(_line->Owner());
}

// Lays points at even angles, one more than there are segments, so that the last falls on the
// first. With 4 segments there are 5 points, at 0, 90, 180, 270 and 360 degrees.
void SocketCooldownVisualizer::ShapeLine() {
    LineRenderer& line = *_line;
    // At least 1, because the angle is divided by it. A value of 0 gives 1 segment, whose two
    // points coincide.
    const int segments = std::max(1, circleSegments);
    const Vector3 centre = GetTransform().Position();
    line.useWorldSpace = !useLocalSpace;
    line.startWidth = line.endWidth = lineWidth;
    line.SetPositionCount(WrappingAdd(segments, 1));
    for (int i = 0; i < line.PositionCount(); ++i) {
        const float angle = 2 * Pi * static_cast<float>(i) / static_cast<float>(segments);
        const float across = lineRadius * std::cos(angle), along = lineRadius * std::sin(angle);
        line.SetPosition(i, useLocalSpace ? Vector3(across, along, 0) : centre + Vector3(across, 0, along));
    }
}

void SocketCooldownVisualizer::Paint(Color color, bool isShown) {
    _line->SetColors(color, color);
    _line->SetEnabled(isShown);
}

} // namespace Zelvo::XRInteractionKit::Interaction::Interactors
