/*
 * Changes the paired lists of both sides together and queues two hook calls for each change, one
 * for either side. Unhover and Unselect only change and queue; the public operations combine them
 * and drain the queue at the end. The queue is shared by all operations, which keeps the hooks in
 * the order of the changes even when a hook starts another operation.
 */
#include "engine/xr/interaction/InteractionLedger.h"

#include "engine/xr/interaction/InteractionManager.h"

namespace Zelvo::Engine {

void InteractionLedger::BeginHover(BaseInteractor& interactor, BaseInteractable& interactable) {
    if (interactor.IsHovering(interactable)) return;
    interactor._hovered.emplace_back(interactable);
    interactable._hovering.emplace_back(interactor);
    Post<HoverEnterArgs>(interactor, interactable);
    RunHooks();
}

void InteractionLedger::EndHover(BaseInteractor& interactor, BaseInteractable& interactable, bool isCanceled) {
    Unhover(interactor, interactable, isCanceled);
    RunHooks();
}

void InteractionLedger::BeginSelection(BaseInteractor& interactor, BaseInteractable& interactable) {
    if (interactor.IsSelecting(interactable)) return;
    // Copied before the new pair goes in: the loops below then never meet it, and Unselect can
    // shrink the real lists meanwhile.
    const std::vector<Ref<BaseInteractor>> holders = interactable._selecting;
    const std::vector<Ref<BaseInteractable>> held = interactor._selected;
    // The new holder is added before the old ones go. When a grabbed object changes hands it thus
    // never lacks a leader, and its body is not set loose in between.
    interactor._selected.emplace_back(interactable);
    interactable._selecting.emplace_back(interactor);

    const bool isShared = interactable.selectMode == SelectMode::Multiple && !interactor.IsExclusive();
    // Sharing needs both Multiple and a newcomer that is not exclusive; even then an exclusive
    // holder has to go.
    for (const Ref<BaseInteractor>& holder : holders) {
        if (!isShared || holder->IsExclusive()) Unselect(*holder, interactable, false);
    }
    if (interactor.IsExclusive()) {
        for (const Ref<BaseInteractable>& other : held) Unselect(interactor, *other, false);
    }

    interactor.NoteTaken();
    interactable.NoteHoldersChanged();
    // Must follow the change of lists, since a kind that only follows its holder is given turns
    // only if it is already selected.
    if (const Ref<InteractionManager> manager = interactable._joined) manager->Wake(interactable);
    Post<SelectEnterArgs>(interactor, interactable);
    RunHooks();
}

void InteractionLedger::EndSelection(BaseInteractor& interactor, BaseInteractable& interactable, bool isCanceled) {
    Unselect(interactor, interactable, isCanceled);
    RunHooks();
}

// Takes the first until none is left, because each removal shrinks the list. Selections end before
// hovers, and no hook runs until both lists are empty.
void InteractionLedger::CancelAll(BaseInteractor& interactor) {
    while (interactor.HasSelection()) Unselect(interactor, *interactor.FirstSelected(), true);
    while (interactor.FirstHovered()) Unhover(interactor, *interactor.FirstHovered(), true);
    RunHooks();
}

void InteractionLedger::CancelAll(BaseInteractable& interactable) {
    while (interactable.IsSelected()) Unselect(*interactable.FirstSelecting(), interactable, true);
    while (interactable.IsHovered()) Unhover(*interactable._hovering.front(), interactable, true);
    RunHooks();
}

// References to the destroyed one already compare equal to an empty one, so erasing the empty ones
// strikes it off. No hook is queued.
void InteractionLedger::Forget(BaseInteractor& destroyed) {
    for (const Ref<BaseInteractable>& held : destroyed._selected) {
        if (held) std::erase(held->_selecting, Ref<BaseInteractor>());
    }
}

void InteractionLedger::Forget(BaseInteractable& destroyed) {
    for (const Ref<BaseInteractor>& holder : destroyed._selecting) {
        if (holder) std::erase(holder->_selected, Ref<BaseInteractable>());
    }
}

void InteractionLedger::Unhover(BaseInteractor& interactor, BaseInteractable& interactable, bool isCanceled) {
    // Nothing erased means no such pair, and so no second exit.
    if (std::erase(interactor._hovered, &interactable) == 0) return;
    std::erase(interactable._hovering, &interactor);
    Post<HoverExitArgs>(interactor, interactable, isCanceled);
}

void InteractionLedger::Unselect(BaseInteractor& interactor, BaseInteractable& interactable, bool isCanceled) {
    if (std::erase(interactor._selected, &interactable) == 0) return;
    std::erase(interactable._selecting, &interactor);
    // Both sides are told at once rather than through the queue, so their state is right before
    // any hook runs, and also when Post drops the event.
    interactor.NoteLost(interactable);
    interactable.NoteHoldersChanged();
    Post<SelectExitArgs>(interactor, interactable, isCanceled);
}

template <class Args>
void InteractionLedger::Post(BaseInteractor& interactor, BaseInteractable& interactable, bool isCanceled) {
    if (!App().IsRunning()) return; // the scenes are being taken apart
    const Args args{{interactor, interactable, interactor._joined, isCanceled}};
    _due.emplace_back(interactor, args);
    _due.emplace_back(interactable, args);
}

// Each entry is copied and removed before its hook runs, so a nested call carries on with the
// rest. If the first of two enter hooks ends the hover, the nested call runs the second enter and
// then both exits, and the outer loop finds the queue empty. A member destroyed meanwhile is
// skipped.
void InteractionLedger::RunHooks() {
    while (!_due.empty()) {
        const auto [member, args] = _due.front();
        _due.pop_front();
        if (member) Contained(member, [&] { RunHook(*member, args); });
    }
}

void InteractionLedger::RunHook(InteractionMember& member, const AnyArgs& args) {
    if (const auto* enter = std::get_if<HoverEnterArgs>(&args)) member.OnHoverEntered(*enter);
    if (const auto* exit = std::get_if<HoverExitArgs>(&args)) member.OnHoverExited(*exit);
    if (const auto* enter = std::get_if<SelectEnterArgs>(&args)) member.OnSelectEntered(*enter);
    if (const auto* exit = std::get_if<SelectExitArgs>(&args)) member.OnSelectExited(*exit);
}

} // namespace Zelvo::Engine
