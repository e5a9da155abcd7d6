#pragma once

#include "state/logging/ExecutionDebugLog.h"
#include "state/references/ScriptableReference.h"

namespace Zelvo::Utils::ScriptableVariables {

/// Turns a bool into four lists of events.
class BoolDispatcher : public Component {
public:
    static void Describe(Type<BoolDispatcher>& type);

protected:
    /// The value, its negation, then the true or the false actions. Each step reads the value anew.
    void Dispatch();

    bool _dispatchOnChange = false;

private:
    virtual bool CurrentValue() const = 0;
    virtual void Send(const BoolEvent& event, bool value) { event.Invoke(value); }

    std::vector<SceneEvent<>> _onVariableTrueActions, _onVariableFalseActions;
    std::vector<BoolEvent> _boolEvents, _notEvents;
};

/// Raises events by a bool, constant or variable: on request, or at each change while it is enabled.
class BoolActions : public BoolDispatcher {
public:
    static void Describe(Type<BoolActions>& type);

    /// Does nothing unless IsActive.
    void ExecuteActions();
    void SetBool(bool value);
    void ToggleBool() { SetBool(!CurrentValue()); }
    /// The component's own lock, which stops SetBool and ToggleBool. The variable's is another.
    void Lock() { _isLocked = true; }
    void Unlock() { _isLocked = false; }

    bool IsActive() const { return _isActive; }
    void SetIsActive(bool isActive) { _isActive = isActive; }
    /// Read when the component is enabled.
    bool DispatchOnChange() const { return _dispatchOnChange; }
    void SetDispatchOnChange(bool dispatch) { _dispatchOnChange = dispatch; }

private:
    void OnEnable() override;
    void OnDisable() override;
    bool CurrentValue() const override { return _boolReference.Value(); }

    BoolReference _boolReference;
    bool _isActive = true, _isLocked = false;
    ExecutionDebugLog _debugLog;
};

/// Follows its variable from creation to destruction, enabled or not.
/// Obsolete: Use Bool Actions in Reference or Value mode.
class BoolVariableActions : public BoolDispatcher {
public:
    static void Describe(Type<BoolVariableActions>& type);

    void ExecuteActions() { Dispatch(); }

private:
    void OnCreate() override;
    void OnStart() override;
    bool CurrentValue() const override { return _boolVariable->Value(); }
    void Send(const BoolEvent& event, bool value) override;

    Ref<BoolVariable> _boolVariable;
    bool _dispatchOnCreate = false, _dispatchOnStart = false;
    std::string _comments; ///< For authors.
};

} // namespace Zelvo::Utils::ScriptableVariables
