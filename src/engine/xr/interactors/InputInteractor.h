#pragma once

#include "engine/xr/interactors/BaseInteractor.h"
#include "engine/xr/rig/ActionBasedController.h"

namespace Zelvo::Engine {

enum class SelectTrigger {
    StateChange, ///< A press grabs, and letting go releases.
    Toggle,      ///< A press grabs, and the next one releases.
};

/// An interactor that is worked by a controller or a tracked hand. Only a change of its input asks the manager for
/// anything, and asks once: a held button grabs nothing new, and a refused release is not tried again.
class InputInteractor : public BaseInteractor {
public:
    static void Describe(Type<InputInteractor>& type);

    /// The one set in the scene, or else the nearest on or above its object. Without one it has no input.
    Ref<ActionBasedController> Controller() const;
    bool IsSelectInputActive() const;
    /// A manual interaction counts too, and so does holding something in Toggle mode.
    bool IsSelectActive() const override;

    /// Passes the impulse on to the controller's device, if there is one.
    void SendHapticImpulse(float amplitude, float duration);
    /// The last few dozen that it was asked for, the oldest first.
    const std::vector<HapticImpulse>& RecentImpulses() const { return _impulses; }

    Handedness handedness = Handedness::None;
    SelectTrigger selectTrigger = SelectTrigger::StateChange;

protected:
    enum class Edge { None, Down, Up };

    /// Finds the changes of one button from frame to frame.
    class ButtonWatch {
    public:
        /// A button that has no action is none, and neither its going nor its coming back is a change.
        Edge Sample(std::optional<bool> isDown);

    private:
        std::optional<bool> _wasDown = false;
    };

    void OnEnable() override;
    void Act() override;
    std::optional<bool> Read(ControllerButton button) const;

private:
    void NoteTaken() final { _hasJustTaken = true; }
    void HandleSelect(Edge edge);
    void HandleActivate(Edge edge);
    void Grab();
    void Release();

    Ref<ActionBasedController> _controller;
    ButtonWatch _select, _activate;
    bool _hasJustTaken = false;
    Interactables _activated;
    std::vector<HapticImpulse> _impulses;
};

/// A hand that reaches what its zone touches.
class DirectInteractor : public InputInteractor {};

} // namespace Zelvo::Engine
