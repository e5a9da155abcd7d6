/*
 * Adds one callback to many variables and later removes it from those same variables.
 */
#include "state/listeners/VariableWatch.h"

namespace Zelvo::Utils::ScriptableVariables {

void VariableWatch::Start(std::vector<Ref<ScriptableVariable>> variables, const Callback<>& onChange) {
    // Has to come first, since it needs the old list and the old callback to unsubscribe.
    Stop();
    _variables = std::move(variables);
    _onChange = onChange;
    for (const auto& variable : _variables) {
        if (variable) variable->OnValueChanged.Add(_onChange);
    }
}

void VariableWatch::Stop() {
    for (const auto& variable : std::exchange(_variables, {})) {
        if (variable) variable->OnValueChanged.Remove(_onChange);
    }
}

} // namespace Zelvo::Utils::ScriptableVariables
