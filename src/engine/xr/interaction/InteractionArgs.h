#pragma once

#include "engine/Engine.h"

namespace Zelvo::Engine {

class BaseInteractable;
class BaseInteractor;
class InteractionManager;

/// What every hover, select and activate event carries. Each event has a kind of its own, so that an operation may be
/// overloaded on them.
struct InteractionArgs {
    Ref<BaseInteractor> interactor;
    Ref<BaseInteractable> interactable;
    Ref<InteractionManager> manager;
    /// Of an exit: it was not asked for, as when either side was switched off or destroyed.
    bool isCanceled = false;
};

struct HoverEnterArgs : InteractionArgs {};
struct HoverExitArgs : InteractionArgs {};
struct SelectEnterArgs : InteractionArgs {};
struct SelectExitArgs : InteractionArgs {};
struct ActivateArgs : InteractionArgs {};
struct DeactivateArgs : InteractionArgs {};

} // namespace Zelvo::Engine
