#pragma once

#include "engine/graphics/LineRenderer.h"
#include "engine/xr/interactors/AimingInteractor.h"

namespace Zelvo::Engine {

/// Draws the ray of the interactor on its object as a straight line, while both are enabled.
class InteractorLineVisual : public Component {
public:
    static void Describe(Type<InteractorLineVisual>& type);

    float lineWidth = 0.005f;
    Gradient validColorGradient;
    Gradient invalidColorGradient = Gradient::Between({1, 0, 0, 1}, {1, 0, 0, 1});

protected:
    void OnAfterFrame() override;
    void OnDisable() override;
};

} // namespace Zelvo::Engine
