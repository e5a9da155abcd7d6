#pragma once

#include "engine/Engine.h"

namespace Zelvo::Utils::ScriptableVariables {

class ScriptableVariable;

/// An asset that does one thing with a variable on request, such as saving it. See ExecutePlugin.
class IScriptableVariablePlugin : public Asset {
public:
    static void Describe(Type<IScriptableVariablePlugin>& type);

    virtual void Execute(Ref<ScriptableVariable> variable) = 0;
};

} // namespace Zelvo::Utils::ScriptableVariables
