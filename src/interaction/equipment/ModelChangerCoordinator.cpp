/*
 * Wearing and taking off a model are mirror images here. ActivateModel records the touching tool's
 * gadget, passes it to the changers, makes the hand let go, hides the tool and switches the equip
 * receivers off. DeactivateModel restores the base model, puts the tool back in the activating
 * hand, shows it, clears the record and lets the receivers come on later. GloveModelUpdater passes
 * a changer's new hand transform on to the controller and a shared reference.
 */
#include "interaction/equipment/ModelChangerCoordinator.h"

#include "interaction/ComponentBeside.h"

namespace Zelvo::XRInteractionKit::Interaction::Interactables::PPE {
namespace {

void SetAll(const std::vector<Ref<BoolVariable>>& switches, bool value) {
    for (const Ref<BoolVariable>& variable : switches) {
        if (variable) variable->SetValue(value);
    }
}

/// Not a member: the variables outlive the scene, and must not stay off if it ends meanwhile.
Async<> SwitchOnAfterGuardTime(std::vector<Ref<BoolVariable>> switches) {
    // The vector was passed by value, so this coroutine owns its copy over the wait, independent
    // of the coordinator.
    co_await RealSeconds(1);
    SetAll(switches, true);
}

} // namespace

void ModelChangerCoordinator::Describe(Type<ModelChangerCoordinator>& type) {
    using Self = ModelChangerCoordinator;
    type.Field("_interactionManager", &Self::_interactionManager)
        .Field("_modelChangers", &Self::_modelChangers)
        .Field("_glovesEquipReceivers", &Self::_glovesEquipReceivers)
        .Field("_activeModelGadgetVariable", &Self::_activeModelGadgetVariable)
        .Field("_isModelDeactivationAllowed", &Self::_isModelDeactivationAllowed)
        .Operation("ActivateModel", &Self::ActivateModel)
        .Operation("DeactivateModel", &Self::DeactivateModel);
}

void ModelChangerCoordinator::ActivateModel(const XRActionEventArgs& args) {
    const Ref<Gadget> model = ComponentBeside<Gadget>(args.ContactTool);
    if (!model) return;
    _activeModelGadgetVariable->SetValue(model);
    for (const Ref<ModelChanger>& changer : _modelChangers) changer->ChangeModel(model);

    const Ref<BaseInteractable> tool = model->GetComponent<BaseInteractable>();
    // Comes after the variable is set, so listeners to the exit already find the model recorded as
    // worn. Without it a held tool would stay in the hand, hidden.
    if (tool && tool->IsSelected()) _interactionManager->ForceExit(tool->FirstSelecting(), tool);
    model->DisableGraphics();
    SetAll(_glovesEquipReceivers, false);
}

void ModelChangerCoordinator::DeactivateModel(const ActivateArgs& args) {
    // All the checks precede the first change, so a refused call leaves the model worn and
    // recorded.
    if (!_isModelDeactivationAllowed->Value()) {
        return Log::Info("Deactivation is not allowed due to " + _isModelDeactivationAllowed->Name() + " being FALSE",
                         this);
    }
    const Ref<Gadget> worn = _activeModelGadgetVariable->Value();
    if (!worn) return Log::Info("There is no active model to deactivate in " + Name(), this);
    const Ref<DirectInteractor> hand = ComponentBeside<DirectInteractor>(args.interactor);
    if (!hand) return;

    for (const Ref<ModelChanger>& changer : _modelChangers) changer->RestoreBaseModel();
    _interactionManager->SelectEnter(hand, worn->GetComponent<BaseInteractable>());
    worn->EnableGraphics();
    _activeModelGadgetVariable->ResetValue();
    // Not awaited: the method returns without waiting out the second, and the tool is already back
    // in the hand when the receivers come on.
    SwitchOnAfterGuardTime(_glovesEquipReceivers);
}

void ModelChangerCoordinator::OnCreate() {
    if (!_interactionManager) _interactionManager = FindComponent<RestrictedDropInteractionManager>();
}

void GloveModelUpdater::Describe(Type<GloveModelUpdater>& type) {
    type.Field("_handTransformReference", &GloveModelUpdater::_handTransformReference)
        .Field("_handController", &GloveModelUpdater::_handController)
        .Operation("SetHandInHandController", &GloveModelUpdater::SetHandInHandController);
}

void GloveModelUpdater::SetHandInHandController(Ref<Transform> handTransform) const {
    // Set before the variable, so listeners to the variable find the controller already using the
    // new hand.
    _handController->model = handTransform;
    _handTransformReference->SetValue(handTransform);
}

void GloveModelUpdater::OnEnable() {
    _subscriptions.Add(GetComponent<ModelChanger>(), &ModelChanger::ModelChangeAction, this,
                       &GloveModelUpdater::SetHandInHandController);
}

} // namespace Zelvo::XRInteractionKit::Interaction::Interactables::PPE
