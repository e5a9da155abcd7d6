#pragma once

#include "engine/Engine.h"

namespace Zelvo::Utils::ScriptableVariables {

enum class ConditionStatus { SATISFIED, UNSATISFIED, NOTCHECKED };

struct ScriptableVariableConditionEvents {
    static void Describe(Type<ScriptableVariableConditionEvents>& type);

    /// These two still see the status from before the check.
    SceneEvent<> OnConditionSatistied, OnConditionUnsatisfied;
    SceneEvent<> OnConditionChecked;
};

/// A yes-or-no question that lives inside a component or an asset, which starts and finishes it. It listens by its
/// address, so lists hold it by shared pointer. A new kind names this class as its Base, and is registered.
class ScriptableVariableCondition : public Tracked {
public:
    static void Describe(Type<ScriptableVariableCondition>& type);

    /// Raises the events, also when the answer is the same as before.
    bool Check();
    /// The answer alone.
    virtual bool IsSatisfied() { return false; }

    virtual void InitCondition(Ref<Object> owner);
    virtual void FinishCondition();
    virtual void ResetCondition() { status = ConditionStatus::NOTCHECKED; }
    /// Start and stop watching the inputs.
    virtual void Subscribe() {}
    virtual void Unsubscribe() {}

    ConditionStatus Status() const { return status; }
    void SetStatus(ConditionStatus value) { status = value; }

    ScriptableVariableConditionEvents _events;
    bool _dispatchOnChange = false; ///< Checks itself at each change of its inputs, from start to finish.

protected:
    /// With none, variables take no subscription.
    Ref<const Object> Subscriber() const { return variableOwner; }

    ConditionStatus status = ConditionStatus::NOTCHECKED;
    Ref<Object> variableOwner;
};

/// Describes a condition in words.
class IConditionSerializer {
public:
    virtual ~IConditionSerializer() = default;
    /// None for a condition that is null, or of a kind that it does not know.
    virtual OptionalText SerializeCondition(const ScriptableVariableCondition* condition) = 0;
};

} // namespace Zelvo::Utils::ScriptableVariables

namespace Zelvo {
using namespace Utils::ScriptableVariables;
}
