#include "interaction/handlers/InteractionStateBehaviour.h"

namespace Zelvo::XRInteractionKit::Interaction::Interactors {

void InteractionStateBehaviour::Describe(Type<InteractionStateBehaviour>& type) {
    using Self = InteractionStateBehaviour;
    type.Base<XRInteractionEventHandlerBase>()
        .Field("acceptedInteractorTypes", &Self::acceptedInteractorTypes)
        .Field("acceptedGadgetTags", &Self::acceptedGadgetTags)
        .Field("onIdle", &Self::onIdle)
        .Field("onHovered", &Self::onHovered)
        .Field("onSelected", &Self::onSelected)
        .Operation("EvaluateState", &Self::EvaluateState);
}

bool InteractionStateBehaviour::IsAcceptedInteractor(Ref<BaseInteractor> interactor) const {
    if (acceptedInteractorTypes.empty()) return IsTargetInteractorValid(interactor);
    return std::ranges::any_of(acceptedInteractorTypes,
                               [&](InteractorType type) { return IsOfType(interactor, type, acceptedGadgetTags); });
}

void InteractionStateBehaviour::EvaluateState() {
    if (validSelectCount > 0) return Enter(InteractionState::Selected, onSelected);
    if (validHoverCount > 0) return Enter(InteractionState::Hovered, onHovered);
    Enter(InteractionState::Idle, onIdle);
}

void InteractionStateBehaviour::OnEnable() {
    XRInteractionEventHandlerBase::OnEnable();
    validSelectCount = validHoverCount = 0;
    currentState = InteractionState::Idle;
}

void InteractionStateBehaviour::Count(const InteractionArgs& args, int& count, int change) {
    if (!IsAcceptedInteractor(args.interactor)) return;
    count = std::max(0, count + change);
    EvaluateState();
}

void InteractionStateBehaviour::Enter(InteractionState state, const SceneEvent<>& event) {
    if (std::exchange(currentState, state) != state) event.Invoke();
}

} // namespace Zelvo::XRInteractionKit::Interaction::Interactors
