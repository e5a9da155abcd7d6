/*
 * Listens to the select events of the grab interactable beside it and passes on the number of
 * holders. Both handlers read the count afresh from the interactable, so there is no tally here to
 * keep in step.
 */
#include "interaction/interactables/MultiGrabSelectionChecker.h"

namespace Zelvo::XRInteractionKit {

void MultiGrabSelectionChecker::Describe(Type<MultiGrabSelectionChecker>& type) {
    type.Field("onMultipleSelectExited", &MultiGrabSelectionChecker::onMultipleSelectExited)
        .Field("onSelectionCountChanged", &MultiGrabSelectionChecker::onSelectionCountChanged);
}

void MultiGrabSelectionChecker::OnCreate() {
    grabInteractable = GetComponent<GrabInteractable>();
    if (!grabInteractable) {
        Log::Error("[MultiGrabSelectionChecker] GrabInteractable not found on " + Name() + ".", this);
        // Leaves before subscribing, so neither handler can run and reach the missing
        // interactable.
        return SetEnabled(false);
    }
    grabInteractable->SelectExited.Add(this, &MultiGrabSelectionChecker::HandleSelectExited);
    grabInteractable->SelectEntered.Add(this, &MultiGrabSelectionChecker::HandleSelectEntered);
}

void MultiGrabSelectionChecker::HandleSelectExited() {
    const int count = HolderCount();
    // Comes first, so a listener to both events hears the count of 0 before
    // onMultipleSelectExited.
    onSelectionCountChanged.Invoke(count);
    if (count == 0) onMultipleSelectExited.Invoke();
}

} // namespace Zelvo::XRInteractionKit
