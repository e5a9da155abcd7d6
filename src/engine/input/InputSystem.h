#pragma once

#include "engine/input/devices/InputDevice.h"

namespace Zelvo::Engine {

enum class Key;

/// The devices that are present, and the changes of their controls that have yet to take effect. Main thread only.
class InputSystem : public Tracked {
public:
    InputSystem();

    /// It begins at rest. Throws InputError for an unknown layout.
    Ref<InputDevice> AddDevice(std::string_view layout, Handedness hand = Handedness::None);
    /// Actions that it was driving are cancelled. Ignores none.
    void RemoveDevice(Ref<InputDevice> device);
    /// In the order they were added.
    const std::vector<std::unique_ptr<InputDevice>>& Devices() const { return _devices; }
    /// The first of that layout, or of one based on it; none when there is none.
    Ref<InputDevice> FindDevice(std::string_view layout, Handedness hand = Handedness::None) const;

    /// These two are there from the start. The keyboard follows the keys that the UI is given, as by a window.
    InputDevice& Keyboard() const { return *_keyboard; }
    InputDevice& Mouse() const { return *_mouse; }
    /// The device with the "indexPressed" control of a tracked hand; none while that hand has none.
    Ref<InputDevice> AimHand(Handedness hand) const { return FindDevice("MetaAimHand", hand); }
    /// Presses or releases that control, if it is there. The actions have seen it on return.
    void SetAimHandPressed(Handedness hand, bool isPressed);

    /// Applies the queued changes one by one, so that actions see even a press that is already over. It runs at the
    /// start of each frame, and may be called at any other time, also from an action's callback.
    void Update();

    Event<> OnDevicesChanged;
    /// Ends each Update.
    Event<> OnUpdated;

private:
    friend class InputControl;

    void Queue(InputControl& control, const InputValue& value) { _queue.emplace_back(control, value); }
    void HandleKey(Key key, bool isDown);
    void BeginFrame();

    std::vector<std::unique_ptr<InputDevice>> _devices;
    Ref<InputDevice> _keyboard, _mouse;
    std::deque<std::pair<Ref<InputControl>, InputValue>> _queue;
    std::vector<Ref<InputControl>> _movedDeltas;
};

inline InputSystem& Inputs() { return App().Shared<InputSystem>(); }

} // namespace Zelvo::Engine
