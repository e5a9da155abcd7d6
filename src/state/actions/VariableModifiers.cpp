/*
 * Exposes the operations of the components that write variables, and ties a slider's change event
 * to an integer variable. OnCreate has to find the slider before OnEnable adds the handler to it,
 * and OnDisable removes that handler again.
 */
#include "state/actions/VariableModifiers.h"

#include "engine/ui/controls/Slider.h"

namespace Zelvo::Utils::ScriptableVariables::Modifiers {

void BoolSetter::Describe(Type<BoolSetter>& type) {
    type.Operation("SetTrue", &BoolSetter::SetTrue).Operation("SetFalse", &BoolSetter::SetFalse);
}

void SliderToIntVariable::Describe(Type<SliderToIntVariable>& type) {
    type.Requires<Slider>()
        .Field("_intVariable", &SliderToIntVariable::_intVariable)
        .Operation("UpdateVariable", &SliderToIntVariable::UpdateVariable);
}

void SliderToIntVariable::OnCreate() { _slider = GetComponent<Slider>(); }

void SliderToIntVariable::OnEnable() { _slider->OnValueChanged.Add(this, &SliderToIntVariable::UpdateVariable); }

void SliderToIntVariable::OnDisable() {
    // Unlike OnEnable, this tolerates a slider that is no longer there.
    if (_slider) _slider->OnValueChanged.Remove(this, &SliderToIntVariable::UpdateVariable);
}

} // namespace Zelvo::Utils::ScriptableVariables::Modifiers
