/*
 * Turns the yaw of a gripping hand into steps through a list of states, and eases a visual towards
 * the rotation of the current one. FollowWrist compares the yaw with a reference that is set anew
 * at the grip, at the first threshold and after each step, so every further step needs a fresh
 * turn. Step raises the events and sets the target rotation, which OnFrame goes on approaching
 * after the hand has let go. One index serves for the states and for their enter and exit events.
 */
#include "interaction/mechanisms/ControllerRotationToMultiStateSwitch.h"

#include "base/ItemAt.h"

namespace Zelvo::XRInteractionKit::Interaction::Input {

void ControllerRotationToMultiStateSwitch::StateEvents::Describe(Type<StateEvents>& type) {
    type.Field("onEnterState", &StateEvents::onEnterState)
        .Field("onExitState", &StateEvents::onExitState)
        .Field("onAnyStateChanged", &StateEvents::onAnyStateChanged);
}

void ControllerRotationToMultiStateSwitch::Describe(Type<ControllerRotationToMultiStateSwitch>& type) {
    using Self = ControllerRotationToMultiStateSwitch;
    type.Base<HandDrivenMechanism>()
        .Field("states", &Self::states)
        .Field("currentState", &Self::currentState)
        .Field("rotatingVisual", &Self::rotatingVisual)
        .Field("stateEvents", &Self::stateEvents)
        .Field("autoStateAngleThreshold", &Self::autoStateAngleThreshold)
        .Field("initialActivationThreshold", &Self::initialActivationThreshold)
        .Field("rotationSmoothTime", &Self::rotationSmoothTime)
        .Operation("InvokeStateEvent", &Self::InvokeStateEvent)
        .Operation("InvokeExitStateEvent", &Self::InvokeExitStateEvent)
        .Operation("SetTargetRotation", &Self::SetTargetRotation)
        .Operation("SetInitialState", &Self::SetInitialState);
}

void ControllerRotationToMultiStateSwitch::InvokeStateEvent(int index) const {
    // A state that has no event in the list is passed over.
    if (const SceneEvent<>* event = ItemAt(stateEvents.onEnterState, index)) event->Invoke();
}

void ControllerRotationToMultiStateSwitch::InvokeExitStateEvent(int index) const {
    if (const SceneEvent<>* event = ItemAt(stateEvents.onExitState, index)) event->Invoke();
}

void ControllerRotationToMultiStateSwitch::SetTargetRotation() {
    // If the current state has no transform, the former target stays.
    if (const Ref<Transform> state = ItemOrEmpty(states, currentState)) targetRotation = state->Rotation();
}

void ControllerRotationToMultiStateSwitch::SetInitialState() {
    if (states.empty()) return;
    currentState = Clamped(currentState);
    SetTargetRotation();
    // Set at once, not eased, so the visual does not swing into place when the scene starts.
    if (rotatingVisual && targetRotation) rotatingVisual->SetRotation(*targetRotation);
    // The first state is announced as entered, with no exit event and no onAnyStateChanged.
    InvokeStateEvent(currentState);
}

void ControllerRotationToMultiStateSwitch::OnStart() {
    if (!rotatingVisual) rotatingVisual = GetTransform();
    SetInitialState();
}

void ControllerRotationToMultiStateSwitch::OnFrame() {
    if (mainInteractorTransform && !states.empty()) FollowWrist();
    if (!rotatingVisual || !targetRotation) return;
    // The factor is the share of the remaining angle covered in this frame, so the visual slows as
    // it arrives and a larger rotationSmoothTime turns it faster. At 0.02 seconds a frame, a value
    // of 5 covers a tenth.
    rotatingVisual->SetRotation(Slerp(rotatingVisual->Rotation(), *targetRotation, DeltaTime() * rotationSmoothTime));
}

void ControllerRotationToMultiStateSwitch::Grip(Ref<BaseInteractor> interactor) {
    HandDrivenMechanism::Grip(interactor);
    _referenceYaw = interactor->AttachTransform().EulerAngles().y;
    // The first threshold must be passed again in each grip, so taking hold with a slightly turned
    // wrist changes nothing.
    hasStartedTrackingRotation = false;
}

void ControllerRotationToMultiStateSwitch::FollowWrist() {
    const float yaw = mainInteractorTransform->EulerAngles().y;
    // The shortest way round, with its sign: from 350 to 10 degrees is +20, not -340.
    const float turn = DeltaAngle(_referenceYaw, yaw);
    if (hasStartedTrackingRotation) {
        // The reference moves only if a step was made. At the last state, with a threshold of 30
        // and a reference of 0, a wrist at 50 leaves it at 0, and stepping back takes a turn to
        // -30. A big turn within one frame still makes a single step.
        if (std::abs(turn) >= autoStateAngleThreshold && Step(turn > 0 ? +1 : -1)) _referenceYaw = yaw;
    } else if (std::abs(turn) >= initialActivationThreshold) {
        // Passing the first threshold makes no step, it only starts the counting from here. With
        // thresholds of 10 and 30, the first step comes after about 40 degrees.
        hasStartedTrackingRotation = true;
        _referenceYaw = yaw;
    }
}

bool ControllerRotationToMultiStateSwitch::Step(int direction) {
    // Stops at either end instead of wrapping round, and the next line then reports that nothing
    // changed.
    const int next = Clamped(currentState + direction);
    if (next == currentState) return false;
    // Raised while currentState still has the old index; the enter event comes after the change,
    // so its listeners find the new one.
    InvokeExitStateEvent(currentState);
    currentState = next;
    InvokeStateEvent(next);
    stateEvents.onAnyStateChanged.Invoke();
    SetTargetRotation();
    return true;
}

} // namespace Zelvo::XRInteractionKit::Interaction::Input
