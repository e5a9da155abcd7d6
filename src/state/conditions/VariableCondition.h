#pragma once

#include "engine/Engine.h"

namespace Zelvo::Utils::ScriptableVariables {

/// An asset that answers one yes-or-no question about shared state. For one that lives inside its owner, see
/// ScriptableVariableCondition; the two families do not mix.
class VariableCondition : public Asset {
public:
    static void Describe(Type<VariableCondition>& type);

    /// Raises one of the two events, also when the answer is the same as before.
    void Check();
    /// The answer alone.
    virtual bool IsSatisfied() { return false; }
    /// Start and stop watching the inputs.
    virtual void Subscribe() {}
    virtual void Unsubscribe() {}

    SceneEvent<> OnConditionSatistied, OnConditionUnsatisfied;
    std::string lastStatus = "not checked";

protected:
    void OnEnable() override;
    void OnDisable() override;
    Ref<const Object> Subscriber() const { return this; }

private:
    bool _dispatchOnChange = false; ///< Checks itself at each change of its inputs.
};

} // namespace Zelvo::Utils::ScriptableVariables

namespace Zelvo {
using namespace Utils::ScriptableVariables;
}
