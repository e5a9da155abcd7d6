/*
 * Shows an indicator in the scene while a wait runs. ProgressFeedback asks its derived class for
 * the progress each frame, turns changes of IsInProgress into Show calls, and passes the numbers
 * to a receiver on its copy of the template. StoreOnContactProgressDisplay is such a receiver, and
 * turns the ratio into the fill of an image.
 */
#include "interaction/progress/ProgressFeedback.h"

namespace Zelvo::XRInteractionKit::Interaction::Interactors {

void ProgressFeedback::Describe(Type<ProgressFeedback>& type) {
    type.Field("feedbackTemplate", &ProgressFeedback::feedbackTemplate)
        .Field("targetPositionTransform", &ProgressFeedback::targetPositionTransform)
        .Field("heightOffset", &ProgressFeedback::heightOffset);
}

void ProgressFeedback::OnEnable() {
    if (!feedbackTemplate || feedbackObject) return;
    feedbackObject = Instantiate(feedbackTemplate, GetTransform());
    progressReceiver = feedbackObject->GetComponent<IStoreOnContactProgressReceiver>();
    // Without a receiver the copy is still shown and hidden; it just gets no numbers.
    if (!progressReceiver) Log::Warning(Line(_messages.noReceiver), this);
    feedbackObject->SetActive(false);
}

void ProgressFeedback::OnFrame() {
    const std::optional<StoreOnContactProgressInfo> info = feedbackObject ? Progress() : std::nullopt;
    if (!info) return;
    // The exchange stores the new state while comparing it with the old, so Show runs once per
    // change and not each frame.
    if (std::exchange(wasInProgress, info->IsInProgress) != info->IsInProgress) Show(info->IsInProgress);
    if (info->IsInProgress && progressReceiver) {
        progressReceiver->UpdateProgress(info->ElapsedTime, info->TotalTime, info->NormalizedProgress());
    }
}

void ProgressFeedback::OnDisable() {
    Destroy(std::exchange(feedbackObject, {}));
    progressReceiver = nullptr;
    // A wait that is still running after re-enabling then counts as a fresh start, so the new copy
    // gets shown.
    wasInProgress = false;
}

void ProgressFeedback::Show(bool isShown) {
    feedbackObject->SetActive(isShown);
    if (isShown) {
        // The place is worked out as the wait starts, not on each frame.
        const Vector3 above = GetTransform().Position() + WorldUp * heightOffset;
        feedbackObject->GetTransform().SetPosition(targetPositionTransform ? targetPositionTransform->Position()
                                                                           : above);
    }
    Log::Info(Line(isShown ? _messages.started : _messages.finished), this);
}

void StoreOnContactProgressDisplay::Describe(Type<StoreOnContactProgressDisplay>& type) {
    type.Field("progressImage", &StoreOnContactProgressDisplay::progressImage)
        .Operation("UpdateProgress", &StoreOnContactProgressDisplay::UpdateProgress);
}

void StoreOnContactProgressDisplay::UpdateProgress(float, float, float normalizedProgress) {
    if (progressImage) progressImage->SetFillAmount(normalizedProgress);
}

void StoreOnContactProgressDisplay::OnCreate() {
    if (!progressImage) progressImage = GetComponent<Image>();
    if (progressImage) return;
    Log::Error("[StoreOnContactProgressDisplay] No se encontró Image en " + Name(), this);
    SetEnabled(false);
}

} // namespace Zelvo::XRInteractionKit::Interaction::Interactors
