#pragma once

#include "engine/xr/interaction/InteractionManager.h"
#include "engine/xr/interactors/InputInteractor.h"
#include "interaction/variables/InteractionVariables.h"

namespace Zelvo::XRInteractionKit::Interaction::Managers {

/// Keeps tools from being dropped: a hand may let go of a grabbable object only where an empty socket or the other hand
/// can take it. A refusal is silent. See DropBehaviours.h for the exceptions.
class RestrictedDropInteractionManager : public InteractionManager {
public:
    static void Describe(Type<RestrictedDropInteractionManager>& type);

    void SelectEnter(Ref<BaseInteractor> interactor, Ref<BaseInteractable> interactable) override;
    void SelectExit(Ref<BaseInteractor> interactor, Ref<BaseInteractable> interactable) override;

    /// Past the drop rule and any cooldown.
    void ForceExit(Ref<BaseInteractor> interactor, Ref<BaseInteractable> interactable);
    /// Past any cooldown, but not for an object with DropOnButtonReleaseBehaviour.
    void ForceEnter(Ref<BaseInteractor> interactor, Ref<BaseInteractable> interactable);

    /// The right hand's for the left hand's, and the left hand's for any other.
    Ref<InputInteractor> GetOffInteractor(Ref<InputInteractor> handInteractor) const;

private:
    bool MayRelease(Ref<InputInteractor> hand, Ref<BaseInteractable> interactable) const;
    bool CanAnotherTake(Ref<InputInteractor> hand, Ref<BaseInteractable> interactable) const;

    Ref<BaseInteractorVariable> _leftHandInteractor, _rightHandInteractor;
    /// A tracked hand can take an object by touching it; a controller must also be pressing select.
    Ref<BoolVariable> isHandtrackingBeingTracked;
    bool _forceExit = false;
};

} // namespace Zelvo::XRInteractionKit::Interaction::Managers

namespace Zelvo {
using XRInteractionKit::Interaction::Managers::RestrictedDropInteractionManager;
}
