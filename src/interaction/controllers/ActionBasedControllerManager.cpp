/*
 * Runs one hand's controls as a machine of three states: select, teleport and interact. OnFrame
 * updates the enabled state, whose update handler checks the input or the selection and calls
 * TransitionState. That raises exit and enter events, and the handlers subscribed in OnEnable
 * answer by switching input actions and controller parts. The subscriptions must therefore exist
 * before the first transition, or the states would change without any effect on the controls.
 */
#include "interaction/controllers/ActionBasedControllerManager.h"

namespace Zelvo::XRInteractionKit::Interaction::Input {
namespace {

bool WasTriggered(const ActionReference& reference) {
    // A reference without an action counts as not triggered.
    return reference.action && reference.action->WasPerformedThisFrame();
}

} // namespace

void ActionBasedControllerManager::ControllerState::Describe(Type<ControllerState>& type) {
    type.Field("m_OnEnter", &ControllerState::onEnter)
        .Field("m_OnUpdate", &ControllerState::onUpdate)
        .Field("m_OnExit", &ControllerState::onExit);
}

void ActionBasedControllerManager::Describe(Type<ActionBasedControllerManager>& type) {
    using Self = ActionBasedControllerManager;
    type.FrameOrder(kControllerManagerUpdateOrder)
        .Field("m_BaseControllerSceneObject", &Self::baseControllerSceneObject)
        .Field("m_TeleportControllerSceneObject", &Self::teleportControllerSceneObject)
        .Field("m_TeleportModeActivate", &Self::teleportModeActivate)
        .Field("m_TeleportModeCancel", &Self::teleportModeCancel)
        .Field("m_Turn", &Self::turn)
        .Field("m_Move", &Self::move)
        .Field("m_TranslateAnchor", &Self::translateAnchor)
        .Field("m_RotateAnchor", &Self::rotateAnchor)
        .Field("m_SelectState", &Self::selectState)
        .Field("m_TeleportState", &Self::teleportState)
        .Field("m_InteractState", &Self::interactState)
        .Operation("baseControllerSceneObject",
                   [](Self& self, Ref<SceneObject> value) { self.baseControllerSceneObject = value; })
        .Operation("teleportControllerSceneObject",
                   [](Self& self, Ref<SceneObject> value) { self.teleportControllerSceneObject = value; })
        .Operation("teleportModeActivate", [](Self& self, ActionReference value) { self.teleportModeActivate = value; })
        .Operation("teleportModeCancel", [](Self& self, ActionReference value) { self.teleportModeCancel = value; })
        .Operation("turn", [](Self& self, ActionReference value) { self.turn = value; })
        .Operation("move", [](Self& self, ActionReference value) { self.move = value; })
        .Operation("translateAnchor", [](Self& self, ActionReference value) { self.translateAnchor = value; })
        .Operation("rotateAnchor", [](Self& self, ActionReference value) { self.rotateAnchor = value; })
        .Operation("SetBaseController", &Self::SetBaseController)
        .Operation("SetTeleportController", &Self::SetTeleportController);
}

// Leaves one state and enters the other, telling each the id of its counterpart, or None if there
// is none. Going from select to teleport first runs OnExitSelectState with Teleport, then the
// enter event of teleport with Select. The exit comes first so that what the old state switches
// off cannot undo what the new one switches on.
void ActionBasedControllerManager::TransitionState(Ref<ControllerState> fromState, Ref<ControllerState> toState) {
    if (fromState) {
        fromState->enabled = false;
        fromState->onExit.Invoke(toState ? toState->id : StateId::None);
    }
    if (toState) {
        toState->onEnter.Invoke(fromState ? fromState->id : StateId::None);
        // Enabled only after the enter listeners have run, so the state is not updated before it
        // is set up.
        toState->enabled = true;
    }
}

void ActionBasedControllerManager::SetBaseController(bool enable) {
    // Looks again at each call, so a part that was missing in OnEnable is picked up once it
    // exists. Parts still missing are skipped below.
    FindBaseControllerComponents();
    if (m_BaseController) m_BaseController->SetInputActionsEnabled(enable);
    if (m_BaseInteractor) m_BaseInteractor->SetEnabled(enable);
    if (m_BaseLineVisual) m_BaseLineVisual->SetEnabled(enable);
}

void ActionBasedControllerManager::SetTeleportController(bool enable) {
    FindTeleportControllerComponents();
    if (m_TeleportLineVisual) m_TeleportLineVisual->SetEnabled(enable);
    if (m_TeleportController) m_TeleportController->SetInputActionsEnabled(enable);
    if (m_TeleportInteractor) m_TeleportInteractor->SetEnabled(enable);
}

void ActionBasedControllerManager::OnEnable() {
    using Self = ActionBasedControllerManager;
    FindBaseControllerComponents();
    FindTeleportControllerComponents();
    // Subscribes the three handlers of one state, in the order enter, update, exit.
    const auto follow = [this](Ref<ControllerState> state, auto enter, auto update, auto exit) {
        _subscriptions.Add(state, &ControllerState::onEnter, this, enter);
        _subscriptions.Add(state, &ControllerState::onUpdate, this, update);
        _subscriptions.Add(state, &ControllerState::onExit, this, exit);
    };
    follow(selectState, &Self::OnEnterSelectState, &Self::OnUpdateSelectState, &Self::OnExitSelectState);
    follow(teleportState, &Self::OnEnterTeleportState, &Self::OnUpdateTeleportState, &Self::OnExitTeleportState);
    follow(interactState, &Self::OnEnterInteractState, &Self::OnUpdateInteractState, &Self::OnExitInteractState);
}

void ActionBasedControllerManager::OnFrame() {
    for (const ControllerState* state : {&selectState, &teleportState, &interactState}) {
        // Returning here limits a frame to one state. Otherwise a change from select to teleport
        // would enable a state further along the list, and the same loop would update it at once.
        if (state->enabled) return state->onUpdate.Invoke();
    }
}

void ActionBasedControllerManager::OnEnterSelectState(StateId previousStateId) {
    if (previousStateId == StateId::Select) return;
    // None means that the machine is starting. Both actions have to be on from then, because
    // select watches them to begin teleporting and teleport watches them to end it.
    if (previousStateId == StateId::None) {
        teleportModeActivate.SetEnabled(true);
        teleportModeCancel.SetEnabled(true);
    }
    turn.SetEnabled(true);
    move.SetEnabled(true);
    // Coming from interact the base controller is still on, as OnExitSelectState switches it off
    // only for teleport.
    if (previousStateId != StateId::Interact) SetBaseController(true);
}

void ActionBasedControllerManager::OnUpdateSelectState() {
    // Cancel wins if both are triggered in the same frame.
    if (WasTriggered(teleportModeActivate) && !WasTriggered(teleportModeCancel)) {
        return TransitionState(selectState, teleportState);
    }
    // The interactor may not have been there earlier, and without it a grab would go unnoticed.
    FindBaseControllerComponents();
    if (m_BaseInteractor && m_BaseInteractor->HasSelection()) TransitionState(selectState, interactState);
}

void ActionBasedControllerManager::OnExitSelectState(StateId nextStateId) {
    // Leaving for None, or for select itself, keeps turning and moving as they are.
    if (nextStateId != StateId::Teleport && nextStateId != StateId::Interact) return;
    turn.SetEnabled(false);
    move.SetEnabled(false);
    // On the way to interact the base parts stay on, since OnUpdateInteractState depends on the
    // interactor's selection.
    if (nextStateId == StateId::Teleport) SetBaseController(false);
}

void ActionBasedControllerManager::OnUpdateTeleportState() {
    const Ref<InputAction> mode = teleportModeActivate.action;
    // Waiting is the phase of an action that is not being operated, so letting go ends the
    // teleport mode. With no action assigned, only cancel can end it.
    const bool isReleased = mode && mode->GetPhase() == ActionPhase::Waiting;
    if (isReleased || WasTriggered(teleportModeCancel)) TransitionState(teleportState, selectState);
}

void ActionBasedControllerManager::OnEnterInteractState(StateId) {
    // The anchor actions are on only while something is held. Turning and moving were switched off
    // on leaving select, so they do not act at the same time.
    translateAnchor.SetEnabled(true);
    rotateAnchor.SetEnabled(true);
}

void ActionBasedControllerManager::OnUpdateInteractState() {
    // A missing interactor counts as an empty hand, so the machine cannot get stuck in this state.
    if (!m_BaseInteractor || !m_BaseInteractor->HasSelection()) TransitionState(interactState, selectState);
}

void ActionBasedControllerManager::OnExitInteractState(StateId) {
    translateAnchor.SetEnabled(false);
    rotateAnchor.SetEnabled(false);
}

// Fills in a part only if it is still empty, so a found one costs no further search. The role and
// the kind of part serve only the warning, which is repeated at each call until the part is found.
template <class T>
void ActionBasedControllerManager::Find(Ref<T>& part, const SceneObject& object, std::string_view role,
                                        std::string_view what) const {
    if (!part) part = object.GetComponent<T>();
    if (!part) Log::Warning(fmt::format("The {} controller object has no {} component.", role, what), this);
}

void ActionBasedControllerManager::FindBaseControllerComponents() {
    if (!HasObject(baseControllerSceneObject, "base")) return;
    const SceneObject& object = *baseControllerSceneObject;
    Find(m_BaseController, object, "base", "controller");
    Find(m_BaseInteractor, object, "base", "interactor");
    // Only a pointing interactor is expected to have a line, so other kinds cause no warning about
    // a missing one.
    if (m_BaseInteractor.As<PointerInteractor>()) Find(m_BaseLineVisual, object, "base", "line visual");
}

void ActionBasedControllerManager::FindTeleportControllerComponents() {
    if (!HasObject(teleportControllerSceneObject, "teleport")) return;
    const SceneObject& object = *teleportControllerSceneObject;
    Find(m_TeleportController, object, "teleport", "controller");
    Find(m_TeleportLineVisual, object, "teleport", "line visual");
    Find(m_TeleportInteractor, object, "teleport", "ray interactor");
}

// Both finders call this first, because they dereference the object straight afterwards.
bool ActionBasedControllerManager::HasObject(Ref<SceneObject> object, std::string_view role) const {
    if (!object) Log::Warning(fmt::format("The reference to the {} controller object is missing.", role), this);
    return static_cast<bool>(object);
}

} // namespace Zelvo::XRInteractionKit::Interaction::Input
