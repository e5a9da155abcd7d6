#pragma once

#include "engine/xr/runtime/XrRuntime.h"

namespace Zelvo::Engine {

/// The runtime of the simulated headset. It outlives scenes, as a real one does; an XrSimulator starts it. Its public
/// fields are the headset's state, and may be changed at any time.
class SimulatedRuntime : public XrRuntime {
public:
    static SimulatedRuntime& Get() { return App().Shared<SimulatedRuntime>(); }

    /// Connects itself, creates its instance and takes its session as far as the focus. Does nothing a second time.
    void Start();
    /// Numbered as in OpenXR.
    void SetSessionState(int state);
    void Recenter();

    bool IsDeviceActive() const override { return isDeviceActive; }
    std::string DeviceName() const override { return deviceName; }
    std::optional<bool> UserPresence() const override { return userPresence; }
    std::vector<Ref<XrInputSubsystem>> InputSubsystems() override { return {_input}; }
    Ref<XrInputSubsystem> ActiveInputSubsystem() override { return _input; }
    XrGetInstanceProcAddr ProcAddressLookup() const override;
    bool TryGetBoundsRectangle(ReferenceSpace space, Vector2& size) const override;
    void SetSeeThrough(bool isOn) override { isSeeThroughOn = isOn; }

    bool isDeviceActive = true;
    bool isInputRunning = true;
    bool isSeeThroughOn = false;
    std::string deviceName = "OpenXR Display";
    /// The bytes that OpenXR reports. None is a runtime that lacks the function to ask with.
    OptionalText systemName = App().GetSettings().headsetFamily == HeadsetFamily::Quest ? "Meta Quest" : "PICO 4";
    std::optional<bool> userPresence = true;
    std::optional<Vector2> playArea = Vector2(2, 2); ///< Along x and z; none for a player who has set none up.

private:
    class Input : public XrInputSubsystem {
    public:
        bool IsRunning() const override { return Get().isInputRunning; }
        bool TryGetBoundaryPoints(std::vector<Vector3>& points) const override;
    };

    Input _input;
    bool _isStarted = false;
    int _sessionState = 0;
    std::uint64_t _appSpace = 0;
};

} // namespace Zelvo::Engine
