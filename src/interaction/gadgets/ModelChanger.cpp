/*
 * Swaps a base model for the one that belongs to a gadget's tag, and back. ChangeModel and
 * RestoreBaseModel check whether a swap is due, and Replace carries it out and announces it.
 */
#include "interaction/gadgets/ModelChanger.h"

namespace Zelvo::XRInteractionSystem::Utils {

void SceneObjectGadget::Describe(Type<SceneObjectGadget>& type) {
    type.Field("GadgetTag", &SceneObjectGadget::GadgetTag).Field("Model", &SceneObjectGadget::Model);
}

void ModelChanger::Describe(Type<ModelChanger>& type) {
    type.Field("_models", &ModelChanger::_models)
        .Field("_activeModel", &ModelChanger::_activeModel)
        .Field("_baseModel", &ModelChanger::_baseModel)
        .Operation("ChangeModel", &ModelChanger::ChangeModel)
        .Operation("RestoreBaseModel", &ModelChanger::RestoreBaseModel);
}

void ModelChanger::OnCreate() {
    if (!_activeModel) _activeModel = _baseModel;
}

void ModelChanger::ChangeModel(Ref<Gadget> incomingGadget) {
    Log::Info("Change model: " + incomingGadget->Name());
    // Holds for the same gadget too. RestoreBaseModel has to come between two changes, as it
    // clears _activeGadget by passing null to Replace.
    if (_activeGadget) return Log::Info(_activeGadget->Name() + " is already active");
    const auto entry = std::ranges::find(_models, incomingGadget->GetGadgetTag(), &SceneObjectGadget::GadgetTag);
    if (entry == _models.end()) return Log::Warning("Gadget not found");
    Replace(_baseModel, entry->Model->GetTransform(), incomingGadget);
}

void ModelChanger::RestoreBaseModel() {
    if (_activeModel == _baseModel) return Log::Info("Base model is already active");
    Replace(_activeModel, _baseModel, nullptr);
}

void ModelChanger::Replace(Ref<Transform> shown, Ref<Transform> model, Ref<Gadget> gadget) {
    if (shown) shown->Owner().SetActive(false);
    model->Owner().SetActive(true);
    _activeModel = model;
    _activeGadget = gadget;
    // Comes last, so that a listener finds the new model switched on and can itself call
    // ChangeModel or RestoreBaseModel against the updated state.
    ModelChangeAction.Invoke(model);
}

} // namespace Zelvo::XRInteractionSystem::Utils
