#pragma once

#include "interaction/gadgets/GadgetVariables.h"
#include "interaction/gadgets/ModelChanger.h"
#include "interaction/holding/RestrictedDropInteractionManager.h"

namespace Zelvo::XRInteractionKit::Interaction::Interactables::PPE {

/// Puts protective equipment on the avatar, and takes it off again.
class ModelChangerCoordinator : public Component {
public:
    static void Describe(Type<ModelChangerCoordinator>& type);

    /// For a receiver's activation: shows the tool's models, takes the tool out of the hand and hides it.
    void ActivateModel(const XRActionEventArgs& args);
    /// For an interactable's activation by a direct interactor, which gets the equipment back. The equip receivers stay
    /// off for another second of real time, as that hand is still at one of them.
    void DeactivateModel(const ActivateArgs& args);

private:
    void OnCreate() override;

    Ref<RestrictedDropInteractionManager> _interactionManager; ///< None for the first in the scenes.
    std::vector<Ref<ModelChanger>> _modelChangers;
    std::vector<Ref<BoolVariable>> _glovesEquipReceivers;
    Ref<GadgetVariable> _activeModelGadgetVariable; ///< What is worn now, if anything.
    Ref<BoolVariable> _isModelDeactivationAllowed;
};

/// Keeps a controller's model, and a variable, on whatever the ModelChanger on its object shows.
class GloveModelUpdater : public Component {
public:
    static void Describe(Type<GloveModelUpdater>& type);

    void SetHandInHandController(Ref<Transform> handTransform) const;

private:
    void OnEnable() override;
    void OnDisable() override { _subscriptions.Clear(); }

    Ref<TransformVariable> _handTransformReference;
    Ref<ActionBasedController> _handController;
    Subscriptions _subscriptions;
};

} // namespace Zelvo::XRInteractionKit::Interaction::Interactables::PPE
