/*
 * Adds flipping, drawing and copying to a bool variable, each as an ordinary write that a lock
 * stops.
 */
#pragma once

#include "state/variables/ScriptableVariable.h"

namespace Zelvo::Utils::ScriptableVariables {

class BoolVariable : public ScriptableVariableOf<bool> {
public:
    static void Describe(Type<BoolVariable>& type);

    void Switch() { SetValue(!Value()); }
    // A draw of exactly 0.5 gives true; drawing the value already held raises no event.
    void Randomize() { SetValue(App().GetRandom().Value() >= 0.5f); }
    void CopyVariableValueFrom(Ref<BoolVariable> variable) { SetValue(variable->Value()); }
};

} // namespace Zelvo::Utils::ScriptableVariables
