#pragma once

#include "state/variables/ScriptableVariable.h"

namespace Zelvo::Utils::ScriptableVariables {

/// A variable and the value expected of it, as text: "true", "4", "0.5", "1;2;3".
struct VariableState {
    static void Describe(Type<VariableState>& type);

    /// False for a text that cannot be read, and for anything but a bool, string, float, int or vector variable.
    bool IsMet() const;

    Ref<ScriptableVariable> variable;
    OptionalText expectedState;
};

/// Tells on request whether each of a list of variables has its expected value.
class ScriptableVariablesChecker : public Component {
public:
    static void Describe(Type<ScriptableVariablesChecker>& type);

    bool Check();
    /// Checks, and logs the answer.
    void EditorCheck();

    std::vector<VariableState> variables;
    SceneEvent<> OnSuccessfulCheck, OnFailedCheck;
};

} // namespace Zelvo::Utils::ScriptableVariables
