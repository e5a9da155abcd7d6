#pragma once

#include "engine/scene/events/Callback.h"
#include "engine/scene/objects/Lookups.h"
#include "engine/scene/objects/Object.h"
#include "engine/scene/waiting/Routine.h"

#include <array>
#include <concepts>
#include <optional>

namespace Zelvo::Engine {

class Transform;

/// The hooks that run over and over. A component is listed only for those that its class overrides.
enum class Hook { PhysicsStep, Frame, AfterFrame, Gui };
inline constexpr std::size_t HookCount = 4;

/// Behaviour on a scene object.
///
/// Life cycle: construct, apply stored fields, OnCreate (when the object first is active in a scene, even if the
/// component is disabled), OnEnable, OnStart (once, before its first frame), then OnDisable and OnDestroy (only after
/// an OnCreate). Where many components come to life together, all are created before any is enabled.
/// An exception that leaves a hook is logged, and ends that call only.
class Component : public Object, public Lookups<Component> {
public:
    static void Describe(Type<Component>& type);
    ~Component() override;

    const std::string& Name() const final;
    void SetName(std::string name) final;
    SceneObject& Owner() const { return *_owner; }
    Transform& GetTransform() const;

    /// The component's own flag, whatever the state of its object.
    bool IsEnabled() const { return _enabled; }
    /// Runs OnEnable or OnDisable at once, if the object is active.
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    /// Runs the routine up to its first wait. It survives disabling, and ends when the object is deactivated or
    /// destroyed. On an inactive object it is refused with an error in the log.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls a member function after so many scaled seconds. Calls stack; only cancelling or destruction stops them.
    template <class C>
    void CallAfter(float seconds, void (C::*method)()) {
        Schedule({static_cast<C*>(this), method}, seconds, std::nullopt);
    }
    /// As CallAfter, and then again every `period` seconds, at most once a frame.
    template <class C>
    void CallRepeatedly(float seconds, float period, void (C::*method)()) {
        Schedule({static_cast<C*>(this), method}, seconds, period);
    }
    template <class C>
    void CancelCalls(void (C::*method)()) {
        Unschedule({static_cast<C*>(this), method});
    }

    /// One flag for each Hook. An override that we may not name, or that has another class, is T's own.
    template <class T>
    static constexpr std::array<bool, HookCount> HooksOf() {
        using Inherited = void (Component::*)();
        constexpr bool physicsStep = !requires { requires std::same_as<decltype(&T::OnPhysicsStep), Inherited>; };
        constexpr bool frame = !requires { requires std::same_as<decltype(&T::OnFrame), Inherited>; };
        constexpr bool afterFrame = !requires { requires std::same_as<decltype(&T::OnAfterFrame), Inherited>; };
        constexpr bool gui = !requires { requires std::same_as<decltype(&T::OnGui), Inherited>; };
        return {physicsStep, frame, afterFrame, gui};
    }

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnAfterFrame() {}
    /// Once a frame, between layout and drawing: the place for immediate-mode labels and buttons.
    virtual void OnGui() {}
    /// IsEnabled() is still true here when it is the object that was switched off.
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // These three reach every component of an active object, enabled or not.
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Lookups<Component>;
    friend class SceneObject;
    friend class World;

    const SceneObject& SearchStart() const { return *_owner; }
    void Schedule(const Callback<>& call, float seconds, std::optional<float> period);
    void Unschedule(const Callback<>& call);

    void CreateIfDue();
    /// Runs OnEnable or OnDisable if the flags call for it.
    void Refresh();
    void RunDestroyHook();
    /// Ends the lifetime as Tracked's does. A scene object ends its components through this too.
    void Expire();
    void TearDown() override;

    SceneObject* _owner = nullptr;
    const TypeInfo* _type = nullptr;
    bool _enabled = true;
    bool _isCreated = false;
    bool _isRunning = false; ///< Between OnEnable and OnDisable.
    bool _isStarted = false;
    bool _isEnding = false;
    std::array<int, HookCount> _hookSlots{-1, -1, -1, -1}; ///< Where the World lists it.
    std::vector<RoutineHandle> _routines;
};

} // namespace Zelvo::Engine
