#pragma once

#include "engine/xr/interactors/AimingInteractor.h"

namespace Zelvo::XRInteractionKit {

/// Keeps a copy of a template where a hand's pointer meets the UI, facing along the normal there.
class ReticleNearFarHandler : public Component {
public:
    static void Describe(Type<ReticleNearFarHandler>& type);

private:
    void OnFrame() override;
    void OnDisable() override { RemoveReticle(); }
    void RemoveReticle() { Destroy(std::exchange(currentReticle, {})); }

    Ref<NearFarInteractor> nearFarInteractor;
    Ref<SceneObject> reticleTemplate, currentReticle;
};

} // namespace Zelvo::XRInteractionKit
