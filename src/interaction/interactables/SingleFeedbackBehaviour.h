#pragma once

#include "interaction/variables/InteractionVariables.h"

namespace Zelvo::XRInteractionKit::Interaction::Interactables::Behaviours {

/// Lets one object at a time show its hover feedback for each hand. The last one that the hand reached meanwhile waits
/// for its turn. The scene wires the three operations to the interactable's events.
class SingleFeedbackBehaviour : public Component {
public:
    static void Describe(Type<SingleFeedbackBehaviour>& type);

    void StartFeedback(const HoverEnterArgs& args);
    void StopFeedback(const HoverExitArgs& args);
    /// Ends that hand's feedback, whichever object shows it.
    void StopFeedback(const SelectEnterArgs& args);
    /// Forgets who shows and who waits, and tells nobody. Creating or destroying any instance does this too.
    void ResetStaticReferences() const;

    SceneEvent<> OnStartFeedback, OnStopFeedback;

private:
    /// Of one hand.
    struct Turn {
        Ref<SingleFeedbackBehaviour> handler, candidate;
    };
    struct Turns {
        Turn left, right;
    };

    void OnCreate() override { ResetStaticReferences(); }
    void OnDestroy() override { ResetStaticReferences(); }
    /// Null unless it is one of the two hands.
    Turn* TurnOf(Ref<BaseInteractor> interactor) const;
    void PassOn(Turn& turn, Ref<BaseInteractor> hand) const;

    Ref<BaseInteractorVariable> leftHandInteractor, rightHandInteractor;
};

} // namespace Zelvo::XRInteractionKit::Interaction::Interactables::Behaviours
