#pragma once

#include "engine/xr/runtime/XrRuntime.h"

namespace Zelvo::Engine {

/// Code that hears of the events in the life of the OpenXR runtime, on the main thread.
class OpenXrFeature {
public:
    virtual ~OpenXrFeature() = default;
    virtual std::string_view Id() const = 0;

    /// A feature that gives false hears nothing more of this instance.
    virtual bool OnInstanceCreate(std::uint64_t /*xrInstance*/) { return true; }
    virtual void OnSystemChange(std::uint64_t /*xrSystem*/) {}
    /// The states are numbered as in OpenXR.
    virtual void OnSessionStateChange(int /*oldState*/, int /*newState*/) {}
    virtual void OnAppSpaceChange(std::uint64_t /*xrSpace*/) {}
};

/// Joins the application to its headset's runtime, and that to the features.
class XrPlugin {
public:
    static XrPlugin& Get() { return App().Shared<XrPlugin>(); }

    /// The one that is connected, or else one that has no headset.
    XrRuntime& Runtime() { return _runtime ? *_runtime : _absent; }
    void Connect(Ref<XrRuntime> runtime) { _runtime = runtime; }

    /// From a start-up hook, ahead of the runtime's start. A second feature of one id is ignored.
    void AddFeature(std::unique_ptr<OpenXrFeature> feature);

    // For the runtime to call. A feature's exception is logged, and the others still hear.
    void NotifyInstanceCreated(std::uint64_t xrInstance);
    void NotifySystemChanged(std::uint64_t xrSystem) { Notify(&OpenXrFeature::OnSystemChange, xrSystem); }
    void NotifySessionState(int oldState, int newState) {
        Notify(&OpenXrFeature::OnSessionStateChange, oldState, newState);
    }
    void NotifyAppSpaceChanged(std::uint64_t xrSpace) { Notify(&OpenXrFeature::OnAppSpaceChange, xrSpace); }

private:
    template <class... Args>
    void Notify(void (OpenXrFeature::*hook)(Args...), Args... args) const {
        for (OpenXrFeature* feature : _listening) Contained(nullptr, [&] { (feature->*hook)(args...); });
    }

    XrRuntime _absent;
    Ref<XrRuntime> _runtime;
    std::vector<std::unique_ptr<OpenXrFeature>> _features;
    std::vector<OpenXrFeature*> _listening;
};

inline XrRuntime& ActiveRuntime() { return XrPlugin::Get().Runtime(); }

} // namespace Zelvo::Engine
