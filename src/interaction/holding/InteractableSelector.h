#pragma once

#include "engine/xr/interaction/InteractionManager.h"
#include "interaction/variables/InteractionVariables.h"

namespace Zelvo::XRInteractionKit::Interaction::Managers {

/// Puts objects into one interactor, and takes them out, for scene events. It remembers the last object, which stands
/// in where it is handed none. Whatever is forced needs a RestrictedDropInteractionManager, and is skipped without one.
class InteractableSelector : public Component {
public:
    static void Describe(Type<InteractableSelector>& type);

    Ref<BaseInteractor> Interactor() const { return _interactor; }
    void SetInteractor(Ref<BaseInteractor> interactor) { _interactor = interactor; }

    /// Hides any other object that the interactor is actively holding.
    void SelectEnter(Ref<BaseInteractable> interactable);
    void ForceSelectEnter(Ref<BaseInteractable> interactable);

    // These two do nothing unless the interactor holds something and its select is active.
    /// Either hides what it holds, or forces the remembered object out.
    void SelectExit(bool hideInteractable);
    /// Forces out whatever it holds.
    void SelectExitAny(bool hideInteractableAfterExit);

    void InteractorSelectAndHoverStateTo(bool state);

private:
    void OnCreate() override;
    Ref<BaseInteractable> ActivelyHeld() const;
    void ForceExit();

    Ref<BaseInteractor> _interactor;
    Ref<BaseInteractable> _interactable;
    Ref<InteractionManager> _interactionManager; ///< None for the first in the scenes.
    bool forceInteractableExit = true;
};

/// Points the selector on its object at the interactor in a variable.
class InteractableSelectorDependencyResolver : public Component {
public:
    static void Describe(Type<InteractableSelectorDependencyResolver>& type);

    void Resolve();
    /// Resolves at once. If it was following the old variable, it now follows the new.
    void SetInteractorVariable(Ref<BaseInteractorVariable> newVariable);

private:
    void OnEnable() override;
    void OnDisable() override { _subscriptions.Clear(); }
    void Follow();

    Ref<BaseInteractorVariable> baseInteractorVariable;
    bool autoResolve = false; ///< At each enabling, and at each change while it is enabled.
    Subscriptions _subscriptions;
};

namespace Utils {

/// Asks for a hand to be emptied, which the drop rule may refuse.
class HandRelease : public Component {
public:
    static void Describe(Type<HandRelease>& type);

    void ReleaseHand() const;

    BaseInteractorReference Hand;
};

} // namespace Utils
} // namespace Zelvo::XRInteractionKit::Interaction::Managers
