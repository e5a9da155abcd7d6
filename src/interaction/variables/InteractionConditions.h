#pragma once

#include "interaction/variables/InteractionVariables.h"
#include "state/conditions/embedded/ScriptableVariableCondition.h"

namespace Zelvo::XRInteractionKit::ScriptableVariables {

// An operand that does not exist is never satisfied.

/// Asks about the interactable in a variable.
class BaseInteractableCondition : public ScriptableVariableCondition {
public:
    enum class BaseInteractableConditionOperandEnum { IS_EQUAL_TO_REFERENCE, IS_NULL, IS_NOT_NULL };

    static void Describe(Type<BaseInteractableCondition>& type);

    bool IsSatisfied() override;
    void Subscribe() override;
    void Unsubscribe() override { _subscriptions.Clear(); }

    Ref<BaseInteractableVariable> variable, _reference;
    BaseInteractableConditionOperandEnum operand{};

private:
    Subscriptions _subscriptions;
};

/// Asks what the interactor in a variable holds or hovers first. Without an interactor it is never satisfied.
class InteractorCondition : public ScriptableVariableCondition {
public:
    enum class InteractorConditionOperandEnum { SELECTED, NOT_SELECTED, ON_HOVER, INTERACTOR_EMPTY };

    static void Describe(Type<InteractorCondition>& type);

    bool IsSatisfied() override;
    /// From here on it follows the variable. If it dispatches on change, it checks at each new interactor, and whenever
    /// that selects, releases or begins to hover.
    void InitCondition(Ref<Object> owner) override;
    void FinishCondition() override;

    Ref<BaseInteractorVariable> interactorVariable;
    Ref<GadgetTag> interactableTag;
    InteractorConditionOperandEnum operand{};

private:
    void HandleInteractorChanged();

    Ref<BaseInteractor> targetInteractor;
    Subscriptions _toVariable, _toInteractor;
};

/// Asks about the tool that last activated a receiver: the one that the variable held when the condition subscribed.
class ContactToolCondition : public ScriptableVariableCondition {
public:
    enum class ContactToolConditionOperandEnum { HAS_CONTACT_MADE, HAS_NO_CONTACT };

    static void Describe(Type<ContactToolCondition>& type);

    bool IsSatisfied() override;
    void Subscribe() override;
    void Unsubscribe() override { _subscriptions.Clear(); }

    Ref<ContactToolReceiverVariable> contactToolReceiverVariable;
    Ref<GadgetTag> gadgetAccepted;
    ContactToolConditionOperandEnum operand{};

private:
    void HandleActivation(const XRActionEventArgs& args);

    Ref<XRContactTool> _contactTool;
    Subscriptions _subscriptions;
};

} // namespace Zelvo::XRInteractionKit::ScriptableVariables
