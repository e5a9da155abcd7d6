#pragma once

#include "engine/Engine.h"

namespace Zelvo::Engine {

/// The source of a runtime's tracked devices.
class XrInputSubsystem : public Tracked {
public:
    virtual bool IsRunning() const = 0;
    /// Replaces the list's content with the corners of the play area, in the player's room.
    virtual bool TryGetBoundaryPoints(std::vector<Vector3>& points) const = 0;

    /// The view has been recentered.
    Event<Ref<XrInputSubsystem>> OnTrackingOriginUpdated;
};

/// The numbers are OpenXR's.
enum class ReferenceSpace { View = 1, Local = 2, Stage = 3 };

// The OpenXR entry points that are called by address. A result of 0 is success.
using XrFunction = void (*)();
using XrGetInstanceProcAddr = int (*)(std::uint64_t instance, const char* name, XrFunction* function);
using XrGetSystemProperties = int (*)(std::uint64_t instance, std::uint64_t system, void* properties);

/// What the engine asks of a headset's runtime, beyond its input devices. This base is the answer without a headset.
/// A backend overrides it, connects itself to the XrPlugin, and tells that of the events of its life.
class XrRuntime : public Tracked {
public:
    // These two may throw.
    virtual bool IsDeviceActive() const { return false; }
    virtual std::string DeviceName() const { return {}; }
    /// Whether somebody wears the headset; none when it cannot tell.
    virtual std::optional<bool> UserPresence() const { return std::nullopt; }

    virtual std::vector<Ref<XrInputSubsystem>> InputSubsystems() { return {}; }
    /// That of the active loader; may be none.
    virtual Ref<XrInputSubsystem> ActiveInputSubsystem() { return {}; }

    /// May be null.
    virtual XrGetInstanceProcAddr ProcAddressLookup() const { return nullptr; }

    // The vendor's extensions.
    /// The width along x and the height along z, in metres. A failure leaves `size` as it is.
    virtual bool TryGetBoundsRectangle(ReferenceSpace /*space*/, Vector2& /*size*/) const { return false; }
    virtual void SetSeeThrough(bool /*isOn*/) {}
};

} // namespace Zelvo::Engine
