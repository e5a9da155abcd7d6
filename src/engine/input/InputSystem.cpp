/*
 * Keeps the devices that are present and passes changes to their controls through one queue. Keys
 * and the aim hand add to the queue, and Update empties it in order. Each frame, BeginFrame first
 * returns moved delta controls to rest and then updates.
 */
#include "engine/input/InputSystem.h"

#include "engine/ui/events/Keys.h"

namespace Zelvo::Engine {

InputSystem::InputSystem() {
    _keyboard = AddDevice("Keyboard");
    _mouse = AddDevice("Mouse");
    Keys::Current().OnChanged.Add(this, &InputSystem::HandleKey);
    App().On(Phase::Input).Add(this, &InputSystem::BeginFrame);
}

Ref<InputDevice> InputSystem::AddDevice(std::string_view layout, Handedness hand) {
    const Ref device = _devices.emplace_back(std::make_unique<InputDevice>(DeviceLayout::Named(layout), hand)).get();
    OnDevicesChanged.InvokeContained();
    return device;
}

void InputSystem::RemoveDevice(Ref<InputDevice> device) {
    // None gives a null pointer, which equals no entry, so nothing is removed and no event is
    // sent.
    const InputDevice* leaving = device.Get();
    if (std::erase_if(_devices, [&](const auto& present) { return present.get() == leaving; }) > 0) {
        OnDevicesChanged.InvokeContained();
    }
}

Ref<InputDevice> InputSystem::FindDevice(std::string_view layout, Handedness hand) const {
    const DeviceLayout& wanted = DeviceLayout::Named(layout);
    for (const auto& device : _devices) {
        // Handedness::None accepts a device of either hand, and the one added first wins.
        if (device->Layout().IsA(wanted) && (hand == Handedness::None || device->Hand() == hand)) return *device;
    }
    return {};
}

void InputSystem::SetAimHandPressed(Handedness hand, bool isPressed) {
    const Ref<InputDevice> device = AimHand(hand);
    if (!device) return;
    device->Queue("indexPressed", isPressed);
    Update();
}

void InputSystem::Update() {
    while (!_queue.empty()) {
        auto [control, value] = _queue.front();
        // Taken off before it is applied, so that an Update called from a callback goes on with
        // the next change and does not repeat this one.
        _queue.pop_front();
        // The control may have gone with its device while the change was waiting.
        if (!control) continue;
        if (control->Layout().isDelta) {
            // Deltas add up within a frame: moves of (3, 0) and (2, 1) read as (5, 1).
            value = value.As<Vector2>() + control->Value().As<Vector2>();
            _movedDeltas.push_back(control);
        }
        control->Apply(value);
    }
    OnUpdated.InvokeContained();
}

void InputSystem::HandleKey(Key key, bool isDown) {
    // A key named Digit1 looks for the control "1". Keys without a control are ignored.
    const Ref<InputControl> control = Keyboard().FindControl(ReplaceAll(EnumName(key), "Digit", ""));
    if (control) control->Queue(isDown);
}

void InputSystem::BeginFrame() {
    // The list is emptied first, so deltas that are recorded during this loop wait for the next
    // frame's reset.
    for (const Ref<InputControl>& control : std::exchange(_movedDeltas, {})) {
        if (control) control->Apply(control->Layout().rest);
    }
    Update();
}

} // namespace Zelvo::Engine
