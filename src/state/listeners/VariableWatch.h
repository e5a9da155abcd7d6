#pragma once

#include "state/variables/ScriptableVariable.h"

namespace Zelvo::Utils::ScriptableVariables {

/// One subscription to the changes of many variables. It remembers which they were, so it ends cleanly whatever has
/// become of the list that they came from.
class VariableWatch {
public:
    /// In place of those watched before. Empty entries are skipped.
    void Start(std::vector<Ref<ScriptableVariable>> variables, const Callback<>& onChange);
    void Stop();

private:
    std::vector<Ref<ScriptableVariable>> _variables;
    Callback<> _onChange;
};

} // namespace Zelvo::Utils::ScriptableVariables
