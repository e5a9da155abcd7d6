#pragma once

#include "engine/xr/interactables/GrabInteractable.h"

namespace Zelvo::XRInteractionKit {

/// Reports how many interactors hold the grab interactable on its object, enabled or not.
class MultiGrabSelectionChecker : public Component {
public:
    static void Describe(Type<MultiGrabSelectionChecker>& type);

    /// The last holder has let go.
    SceneEvent<> onMultipleSelectExited;
    SceneEvent<int> onSelectionCountChanged;

private:
    void OnCreate() override;
    void HandleSelectEntered() { onSelectionCountChanged.Invoke(HolderCount()); }
    void HandleSelectExited();
    int HolderCount() const { return static_cast<int>(grabInteractable->Selecting().size()); }

    Ref<GrabInteractable> grabInteractable;
};

} // namespace Zelvo::XRInteractionKit
