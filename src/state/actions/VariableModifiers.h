#pragma once

// Components that write variables.

#include "state/variables/BoolVariable.h"
#include "state/variables/IntVariable.h"

namespace Zelvo::Engine {
class Slider;
}

namespace Zelvo::Utils::ScriptableVariables::Modifiers {

/// Sets whichever bool variable a scene event hands it.
class BoolSetter : public Component {
public:
    static void Describe(Type<BoolSetter>& type);

    void SetTrue(Ref<BoolVariable> variable) const { variable->SetValue(true); }
    void SetFalse(Ref<BoolVariable> variable) const { variable->SetValue(false); }
};

/// Copies a bool, text, integer, float or vector variable to another of the very same class.
class ScriptableVariableCopy : public Component {
public:
    static void Describe(Type<ScriptableVariableCopy>& type);

    /// A pair that is not allowed is an error in the log; one of any other kind is left alone.
    void CopyValue();
    void CheckIfCopyIsAllowed() { _copyAllowed = !VariablesMissing() && !DifferentTypes(); }
    bool VariablesMissing() const { return !_copyFrom || !_copyTo; }
    /// False while either is missing.
    bool DifferentTypes() const { return !VariablesMissing() && &_copyFrom->GetType() != &_copyTo->GetType(); }

private:
    void OnValuesEdited() override { CheckIfCopyIsAllowed(); }

    Ref<ScriptableVariable> _copyFrom, _copyTo;
    bool _copyAllowed = false;
};

/// While enabled, writes each change of the slider beside it to a variable, without the fraction.
class SliderToIntVariable : public Component {
public:
    static void Describe(Type<SliderToIntVariable>& type);

    void UpdateVariable(float value) { _intVariable->SetValue(TruncateToInt(value)); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<IntVariable> _intVariable;
    Ref<Slider> _slider;
};

} // namespace Zelvo::Utils::ScriptableVariables::Modifiers
