#pragma once

#include "state/variables/ScriptableVariable.h"

namespace Zelvo::Utils::ScriptableVariables {

/// While enabled, fires at each change of a variable of any type.
class VariableValueChangeListener : public Component {
public:
    static void Describe(Type<VariableValueChangeListener>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RaiseValueChangeEvent();

    Ref<ScriptableVariable> _scriptableVariable;
    SceneEvent<> _onValueChanged;
    bool _debugToConsole = false;
};

/// While enabled, fires when a variable is locked or unlocked.
class VariableLockedChangeListener : public Component {
public:
    static void Describe(Type<VariableLockedChangeListener>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RaiseVariableLockedEvent(bool toState);

    Ref<ScriptableVariable> _scriptableVariable;
    BoolEvent _onVariableLockedChanged;
    SceneEvent<> _onVariableLocked, _onVariableUnlocked;
};

} // namespace Zelvo::Utils::ScriptableVariables
