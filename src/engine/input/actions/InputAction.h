#pragma once

#include "engine/input/actions/ActionDefinition.h"
#include "engine/input/bindings/BindingSource.h"

namespace Zelvo::Engine {

class InputAction;

/// An action passes through Canceled only during that callback.
enum class ActionPhase { Disabled, Waiting, Started, Performed, Canceled };

/// What an action's callbacks are given.
struct ActionContext {
    Ref<InputAction> action;
    ActionPhase phase = ActionPhase::Waiting;
    InputValue value; ///< Nothing for a cancellation.
    double time = 0;  ///< Real seconds since the application began.
};

/// Something that the user can do, such as "Select", apart from the controls that do it. It is part of an ActionAsset,
/// or a stored field of its own. It begins disabled. A callback may do anything, even destroy the action.
class InputAction : public Tracked {
public:
    InputAction() : InputAction(ActionDefinition()) {}
    /// Throws InputError when a binding is malformed.
    explicit InputAction(ActionDefinition definition) { Define(std::move(definition)); }
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& Name() const { return _definition.name; }
    const ActionDefinition& Definition() const { return _definition; }
    /// Disables it, and gives it other bindings. Throws InputError.
    void Define(ActionDefinition definition);
    void SetFilter(BindingFilter filter);

    bool IsEnabled() const { return _phase != ActionPhase::Disabled; }
    void Enable();
    /// Cancels it if it is under way.
    void Disable();

    ActionPhase GetPhase() const { return _phase; }
    bool WasPerformedThisFrame() const;
    bool IsPressed() const;
    /// Nothing while it is disabled or has no control, and while its interactions hold its controls back.
    InputValue Value() const;
    /// See InputValue::As.
    template <class T>
    T ReadValue() const {
        return Value().As<T>();
    }
    /// Those that its bindings name on the devices that are present; none while it is disabled.
    const std::vector<Ref<InputControl>>& Controls() const { return _controls; }

    Event<const ActionContext&> OnStarted, OnPerformed, OnCanceled;

private:
    using Verdict = InputInteraction::Verdict;

    /// A source with what it last read. One without interactions is "plain", and shares `_plain` with its like.
    struct Feed {
        BindingSource source;
        std::vector<std::unique_ptr<InputInteraction>> interactions;
        InputReading last;
    };

    static std::deque<Feed> FeedsOf(const ActionDefinition& definition);
    void Resolve();
    void Unlisten();
    void HandleDevicesChanged();
    void HandleControlChanged();
    void HandleUpdate();

    InputReading StrongestPlain() const;
    const InputInteraction* EngagedInteraction() const;
    void Abort(Feed& feed);
    void Weigh(const InputInteraction& interaction, Verdict verdict);
    void Announce();

    ActionDefinition _definition;
    BindingFilter _filter;
    std::deque<Feed> _feeds;
    std::unique_ptr<InputInteraction> _plain;
    InputReading _lastPlain;
    std::vector<Ref<InputControl>> _controls;

    ActionPhase _phase = ActionPhase::Disabled;
    bool _isUnderWay = false; ///< What the phase will come to once `_steps` are announced.
    bool _isCheckDue = false;
    std::vector<std::pair<ActionPhase, InputValue>> _steps;
    std::int64_t _performedFrame = -1;
};

/// Stored as its ActionDefinition. A copy begins disabled, and without listeners.
template <>
struct Codec<InputAction> {
    static void Read(InputAction& action, const Json& node, Reader& reader);
    static Json Write(const InputAction& action) { return Codec<ActionDefinition>::Write(action.Definition()); }
    static void Copy(InputAction& to, const InputAction& from) { to.Define(from.Definition()); }
};

} // namespace Zelvo::Engine
