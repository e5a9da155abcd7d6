#pragma once

#include "state/conditions/ConditionParts.h"
#include "state/conditions/embedded/ScriptableVariableCondition.h"

namespace Zelvo::Utils::ScriptableVariables {

/// Combines embedded conditions. It checks itself when one of them is checked; it does not make them watch their
/// inputs. Owners may share it: the first start and the last finish do the work, so the two must balance.
class MultipleVariableCondition : public ScriptableVariableCondition {
public:
    using ConditionOperandEnum = ConditionOperand;

    static void Describe(Type<MultipleVariableCondition>& type);

    MultipleVariableCondition();

    bool IsSatisfied() override { return Combine(Parts(), operand); }
    void InitCondition(Ref<Object> owner) override;
    void FinishCondition() override;
    void ResetCondition() override;
    void Subscribe() override;
    void Unsubscribe() override;

    bool _dispatchOnEnable = false; ///< Checks once when the first owner starts it.
    std::vector<std::shared_ptr<ScriptableVariableCondition>> conditions;
    ConditionOperand operand{};

private:
    /// `conditions` as a snapshot, in which an empty entry throws when it is used.
    std::vector<Ref<ScriptableVariableCondition>> Parts() const;

    int checkersSubscribed = 0;
};

} // namespace Zelvo::Utils::ScriptableVariables
