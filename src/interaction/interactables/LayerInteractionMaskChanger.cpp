/*
 * Swaps the interaction layers of one interactable and puts the former ones back. A flag tells
 * which of the two is in force, and is set before the event is raised, so a listener may call the
 * opposite operation at once.
 */
#include "interaction/interactables/LayerInteractionMaskChanger.h"

namespace Zelvo::XRInteractionKit {

void LayerInteractionMaskChanger::Describe(Type<LayerInteractionMaskChanger>& type) {
    using Self = LayerInteractionMaskChanger;
    type.Field("newLayer", &Self::newLayer)
        .Field("interactable", &Self::interactable)
        .Field("OnLayerChanged", &Self::OnLayerChanged)
        .Field("OnLayerRestored", &Self::OnLayerRestored)
        .Operation("ChangeToNewLayer", &Self::ChangeToNewLayer)
        .Operation("ChangeToPreviousLayer", &Self::ChangeToPreviousLayer);
}

void LayerInteractionMaskChanger::ChangeToNewLayer() {
    if (isLayerChanged) return;
    // Saves the layers at the moment of the change, so what comes back includes anything set since
    // creation.
    previousLayerMask = std::exchange(interactable->interactionLayers, newLayer);
    isLayerChanged = true;
    OnLayerChanged.Invoke();
}

void LayerInteractionMaskChanger::ChangeToPreviousLayer() {
    if (!isLayerChanged) return;
    // Overwrites whatever else was given to the interactable in the meantime.
    interactable->interactionLayers = previousLayerMask;
    isLayerChanged = false;
    OnLayerRestored.Invoke();
}

void LayerInteractionMaskChanger::OnCreate() {
    if (!interactable) interactable = GetComponent<BaseInteractable>();
    if (interactable) previousLayerMask = interactable->interactionLayers;
}

} // namespace Zelvo::XRInteractionKit
