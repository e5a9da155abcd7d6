/*
 * Drives a component from creation to teardown by comparing flags. Refresh holds the wanted state,
 * IsActiveAndEnabled, against _isRunning, and on a difference updates the World's lists and runs
 * the matching hook. SetEnabled and TearDown only change a flag and then rely on it. CreateIfDue
 * must have run first, since Refresh enables nothing that is not created.
 */
#include "engine/scene/objects/Component.h"

#include "engine/scene/application/Application.h"
#include "engine/scene/description/Type.h"
#include "engine/scene/objects/Transform.h"
#include "engine/scene/objects/World.h"
#include "engine/scene/waiting/Scheduler.h"

#include <fmt/format.h>

namespace Zelvo::Engine {

void Component::Describe(Type<Component>& type) {
    type.Field("enabled", &Component::_enabled)
        .Property("Enabled", &Component::IsEnabled, &Component::SetEnabled)
        .Operation("SetEnabled", &Component::SetEnabled)
        .Operation("StopAllRoutines", &Component::StopAllRoutines);
}

const std::string& Component::Name() const { return _owner ? _owner->Name() : Object::Name(); }
void Component::SetName(std::string name) { _owner->SetName(std::move(name)); }
Transform& Component::GetTransform() const { return _owner->GetTransform(); }
bool Component::IsActiveAndEnabled() const { return _enabled && !_isEnding && _owner->IsActiveInScene(); }

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_isEnding || !_owner->IsActiveInScene()) {
        Log::Error(fmt::format("A routine of {} was not started, because '{}' is inactive.", TypeName(), Name()), this);
        return {};
    }
    // Ended routines are swept out only when the list is full: with 4 slots, 4 handles and 3 of
    // them ended, one stays and nothing is reallocated.
    if (_routines.size() == _routines.capacity()) {
        std::erase_if(_routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    }
    // Listed before its first step, which may already stop all routines.
    RoutineHandle handle(std::move(routine), this);
    _routines.push_back(handle);
    handle.Begin();
    return handle;
}

void Component::StopAllRoutines() {
    if (_routines.empty()) return;
    // The list is emptied first, so that whatever a stop sets off cannot change the one being
    // walked.
    for (const RoutineHandle& routine : std::exchange(_routines, {})) routine.Stop();
}

void Component::Schedule(const Callback<>& call, float seconds, std::optional<float> period) {
    App().GetScheduler().Schedule(call, seconds, period);
}

void Component::Unschedule(const Callback<>& call) { App().GetScheduler().Cancel(call); }

void Component::CreateIfDue() {
    if (_isCreated || _isEnding || !_owner->IsActiveInScene()) return;
    // Set before the hook, so that a nested call cannot run OnCreate twice.
    _isCreated = true;
    Contained(this, [this] { OnCreate(); });
}

void Component::Refresh() {
    if (_isCreated && _isRunning != IsActiveAndEnabled()) {
        // Flipped before the hook: an OnEnable that calls SetEnabled(false) gets its OnDisable at
        // once, nested inside it.
        _isRunning = !_isRunning;
        if (_isRunning) {
            App().GetWorld().Enlist(*this);
            Contained(this, [this] { OnEnable(); });
        } else {
            App().GetWorld().Delist(*this);
            Contained(this, [this] { OnDisable(); });
        }
    }
    // Asks about the object and not _enabled, which is why routines outlive disabling.
    if (_isEnding || !_owner->IsActiveInScene()) StopAllRoutines();
}

void Component::RunDestroyHook() {
    if (std::exchange(_isCreated, false)) Contained(this, [this] { OnDestroy(); });
}

Component::~Component() = default;

void Component::Expire() { Tracked::Expire(); }

void Component::TearDown() {
    if (_isEnding) return;
    // Makes IsActiveAndEnabled false, so that Refresh disables and stops routines, and turns a
    // repeated TearDown into a no-op.
    _isEnding = true;
    Refresh();
    RunDestroyHook();
    Expire();
    _owner->Release(*this);
}

} // namespace Zelvo::Engine
