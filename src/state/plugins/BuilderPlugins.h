#pragma once

#include "state/variables/ScriptableVariable.h"

namespace Zelvo::Utils::ScriptableVariables {

/// A plug-in for variables whose value is a T.
template <class T>
class VariablePlugin : public IScriptableVariablePlugin {
public:
    static void Describe(Type<VariablePlugin>& type) {
        type.template Base<IScriptableVariablePlugin>().Field("_variable", &VariablePlugin::_variable);
    }

    void Execute(Ref<ScriptableVariable>) override {}

protected:
    /// Makes it the variable of this run. False for one of another value type.
    bool Take(Ref<ScriptableVariable> variable) {
        const auto typed = variable.As<ScriptableVariableOf<T>>();
        if (typed) _variable = typed;
        return static_cast<bool>(typed);
    }

    Ref<ScriptableVariableOf<T>> _variable;
};

/// The base of plug-ins that write a folder's path into a variable.
template <class T>
class PathBuilderPlugin : public VariablePlugin<T> {
public:
    static void Describe(Type<PathBuilderPlugin>& type) {
        type.template Base<VariablePlugin<T>>().Field("upperFolderString", &PathBuilderPlugin::upperFolderString);
    }

    std::string upperFolderString;
};

/// The base of plug-ins that write an address into a variable.
template <class T>
class UrlBuilderPlugin : public VariablePlugin<T> {};

} // namespace Zelvo::Utils::ScriptableVariables
