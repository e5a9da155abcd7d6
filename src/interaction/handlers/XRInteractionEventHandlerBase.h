#pragma once

#include "engine/scene/events/Subscriptions.h"
#include "engine/xr/interactables/BaseInteractable.h"
#include "engine/xr/interactors/BaseInteractor.h"
#include "interaction/gadgets/Gadget.h"

namespace Zelvo::XRInteractionKit::Interaction::Interactors {

/// The numbers are stored in scenes.
enum class InteractorType {
    Controllers = 0, ///< Any input interactor, so a ray too.
    Socket = 1,
    Pointer = 2, ///< A ray.
    Gadget = 3,  ///< One whose object carries a gadget with an accepted tag.
};

/// False for none, and for a type that does not exist.
bool IsOfType(Ref<BaseInteractor> interactor, InteractorType type, const GadgetTags& acceptedTags);

/// Routes the events of one interactable to virtual handlers while it is enabled. Every event reaches its handler: it
/// is for that to ask the filter.
class InteractableListener : public Component {
public:
    static void Describe(Type<InteractableListener>& type);

    bool IsTargetInteractorValid(Ref<BaseInteractor> interactor) const {
        return IsOfType(interactor, _targetInteractor, _targetGadgets);
    }

protected:
    void OnEnable() override;
    void OnDisable() override { _subscriptions.Clear(); }

    virtual void OnHoverEntered(const HoverEnterArgs&) {}
    virtual void OnHoverExited(const HoverExitArgs&) {}
    virtual void OnSelectEntered(const SelectEnterArgs&) {}
    virtual void OnSelectExited(const SelectExitArgs&) {}
    virtual void OnDeactivated(const DeactivateArgs&) {}
    virtual void OnActivated(const ActivateArgs&) {}

    InteractorType _targetInteractor = InteractorType::Controllers;
    GadgetTags _targetGadgets;
    Ref<BaseInteractable> interactable; ///< None for the one on its own object.

private:
    Subscriptions _subscriptions;
};

/// The base of components that react to an interactable. Without one it logs an error and disables itself.
class XRInteractionEventHandlerBase : public InteractableListener {
protected:
    void OnEnable() override;
};

} // namespace Zelvo::XRInteractionKit::Interaction::Interactors

namespace Zelvo {
using XRInteractionKit::Interaction::Interactors::InteractorType;
using XRInteractionKit::Interaction::Interactors::XRInteractionEventHandlerBase;
} // namespace Zelvo
