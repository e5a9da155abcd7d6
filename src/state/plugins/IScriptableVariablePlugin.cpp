/*
 * Offers Execute by name, and includes the full ScriptableVariable, which the interface's header
 * only declares.
 */
#include "state/plugins/IScriptableVariablePlugin.h"

#include "state/variables/ScriptableVariable.h"

namespace Zelvo::Utils::ScriptableVariables {

void IScriptableVariablePlugin::Describe(Type<IScriptableVariablePlugin>& type) {
    type.Operation("Execute", &IScriptableVariablePlugin::Execute);
}

} // namespace Zelvo::Utils::ScriptableVariables
