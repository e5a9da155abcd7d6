/*
 * Evaluates conditions on what interactors, interactables and contact tools are doing. IsSatisfied
 * answers from the current state or a remembered object, and the subscriptions lead to Check,
 * which comes from the base class, when something changes. InteractorCondition listens on two
 * levels, to the variable and to the interactor in it, while the other two listen to a single
 * source. Subscriptions are cleared before new ones are added, so that a repeated start does not
 * make one event arrive twice.
 */
#include "interaction/variables/InteractionConditions.h"

namespace Zelvo::XRInteractionKit::ScriptableVariables {

void BaseInteractableCondition::Describe(Type<BaseInteractableCondition>& type) {
    type.Base<ScriptableVariableCondition>()
        .Field("variable", &BaseInteractableCondition::variable)
        .Field("_reference", &BaseInteractableCondition::_reference)
        .Field("operand", &BaseInteractableCondition::operand);
}

bool BaseInteractableCondition::IsSatisfied() {
    using enum BaseInteractableConditionOperandEnum;
    switch (operand) {
    // Compares which object it is, not its contents. Two variables that both hold none count as
    // equal.
    case IS_EQUAL_TO_REFERENCE: return variable->Value().Get() == _reference->Value().Get();
    case IS_NULL: return !variable->Value();
    case IS_NOT_NULL: return static_cast<bool>(variable->Value());
    }
    return false;
}

void BaseInteractableCondition::Subscribe() {
    _subscriptions.Clear();
    _subscriptions.Add(variable, &ScriptableVariable::OnValueChanged, this, &BaseInteractableCondition::Check);
}

void InteractorCondition::Describe(Type<InteractorCondition>& type) {
    type.Base<ScriptableVariableCondition>()
        .Field("interactorVariable", &InteractorCondition::interactorVariable)
        .Field("interactableTag", &InteractorCondition::interactableTag)
        .Field("operand", &InteractorCondition::operand);
}

bool InteractorCondition::IsSatisfied() {
    using enum InteractorConditionOperandEnum;
    // Covers a call before InitCondition, or one after the variable was last seen empty.
    if (!targetInteractor) targetInteractor = interactorVariable->Value();
    // NOT_SELECTED is false here too, so it is the opposite of SELECTED just while there is an
    // interactor.
    if (!targetInteractor) return false;
    switch (operand) {
    case SELECTED: return Gadget::IsAnyOf({interactableTag}, targetInteractor->FirstSelected());
    case NOT_SELECTED: return !Gadget::IsAnyOf({interactableTag}, targetInteractor->FirstSelected());
    case ON_HOVER: return Gadget::IsAnyOf({interactableTag}, targetInteractor->FirstHovered());
    case INTERACTOR_EMPTY: return !targetInteractor->HasSelection();
    }
    return false;
}

void InteractorCondition::InitCondition(Ref<Object> owner) {
    ScriptableVariableCondition::InitCondition(owner);
    _toVariable.Clear();
    _toVariable.Add(interactorVariable, &ScriptableVariable::OnValueChanged, this,
                    &InteractorCondition::HandleInteractorChanged);
    // Called by hand once, because an interactor that is already in the variable raises no change.
    HandleInteractorChanged();
}

void InteractorCondition::FinishCondition() {
    ScriptableVariableCondition::FinishCondition();
    _toVariable.Clear();
    _toInteractor.Clear();
    targetInteractor = nullptr;
}

void InteractorCondition::HandleInteractorChanged() {
    // The old interactor is let go first, or its events would go on calling Check after the
    // variable has moved on.
    _toInteractor.Clear();
    targetInteractor = interactorVariable->Value();
    // Without dispatch the target is still kept up to date, as IsSatisfied reads it.
    if (!targetInteractor || !_dispatchOnChange) return;
    _toInteractor.Add(targetInteractor, &BaseInteractor::SelectEntered, this, &InteractorCondition::Check);
    _toInteractor.Add(targetInteractor, &BaseInteractor::SelectExited, this, &InteractorCondition::Check);
    _toInteractor.Add(targetInteractor, &BaseInteractor::HoverEntered, this, &InteractorCondition::Check);
    Check();
}

void ContactToolCondition::Describe(Type<ContactToolCondition>& type) {
    type.Base<ScriptableVariableCondition>()
        .Field("contactToolReceiverVariable", &ContactToolCondition::contactToolReceiverVariable)
        .Field("gadgetAccepted", &ContactToolCondition::gadgetAccepted)
        .Field("operand", &ContactToolCondition::operand);
}

bool ContactToolCondition::IsSatisfied() {
    using enum ContactToolConditionOperandEnum;
    // A tool with another tag counts as no contact, and so does the time before the first
    // activation: HAS_NO_CONTACT is then satisfied and HAS_CONTACT_MADE is not.
    const bool hasContact = _contactTool && _contactTool->GetGadgetTag() == gadgetAccepted;
    return operand == (hasContact ? HAS_CONTACT_MADE : HAS_NO_CONTACT);
}

void ContactToolCondition::Subscribe() {
    // Cleared ahead of the test below, so that an old subscription ends even if there is no
    // variable any more.
    _subscriptions.Clear();
    if (!contactToolReceiverVariable) return;
    _subscriptions.Add(contactToolReceiverVariable->Value(), &XRContactToolReceiver::OnActivation, this,
                       &ContactToolCondition::HandleActivation);
}

void ContactToolCondition::HandleActivation(const XRActionEventArgs& args) {
    // Stored before Check, so that the answer is about this tool.
    _contactTool = args.ContactTool;
    Check();
}

} // namespace Zelvo::XRInteractionKit::ScriptableVariables
