/*
 * Plays the part of an OpenXR runtime towards the XrPlugin and its features. Start connects it and
 * sends the events of a session's beginning; later state changes and recentering go the same way.
 * The system's name is reached as in OpenXR, by looking up a function's address and calling it
 * with a record to fill.
 */
#include "engine/xr/simulator/SimulatedRuntime.h"

#include "engine/xr/runtime/XrPlugin.h"

namespace Zelvo::Engine {
namespace {

constexpr std::uint64_t InstanceHandle = 1, SystemId = 2;
constexpr int Success = 0, Failure = -1;

int GetSystemProperties(std::uint64_t instance, std::uint64_t system, void* properties) {
    constexpr std::int32_t RecordType = 5;
    constexpr std::size_t NameOffset = 28, NameSize = 256;
    std::int32_t type = 0;
    // The record comes as an untyped pointer, so its type is copied out and checked before
    // anything is written.
    std::memcpy(&type, properties, sizeof type);
    if (instance != InstanceHandle || system != SystemId || type != RecordType) return Failure;

    std::string name = ToText(SimulatedRuntime::Get().systemName);
    // Cuts or pads with zero bytes to the field's full size, so that nothing of an earlier name
    // remains.
    name.resize(NameSize);
    name.copy(static_cast<char*>(properties) + NameOffset, NameSize);
    return Success;
}

int GetInstanceProcAddr(std::uint64_t instance, const char* name, XrFunction* function) {
    const bool isKnown = instance == InstanceHandle && std::string_view(name) == "xrGetSystemProperties" &&
                         SimulatedRuntime::Get().systemName;
    *function = isKnown ? reinterpret_cast<XrFunction>(&GetSystemProperties) : nullptr;
    return isKnown ? Success : Failure;
}

} // namespace

void SimulatedRuntime::Start() {
    constexpr int Idle = 1, Focused = 5;
    // Set ahead of the notifications, so that a feature that calls Start from one of them does not
    // begin it again.
    if (std::exchange(_isStarted, true)) return;
    XrPlugin& plugin = XrPlugin::Get();
    plugin.Connect(this);
    // Comes first, because it fills the list of listening features that the later notifications go
    // to.
    plugin.NotifyInstanceCreated(InstanceHandle);
    plugin.NotifySystemChanged(SystemId);
    // Features hear each step: 0 to 1, 1 to 2, and so on up to 4 to 5.
    for (int state = Idle; state <= Focused; ++state) SetSessionState(state);
}

void SimulatedRuntime::SetSessionState(int state) {
    XrPlugin::Get().NotifySessionState(std::exchange(_sessionState, state), state);
}

void SimulatedRuntime::Recenter() {
    // Counts up, so that each recentering reports a space number not used before.
    XrPlugin::Get().NotifyAppSpaceChanged(++_appSpace);
    _input.OnTrackingOriginUpdated.InvokeContained(_input);
}

XrGetInstanceProcAddr SimulatedRuntime::ProcAddressLookup() const { return &GetInstanceProcAddr; }

bool SimulatedRuntime::TryGetBoundsRectangle(ReferenceSpace space, Vector2& size) const {
    if (space != ReferenceSpace::Stage || !playArea) return false;
    size = *playArea;
    return true;
}

bool SimulatedRuntime::Input::TryGetBoundaryPoints(std::vector<Vector3>& points) const {
    if (!Get().playArea) return false;
    // The corners go round the floor in order. An area of 2 by 2 gives (-1, 0, -1), (-1, 0, 1),
    // (1, 0, 1) and (1, 0, -1).
    const Vector2 half = *Get().playArea / 2.0f;
    points = {{-half.x, 0, -half.y}, {-half.x, 0, half.y}, {half.x, 0, half.y}, {half.x, 0, -half.y}};
    return true;
}

} // namespace Zelvo::Engine
