#pragma once

#include "engine/xr/interactables/BaseInteractable.h"

namespace Zelvo::XRInteractionKit {

/// Gives an interactable other interaction layers, and later those it had before. Doing either twice does nothing more.
class LayerInteractionMaskChanger : public Component {
public:
    static void Describe(Type<LayerInteractionMaskChanger>& type);

    void ChangeToNewLayer();
    void ChangeToPreviousLayer();

    SceneEvent<> OnLayerChanged, OnLayerRestored;

private:
    void OnCreate() override;

    LayerMask newLayer;
    Ref<BaseInteractable> interactable; ///< None for the one on its own object.
    LayerMask previousLayerMask;
    bool isLayerChanged = false;
};

} // namespace Zelvo::XRInteractionKit
