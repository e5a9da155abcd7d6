/*
 * Drives the interaction of each frame: held objects are carried along, targets are sought, hovers
 * and then selections are brought up to date, and interactables get their turns. It decides what
 * should change and leaves the change itself to the ledger, which calls back Wake when something
 * is grabbed. Interactors are walked by index and turns by joining order, because hooks may add to
 * either list during the walk.
 */
#include "engine/xr/interaction/InteractionManager.h"

#include "engine/xr/interactables/GrabInteractable.h"
#include "engine/xr/interactables/TeleportAnchor.h"
#include "engine/xr/interaction/InteractionLedger.h"

namespace Zelvo::Engine {
namespace {

struct Managers {
    // Drops the destroyed ones at each call, so the front is the oldest that still exists.
    static std::vector<Ref<InteractionManager>>& Alive() {
        auto& all = App().Shared<Managers>().all;
        std::erase(all, Ref<InteractionManager>());
        return all;
    }

    std::vector<Ref<InteractionManager>> all;
};

bool AreBothOn(const BaseInteractor& interactor, const BaseInteractable& interactable) {
    return interactor.IsActiveAndEnabled() && interactable.IsActiveAndEnabled();
}

} // namespace

void InteractionManager::Describe(Type<InteractionManager>& type) {
    type.FrameOrder(FrameOrder)
        .Operation("SelectEnter", &InteractionManager::SelectEnter)
        .Operation("SelectExit", &InteractionManager::SelectExit)
        .Operation("SelectCancel", &InteractionManager::SelectCancel);
}

Ref<InteractionManager> InteractionManager::Default() {
    if (!Managers::Alive().empty()) return Managers::Alive().front();
    return SceneObject::Create("Interaction Manager")->AddComponent<InteractionManager>();
}

void InteractionManager::SelectEnter(Ref<BaseInteractor> interactor, Ref<BaseInteractable> interactable) {
    if (!interactor || !interactable) return;
    interactor->Manager(); // one that has never been enabled must be watched too
    // A pair that is already selected changes nothing here, though its interactor has still been
    // joined to a manager.
    InteractionLedger::Get().BeginSelection(*interactor, *interactable);
}

void InteractionManager::SelectExit(Ref<BaseInteractor> interactor, Ref<BaseInteractable> interactable) {
    if (interactor && interactable) InteractionLedger::Get().EndSelection(*interactor, *interactable, false);
}

void InteractionManager::SelectCancel(Ref<BaseInteractor> interactor, Ref<BaseInteractable> interactable) {
    if (interactor && interactable) InteractionLedger::Get().EndSelection(*interactor, *interactable, true);
}

bool InteractionManager::CanHover(BaseInteractor& interactor, BaseInteractable& interactable) {
    return interactor.AllowsHover() && interactor.SharesLayerWith(interactable) && interactor.CanHover(interactable) &&
           interactable.IsHoverableBy(interactor);
}

bool InteractionManager::CanSelect(BaseInteractor& interactor, BaseInteractable& interactable) {
    return interactor.AllowsSelect() && interactor.SharesLayerWith(interactable) &&
           interactor.CanSelect(interactable) && interactable.IsSelectableBy(interactor);
}

Ref<BaseInteractable> InteractionManager::InteractableOf(const Collider& collider) const {
    // The entry may outlast its interactable; its reference is then empty and counts as not found.
    const auto found = _byCollider.find(collider.InstanceId());
    const bool isOn = found != _byCollider.end() && found->second && found->second->IsActiveAndEnabled();
    return isOn ? found->second : nullptr;
}

void InteractionManager::OnCreate() { Managers::Alive().emplace_back(this); }

/// Takes in those that have outlived their manager, as a rig does that is kept across scene loads.
void InteractionManager::OnEnable() {
    for (const Ref<InteractionMember>& member : FindComponents<InteractionMember>()) {
        // Manager returns at once for those whose manager still lives. Those that never joined one
        // are left out; they join when they are enabled or first ask.
        if (member->_joined.GetLifetime().IsSet()) member->Manager();
    }
}

template <class Step>
void InteractionManager::ForEachInteractor(Step step) {
    // The size is read anew each time, so an interactor that joins during a step gets that step as
    // well.
    for (std::size_t i = 0; i < _interactors.size(); ++i) {
        if (BaseInteractor* interactor = _interactors[i].Get()) Contained(interactor, [&] { step(*interactor); });
    }
}

void InteractionManager::OnFrame() {
    // Done before the walks and not within them, as erasing would shift the indices.
    std::erase(_interactors, Ref<BaseInteractor>());

    ForEachInteractor(&Carry);
    // Made after the carrying, so that the search for targets starts with held objects already
    // moved to their holders.
    const OverlapSurvey survey;
    ForEachInteractor([&](BaseInteractor& interactor) { interactor.UpdateTargets(survey); });
    // Every hover is settled before any selection, as a rule for releases may ask who else is hovering.
    ForEachInteractor(&UpdateHovers);
    ForEachInteractor([this](BaseInteractor& interactor) { UpdateSelections(interactor); });
    ProcessInteractables(UpdatePhase::Frame);
}

void InteractionManager::Carry(BaseInteractor& interactor) {
    // An object with two holders comes up twice; a GrabInteractable follows its leader both times,
    // and the second time finds itself in place.
    for (const Ref<BaseInteractable>& held : interactor.Selected()) {
        if (held && AreBothOn(interactor, *held)) held->FollowHolder();
    }
}

void InteractionManager::UpdateHovers(BaseInteractor& interactor) {
    // A copy, since EndHover shrinks the list. A hover lasts only while both sides are on, the
    // target is still a valid one and CanHover agrees; it counts as cancelled only if a side is
    // off.
    for (const Ref<BaseInteractable>& hovered : std::vector(interactor.Hovered())) {
        if (!hovered) continue;
        const bool isOn = AreBothOn(interactor, *hovered);
        if (isOn && std::ranges::count(interactor.ValidTargets(), hovered) > 0 && CanHover(interactor, *hovered))
            continue;
        InteractionLedger::Get().EndHover(interactor, *hovered, !isOn);
    }
    for (const Ref<BaseInteractable>& target : interactor.ValidTargets()) {
        // Asked for each target in turn, because the hooks of an earlier hover may have destroyed
        // this one or switched either side off.
        if (!target || interactor.IsHovering(target) || !AreBothOn(interactor, *target)) continue;
        if (CanHover(interactor, *target)) InteractionLedger::Get().BeginHover(interactor, *target);
    }
}

void InteractionManager::UpdateSelections(BaseInteractor& interactor) {
    for (const Ref<BaseInteractable>& held : std::vector(interactor.Selected())) {
        // The hooks of an earlier exit may already have ended this one.
        if (!interactor.IsSelecting(held)) continue;
        if (!AreBothOn(interactor, *held)) {
            SelectCancel(interactor, held);
        } else if (!CanSelect(interactor, *held)) {
            // Goes through the virtual operation, so an override can keep the selection; the test
            // is then made again in the next frame.
            SelectExit(interactor, held);
        }
    }
    // Asked again, as the hooks above may have switched it off.
    if (interactor.IsActiveAndEnabled()) interactor.Act();
}

void InteractionManager::ProcessInteractables(UpdatePhase phase) {
    bool isAnyIdle = false;
    // In the order of joining, also through those that join or wake meanwhile.
    for (std::size_t after = 0;;) {
        // Searches afresh for the next higher order, since a turn may insert into the vector and
        // invalidate iterators. If order 5 wakes during the turn of 4, it comes next; if 3 wakes
        // then, it waits for the next phase.
        const auto next = std::ranges::upper_bound(_turns, after, {}, &Turn::order);
        if (next == _turns.end()) break;
        after = next->order;
        if (next->onlyFollows && phase == UpdatePhase::PhysicsStep) continue;
        BaseInteractable* interactable = next->interactable.Get();
        if (!interactable || (next->onlyFollows && !interactable->IsSelected())) {
            isAnyIdle = true;
            continue;
        }
        // One that is switched off loses this turn but keeps its place.
        if (!interactable->IsActiveAndEnabled()) continue;
        Contained(interactable, [&] { interactable->ProcessInteractable(phase); });
    }
    // Dropped: the dead, and those that rest now that nobody holds them, unless one took them meanwhile.
    if (!isAnyIdle) return;
    // Erased only after the walk, and judged again here rather than by what the walk saw.
    std::erase_if(_turns, [](const Turn& turn) {
        const BaseInteractable* interactable = turn.interactable.Get();
        return !interactable || (turn.onlyFollows && !interactable->IsSelected());
    });
}

void InteractionManager::Wake(BaseInteractable& interactable) {
    const bool onlyFollows = OnlyFollowsItsHolder(interactable);
    // The exact type counts: a subclass may do more in its turn, so it is not taken for idle. A
    // kind listed here gets no turns at all, so giving one of them something to do in its turn
    // means taking it off this list.
    const bool isIdle = typeid(interactable) == typeid(SimpleInteractable) ||
                        typeid(interactable) == typeid(TeleportAnchor) || (onlyFollows && !interactable.IsSelected());
    if (isIdle || interactable._joinOrder == 0) return;
    // Keeps the turns sorted and free of duplicates. With orders 2, 5 and 9, waking 5 adds
    // nothing, while 7 goes in before 9.
    const auto place = std::ranges::lower_bound(_turns, interactable._joinOrder, {}, &Turn::order);
    if (place == _turns.end() || place->order != interactable._joinOrder)
        _turns.insert(place, {interactable._joinOrder, interactable, onlyFollows});
}

bool InteractionManager::OnlyFollowsItsHolder(const BaseInteractable& interactable) {
    // Holds for the exact type only, so a subclass keeps its turns in the physics step and while
    // nobody holds it. If GrabInteractable itself came to need either, this would have to change
    // with it.
    return typeid(interactable) == typeid(GrabInteractable);
}

} // namespace Zelvo::Engine
