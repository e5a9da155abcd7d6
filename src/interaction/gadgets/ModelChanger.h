#pragma once

#include "interaction/gadgets/Gadget.h"

namespace Zelvo::XRInteractionSystem::Utils {

/// The model that is shown for a tag.
struct SceneObjectGadget {
    static void Describe(Type<SceneObjectGadget>& type);

    Ref<Gadgets::GadgetTag> GadgetTag;
    Ref<SceneObject> Model;
};

/// Shows the model that belongs to a gadget's tag in place of a base model, as a gloved hand in place of a bare one.
class ModelChanger : public Component {
public:
    static void Describe(Type<ModelChanger>& type);

    /// Only logs while another gadget's model is shown, or when no model has the tag.
    void ChangeModel(Ref<Gadget> incomingGadget);
    void RestoreBaseModel();

    /// With the model that is shown from now on.
    Event<Ref<Transform>> ModelChangeAction;

private:
    void OnCreate() override;
    void Replace(Ref<Transform> shown, Ref<Transform> model, Ref<Gadget> gadget);

    std::vector<SceneObjectGadget> _models; ///< The first with a tag wins.
    Ref<Transform> _activeModel, _baseModel;
    Ref<Gadget> _activeGadget;
};

} // namespace Zelvo::XRInteractionSystem::Utils

namespace Zelvo {
using XRInteractionSystem::Utils::ModelChanger;
}
