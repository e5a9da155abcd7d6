#pragma once

#include "engine/scene/events/Subscriptions.h"
#include "engine/xr/interactors/InteractorLineVisual.h"

namespace Zelvo::XRInteractionKit::Interaction::Input {

/// Moves one controller between selecting, aiming a teleport and holding something, and switches the interactors and
/// actions that belong to each. Every way leads through Select. Any of its actions may be empty.
class ActionBasedControllerManager : public Component {
public:
    static constexpr int kControllerManagerUpdateOrder = 10;

    enum class StateId { None = 0, Select = 1, Teleport = 2, Interact = 3 };

    using StateEnterEvent = SceneEvent<StateId>; ///< With the previous state.
    using StateUpdateEvent = SceneEvent<>;
    using StateExitEvent = SceneEvent<StateId>; ///< With the next state.

    /// One state, with the events through which the manager and the scene follow it.
    struct ControllerState : Tracked {
        static void Describe(Type<ControllerState>& type);
        explicit ControllerState(StateId stateId = StateId::None) : id(stateId) {}

        bool enabled = false; ///< Whether it is the current one: from after onEnter until before onExit.
        StateId id;
        StateEnterEvent onEnter;
        StateUpdateEvent onUpdate;
        StateExitEvent onExit;
    };

    static void Describe(Type<ActionBasedControllerManager>& type);

    /// Either may be none.
    void TransitionState(Ref<ControllerState> fromState, Ref<ControllerState> toState);
    void SetBaseController(bool enable);
    void SetTeleportController(bool enable);

    Ref<SceneObject> baseControllerSceneObject, teleportControllerSceneObject;
    ActionReference teleportModeActivate, teleportModeCancel, turn, move, translateAnchor, rotateAnchor;
    ControllerState selectState{StateId::Select}, teleportState{StateId::Teleport}, interactState{StateId::Interact};

private:
    void OnEnable() override;
    void OnDisable() override { _subscriptions.Clear(); }
    void OnStart() override { TransitionState(nullptr, selectState); }
    void OnFrame() override;

    void OnEnterSelectState(StateId previousStateId);
    void OnUpdateSelectState();
    void OnExitSelectState(StateId nextStateId);
    void OnEnterTeleportState(StateId) { SetTeleportController(true); }
    void OnUpdateTeleportState();
    void OnExitTeleportState(StateId) { SetTeleportController(false); }
    void OnEnterInteractState(StateId);
    void OnUpdateInteractState();
    void OnExitInteractState(StateId);

    // Each looks for what it has not found yet, and warns of what is still missing.
    void FindBaseControllerComponents();
    void FindTeleportControllerComponents();
    bool HasObject(Ref<SceneObject> object, std::string_view role) const;
    template <class T>
    void Find(Ref<T>& part, const SceneObject& object, std::string_view role, std::string_view what) const;

    Ref<ActionBasedController> m_BaseController, m_TeleportController;
    Ref<BaseInteractor> m_BaseInteractor;
    Ref<PointerInteractor> m_TeleportInteractor;
    Ref<InteractorLineVisual> m_BaseLineVisual, m_TeleportLineVisual;
    Subscriptions _subscriptions;
};

} // namespace Zelvo::XRInteractionKit::Interaction::Input
