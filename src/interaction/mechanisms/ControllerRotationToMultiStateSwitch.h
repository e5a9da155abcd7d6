#pragma once

#include "interaction/mechanisms/HandDrivenMechanism.h"

namespace Zelvo::XRInteractionKit::Interaction::Input {

/// A rotary switch that steps to the next position each time the gripping hand has turned far enough about the
/// vertical. A first small turn only takes up the slack.
class ControllerRotationToMultiStateSwitch : public HandDrivenMechanism {
public:
    struct StateEvents {
        static void Describe(Type<StateEvents>& type);

        std::vector<SceneEvent<>> onEnterState, onExitState; ///< By state; either may be too short.
        SceneEvent<> onAnyStateChanged;
    };

    static void Describe(Type<ControllerRotationToMultiStateSwitch>& type);

    int CurrentState() const { return currentState; }

    void InvokeStateEvent(int index) const;
    void InvokeExitStateEvent(int index) const;
    /// Has the visual ease towards the current state.
    void SetTargetRotation();
    /// Puts the visual there at once, and raises the state's enter event. Does nothing without states.
    void SetInitialState();

    StateEvents stateEvents;

private:
    void OnStart() override;
    void OnFrame() override;
    void Grip(Ref<BaseInteractor> interactor) override;
    void FollowWrist();
    /// False at either end.
    bool Step(int direction);
    int Clamped(int state) const { return Clamp(state, 0, static_cast<int>(states.size()) - 1); }

    std::vector<Ref<Transform>> states; ///< Each position is the world rotation of one.
    int currentState = 0;
    Ref<Transform> rotatingVisual;        ///< None for its own.
    float autoStateAngleThreshold = 10;   ///< Degrees for each step.
    float initialActivationThreshold = 3; ///< Degrees of slack.
    float rotationSmoothTime = 5;         ///< A rate, despite the name: more is faster.

    std::optional<Quaternion> targetRotation;
    float _referenceYaw = 0;
    bool hasStartedTrackingRotation = false;
};

} // namespace Zelvo::XRInteractionKit::Interaction::Input
