/*
 * Connects interactors and interactables to shared variables: one method selects an object into
 * the interactor that a variable holds, another records the object that was just selected, and
 * keeps two hands from both claiming it.
 */
#include "interaction/variables/InteractionVariables.h"

#include "engine/xr/interaction/InteractionManager.h"

namespace Zelvo::XRInteractionKit {

void BaseInteractorVariableSetter::Describe(Type<BaseInteractorVariableSetter>& type) {
    type.Field("_baseInteractor", &BaseInteractorVariableSetter::_baseInteractor)
        .Field("_baseInteractorVariable", &BaseInteractorVariableSetter::_baseInteractorVariable);
}

namespace Interaction::Managers {

void BaseInteractorVariable::Describe(Type<BaseInteractorVariable>& type) {
    type.Base<ScriptableVariableOf>().Operation("SelectInteractable", &BaseInteractorVariable::SelectInteractable);
}

void BaseInteractorVariable::SelectInteractable(Ref<BaseInteractable> interactable) const {
    if (!interactable || !Value()) return;
    Log::Info("select " + interactable->Name() + " into " + Value()->Name());
    interactable->Manager()->SelectEnter(Value(), interactable);
}

} // namespace Interaction::Managers

namespace ScriptableVariables {

void BaseInteractableVariable::Describe(Type<BaseInteractableVariable>& type) {
    type.Base<ScriptableVariableOf>()
        .Field("otherHandVariable", &BaseInteractableVariable::otherHandVariable)
        .Operation("SetInteractable", &BaseInteractableVariable::SetInteractable);
}

void BaseInteractableVariable::SetInteractable(const SelectEnterArgs& args) {
    // Set before the comparison, which needs the new value. If the left variable holds a cup and
    // the right hand takes that cup, the right variable becomes the cup and the left one is reset.
    // If the left one holds something else, it stays.
    SetValue(args.interactable);
    if (otherHandVariable && otherHandVariable->Value() == Value()) otherHandVariable->ResetValue();
}

} // namespace ScriptableVariables
} // namespace Zelvo::XRInteractionKit
