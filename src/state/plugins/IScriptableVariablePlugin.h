#pragma once

#include "engine/Engine.h"

namespace Zelvo::Utils::ScriptableVariables {

class ScriptableVariable;

/// An operation that is run on a variable on request.
class IScriptableVariablePlugin {
public:
    virtual ~IScriptableVariablePlugin() = default;
    virtual void Execute(Ref<ScriptableVariable> variable) = 0;
};

} // namespace Zelvo::Utils::ScriptableVariables
