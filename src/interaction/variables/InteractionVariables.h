#pragma once

#include "engine/xr/interactables/BaseInteractable.h"
#include "engine/xr/interactors/BaseInteractor.h"
#include "interaction/contact/XRContactToolReceiver.h"
#include "state/references/ScriptableReference.h"

namespace Zelvo::XRInteractionKit::Interaction::Managers {

/// An interactor of the scene, such as the one that a hand uses now.
class BaseInteractorVariable : public ScriptableVariableOf<Ref<BaseInteractor>> {
public:
    static void Describe(Type<BaseInteractorVariable>& type);

    /// Asks the interactable's manager to select it into the held interactor. Does nothing if either is none.
    void SelectInteractable(Ref<BaseInteractable> interactable) const;
};

using BaseInteractorReference = ScriptableReference<Ref<BaseInteractor>, BaseInteractorVariable>;

} // namespace Zelvo::XRInteractionKit::Interaction::Managers

namespace Zelvo::XRInteractionKit::ScriptableVariables {

/// An interactable of the scene, such as the one that a hand grabbed last.
class BaseInteractableVariable : public ScriptableVariableOf<Ref<BaseInteractable>> {
public:
    static void Describe(Type<BaseInteractableVariable>& type);

    /// For a hand's SelectEntered. Resets the other hand's variable if that holds the same.
    void SetInteractable(const SelectEnterArgs& args);

private:
    Ref<BaseInteractableVariable> otherHandVariable;
};

class ContactToolReceiverVariable : public ScriptableVariableOf<Ref<XRContactToolReceiver>> {};

} // namespace Zelvo::XRInteractionKit::ScriptableVariables

namespace Zelvo {
using XRInteractionKit::Interaction::Managers::BaseInteractorReference;
using XRInteractionKit::Interaction::Managers::BaseInteractorVariable;
using namespace XRInteractionKit::ScriptableVariables;
} // namespace Zelvo

namespace Zelvo::XRInteractionKit {

/// Puts an interactor into a variable at each enabling, and resets the variable when it is destroyed.
class BaseInteractorVariableSetter : public Component {
public:
    static void Describe(Type<BaseInteractorVariableSetter>& type);

private:
    void OnEnable() override { _baseInteractorVariable->SetValue(_baseInteractor); }
    void OnDestroy() override { _baseInteractorVariable->ResetValue(); }

    Ref<BaseInteractor> _baseInteractor;
    Ref<BaseInteractorVariable> _baseInteractorVariable;
};

} // namespace Zelvo::XRInteractionKit

namespace Zelvo::XRInteractionKit::Interaction::Interactors {

/// Puts the interactor on its object into a variable, once, when it is created.
class InteractorSelectorLoader : public Component {
public:
    static void Describe(Type<InteractorSelectorLoader>& type) {
        type.Field("_interactor", &InteractorSelectorLoader::_interactor);
    }

private:
    void OnCreate() override { _interactor->SetValue(GetComponent<BaseInteractor>()); }

    Ref<BaseInteractorVariable> _interactor;
};

} // namespace Zelvo::XRInteractionKit::Interaction::Interactors
