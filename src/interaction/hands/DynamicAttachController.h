#pragma once

#include "engine/xr/interactables/GrabInteractable.h"
#include "state/listeners/VariableWatch.h"
#include "state/variables/BoolVariable.h"

namespace Zelvo::XRInteractionKit::Interaction {

/// Has an object held where it was touched while the player uses tracked hands, and at its attach point with
/// controllers. With neither enabled it changes nothing.
class DynamicAttachController : public Component {
public:
    static void Describe(Type<DynamicAttachController>& type);

    void SetDynamicAttach(bool value) const { grabInteractable->SetDynamicAttach(value); }

private:
    void OnEnable() override;
    void OnDisable() override { _watch.Stop(); }
    void CheckState() const;

    Ref<BoolVariable> handsEnabledCommand, controllersEnabledCommand, areHandsBeingTracked;
    Ref<GrabInteractable> grabInteractable; ///< None for the first on or below its object.
    VariableWatch _watch;
};

} // namespace Zelvo::XRInteractionKit::Interaction
