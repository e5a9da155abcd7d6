#pragma once

#include "engine/xr/runtime/XrPlugin.h"

namespace Zelvo::XRInteractionSystem {

/// Reports the changes of the OpenXR session's state.
class SessionStateFeature : public OpenXrFeature {
public:
    /// The names and numbers are OpenXR's.
    enum class XrSessionState { UNKNOWN, IDLE, READY, SYNCHRONIZED, VISIBLE, FOCUSED, STOPPING, LOSS_PENDING, EXITING };

    static constexpr std::string_view FeatureId = "com.zelvo.openxr.feature.sessionstate";
    static Event<XrSessionState>& OnSessionStateChanged() { return App().Shared<Statics>().changed; }

    std::string_view Id() const override { return FeatureId; }
    void OnSessionStateChange(int oldState, int newState) override;

private:
    struct Statics {
        Event<XrSessionState> changed;
        XrSessionState lastState = XrSessionState::UNKNOWN;
    };
};

/// Turns three of the session's states into scene events, while it is enabled.
class SessionStateFeatureListener : public Component {
public:
    static void Describe(Type<SessionStateFeatureListener>& type);

    SceneEvent<> OnApplicationFocused, OnApplicationVisible, OnApplicationIdle;

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleSessionStateChanged(SessionStateFeature::XrSessionState state);

    bool debugAllStates = false;
};

/// Raises an event when the XR input starts or stops running. Input that runs from the outset counts as starting.
class XRInputRunningListener : public Component {
public:
    static void Describe(Type<XRInputRunningListener>& type);

    SceneEvent<> OnSessionActive, OnSessionInactive;

private:
    void OnStart() override { xrInput = ActiveRuntime().ActiveInputSubsystem(); }
    void OnFrame() override;

    Ref<XrInputSubsystem> xrInput;
    bool isRunning = false;
};

} // namespace Zelvo::XRInteractionSystem
