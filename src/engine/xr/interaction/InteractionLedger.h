#pragma once

#include "engine/xr/interaction/InteractionMember.h"

#include <deque>
#include <variant>

namespace Zelvo::Engine {

/// Keeps the lists of who hovers and holds what, and runs the hooks for each change; it judges nothing. For the
/// interaction layer's own use.
///
/// Each operation first changes every list and only then runs the hooks, the interactor's before the interactable's.
/// When a hook makes a further change, the hooks that are still due run first, so nobody hears an exit before its
/// enter. Every operation ignores a pair that is already as it asks.
class InteractionLedger {
public:
    static InteractionLedger& Get() { return App().Shared<InteractionLedger>(); }

    void BeginHover(BaseInteractor& interactor, BaseInteractable& interactable);
    void EndHover(BaseInteractor& interactor, BaseInteractable& interactable, bool isCanceled);
    /// Also ends the selections that cannot stand beside the new one. Their hooks run before its own.
    void BeginSelection(BaseInteractor& interactor, BaseInteractable& interactable);
    void EndSelection(BaseInteractor& interactor, BaseInteractable& interactable, bool isCanceled);

    void CancelAll(BaseInteractor& interactor);
    void CancelAll(BaseInteractable& interactable);

    // One that was never active has no destroy hook, yet may have been given a selection. These strike it off.
    static void Forget(BaseInteractor& destroyed);
    static void Forget(BaseInteractable& destroyed);

private:
    using AnyArgs = std::variant<HoverEnterArgs, HoverExitArgs, SelectEnterArgs, SelectExitArgs>;

    void Unhover(BaseInteractor& interactor, BaseInteractable& interactable, bool isCanceled);
    void Unselect(BaseInteractor& interactor, BaseInteractable& interactable, bool isCanceled);
    template <class Args>
    void Post(BaseInteractor& interactor, BaseInteractable& interactable, bool isCanceled = false);
    void RunHooks();
    static void RunHook(InteractionMember& member, const AnyArgs& args);

    std::deque<std::pair<Ref<InteractionMember>, AnyArgs>> _due;
};

} // namespace Zelvo::Engine
