#pragma once

#include "interaction/handlers/XRInteractionEventHandlerBase.h"

namespace Zelvo::XRInteractionKit::Interaction::Interactors {

/// Raises an event each time its interactable becomes idle, hovered or selected, counting only the interactors that it
/// accepts. Selection wins over hover, and each enabling begins from idle.
class InteractionStateBehaviour : public XRInteractionEventHandlerBase {
public:
    static void Describe(Type<InteractionStateBehaviour>& type);

    /// Any of the listed types; with none listed, the base's filter decides.
    bool IsAcceptedInteractor(Ref<BaseInteractor> interactor) const;
    void EvaluateState();

    SceneEvent<> onIdle, onHovered, onSelected;

private:
    enum class InteractionState { Idle, Hovered, Selected };

    void OnEnable() override;
    void OnHoverEntered(const HoverEnterArgs& args) override { Count(args, validHoverCount, +1); }
    void OnHoverExited(const HoverExitArgs& args) override { Count(args, validHoverCount, -1); }
    void OnSelectEntered(const SelectEnterArgs& args) override { Count(args, validSelectCount, +1); }
    void OnSelectExited(const SelectExitArgs& args) override { Count(args, validSelectCount, -1); }
    void Count(const InteractionArgs& args, int& count, int change);
    void Enter(InteractionState state, const SceneEvent<>& event);

    std::vector<InteractorType> acceptedInteractorTypes;
    GadgetTags acceptedGadgetTags;
    InteractionState currentState = InteractionState::Idle;
    int validHoverCount = 0, validSelectCount = 0;
};

} // namespace Zelvo::XRInteractionKit::Interaction::Interactors
