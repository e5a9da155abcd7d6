/*
 * Shares out the right to show hover feedback, with one turn for each hand that all instances have
 * in common. Starting either claims a free turn or puts the object in the waiting place, and both
 * ways of stopping end in PassOn, which frees the turn and starts the one that waits. Interactors
 * other than the two hands are ignored.
 */
#include "interaction/interactables/SingleFeedbackBehaviour.h"

namespace Zelvo::XRInteractionKit::Interaction::Interactables::Behaviours {

void SingleFeedbackBehaviour::Describe(Type<SingleFeedbackBehaviour>& type) {
    using Self = SingleFeedbackBehaviour;
    type.Field("leftHandInteractor", &Self::leftHandInteractor)
        .Field("rightHandInteractor", &Self::rightHandInteractor)
        .Field("OnStartFeedback", &Self::OnStartFeedback)
        .Field("OnStopFeedback", &Self::OnStopFeedback)
        .Operation("StartFeedback", &Self::StartFeedback)
        .Operation("StopFeedback", Overload<const HoverExitArgs&>(&Self::StopFeedback))
        .Operation("StopFeedback", Overload<const SelectEnterArgs&>(&Self::StopFeedback))
        .Operation("ResetStaticReferences", &Self::ResetStaticReferences);
}

void SingleFeedbackBehaviour::StartFeedback(const HoverEnterArgs& args) {
    Turn* turn = TurnOf(args.interactor);
    if (!turn) return;
    if (turn->handler && turn->handler != this) {
        // There is a single waiting place: if A shows and the hand reaches B and then C, C
        // replaces B.
        turn->candidate = this;
    } else {
        turn->handler = this;
        OnStartFeedback.Invoke();
    }
}

void SingleFeedbackBehaviour::StopFeedback(const HoverExitArgs& args) {
    Turn* turn = TurnOf(args.interactor);
    if (!turn) return;
    // An object that the hand has left must not light up later, when the turn becomes free.
    if (turn->candidate == this) turn->candidate = nullptr;
    if (turn->handler == this) PassOn(*turn, args.interactor);
}

void SingleFeedbackBehaviour::StopFeedback(const SelectEnterArgs& args) {
    Turn* turn = TurnOf(args.interactor);
    // Called on the handler, not on this object, so that the one that shows the feedback raises
    // its own OnStopFeedback.
    if (turn && turn->handler) turn->handler->PassOn(*turn, args.interactor);
}

void SingleFeedbackBehaviour::ResetStaticReferences() const { App().Shared<Turns>() = {}; }

SingleFeedbackBehaviour::Turn* SingleFeedbackBehaviour::TurnOf(Ref<BaseInteractor> interactor) const {
    Turns& turns = App().Shared<Turns>();
    if (!interactor) return nullptr;
    if (interactor == leftHandInteractor->Value()) return &turns.left;
    return interactor == rightHandInteractor->Value() ? &turns.right : nullptr;
}

void SingleFeedbackBehaviour::PassOn(Turn& turn, Ref<BaseInteractor> hand) const {
    OnStopFeedback.Invoke();
    // Must be cleared before the next one starts, or StartFeedback would find the turn taken and
    // make it wait again.
    turn.handler = nullptr;
    if (const auto next = std::exchange(turn.candidate, {})) next->StartFeedback({{.interactor = hand}});
}

} // namespace Zelvo::XRInteractionKit::Interaction::Interactables::Behaviours
