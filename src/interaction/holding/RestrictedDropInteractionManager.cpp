/*
 * Lets the base interaction manager start or end a selection only when this game's holding rules
 * agree. An ordinary enter or exit is ignored while the object's cooldown blocks it, and an exit
 * asked for by a hand must also pass MayRelease, which turns to CanAnotherTake to see who could
 * receive the object. A request that fails is not passed on to the base class. ForceExit takes the
 * same road as an ordinary exit with a flag raised for that one call, while ForceEnter goes
 * straight to the base class.
 */
#include "interaction/holding/RestrictedDropInteractionManager.h"

#include "base/ScopeExit.h"
#include "engine/xr/interactors/SocketInteractor.h"
#include "interaction/ComponentBeside.h"
#include "interaction/holding/DropBehaviours.h"

namespace Zelvo::XRInteractionKit::Interaction::Managers {
namespace {

bool IsCoolingDown(Ref<BaseInteractable> interactable) {
    const auto cooldown = ComponentBeside<DropCooldownBehaviour>(interactable.As<GrabInteractable>());
    return cooldown && cooldown->IsBlocked();
}

bool IsEmptySocket(Ref<BaseInteractor> interactor) {
    return interactor.As<SocketInteractor>() && !interactor->HasSelection();
}

} // namespace

void RestrictedDropInteractionManager::Describe(Type<RestrictedDropInteractionManager>& type) {
    using Self = RestrictedDropInteractionManager;
    type.Base<InteractionManager>()
        .Field("_leftHandInteractor", &Self::_leftHandInteractor)
        .Field("_rightHandInteractor", &Self::_rightHandInteractor)
        .Field("isHandtrackingBeingTracked", &Self::isHandtrackingBeingTracked)
        .Operation("ForceExit", &Self::ForceExit)
        .Operation("ForceEnter", &Self::ForceEnter);
}

void RestrictedDropInteractionManager::SelectEnter(Ref<BaseInteractor> interactor, Ref<BaseInteractable> interactable) {
    if (!IsCoolingDown(interactable)) InteractionManager::SelectEnter(interactor, interactable);
}

void RestrictedDropInteractionManager::SelectExit(Ref<BaseInteractor> interactor, Ref<BaseInteractable> interactable) {
    // Runs on every way out, after the base call and also when the exit is refused, so that one
    // ForceExit cannot open the way for a later ordinary exit.
    const ScopeExit spend([this] { _forceExit = false; });
    const Ref<InputInteractor> hand = interactor.As<InputInteractor>();
    // An interactor that is no InputInteractor leaves hand null, so the cooldown alone can hold it
    // back.
    const bool passes = _forceExit || (!IsCoolingDown(interactable) && (!hand || MayRelease(hand, interactable)));
    if (passes) InteractionManager::SelectExit(interactor, interactable);
}

void RestrictedDropInteractionManager::ForceExit(Ref<BaseInteractor> interactor, Ref<BaseInteractable> interactable) {
    Log::Info("Forcing exit of " + NameOf(interactable) + " from " + NameOf(interactor));
    _forceExit = true;
    SelectExit(interactor, interactable);
}

void RestrictedDropInteractionManager::ForceEnter(Ref<BaseInteractor> interactor, Ref<BaseInteractable> interactable) {
    const std::string name = NameOf(interactable);
    if (Carries<DropOnButtonReleaseBehaviour>(interactable)) {
        return Log::Info("[RestrictedDropInteractionManager] Skipping ForceEnter due to DropOnSelectExited: " + name);
    }
    Log::Info("Forcing enter of " + name + " from " + NameOf(interactor));
    // Naming the base class goes round the override above, and with it the cooldown check.
    InteractionManager::SelectEnter(interactor, interactable);
}

Ref<InputInteractor> RestrictedDropInteractionManager::GetOffInteractor(Ref<InputInteractor> handInteractor) const {
    const bool isLeft = handInteractor == _leftHandInteractor->Value();
    // Null when the other variable holds nothing or something that is no InputInteractor, so
    // callers must check.
    return (isLeft ? _rightHandInteractor : _leftHandInteractor)->Value().As<InputInteractor>();
}

bool RestrictedDropInteractionManager::MayRelease(Ref<InputInteractor> hand, Ref<BaseInteractable> interactable) const {
    return Carries<DropAnywhereBehaviour>(interactable) || !Carries<GrabInteractable>(interactable) ||
           CanAnotherTake(hand, interactable);
}

bool RestrictedDropInteractionManager::CanAnotherTake(Ref<InputInteractor> hand,
                                                      Ref<BaseInteractable> interactable) const {
    const std::vector<Ref<BaseInteractor>>& hovering = interactable->Hovering();
    // True when nobody but the first holder hovers the object, or nobody at all. With only the
    // left hand both holding and hovering, 1 == 1 refuses; with a socket hovering too, 1 != 2 goes
    // on to the next test.
    if (std::ranges::count(hovering, interactable->FirstSelecting()) == std::ssize(hovering)) return false;
    // An empty socket is enough for any hand. One that already holds something does not count, as
    // it has no room.
    if (std::ranges::any_of(hovering, IsEmptySocket)) return true;
    // What remains is passing from hand to hand, which is open only to a hand that carries a
    // Gadget.
    if (!Carries<Gadget>(hand)) return false;

    const Ref<InputInteractor> otherHand = GetOffInteractor(hand);
    if (!otherHand || !otherHand->IsHovering(interactable)) return false;
    return isHandtrackingBeingTracked->Value() || otherHand->IsSelectInputActive();
}

} // namespace Zelvo::XRInteractionKit::Interaction::Managers
