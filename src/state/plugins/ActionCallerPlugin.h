/*
 * Forwards a run to the plug-in held in its one field, so that the target can be swapped in the
 * asset without touching whoever calls this one.
 */
#pragma once

#include "state/variables/ScriptableVariable.h"

namespace Zelvo::Utils::ScriptableVariables {

/// Hands the variable on to another plug-in. T only tells kinds apart.
template <class T>
class ActionCallerPlugin : public IScriptableVariablePlugin {
public:
    static void Describe(Type<ActionCallerPlugin>& type) {
        type.template Base<IScriptableVariablePlugin>().Field("_targetPlugin", &ActionCallerPlugin::_targetPlugin);
    }

    void Execute(Ref<ScriptableVariable> variable) override {
        if (_targetPlugin) return _targetPlugin->Execute(variable);
        Log::Warning("[ActionCallerPlugin] Target plugin is null on '" + Name() + "'. Nothing will be executed.");
    }

private:
    // The target may be another forwarder, but the chain must not lead back here, or Execute would
    // call itself without end.
    Ref<IScriptableVariablePlugin> _targetPlugin;
};

class ActionCallerPluginAsset : public ActionCallerPlugin<Object> {};

} // namespace Zelvo::Utils::ScriptableVariables
