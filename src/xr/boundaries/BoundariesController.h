#pragma once

#include "xr/boundaries/BoundaryProviders.h"

namespace Zelvo::XRInteractionSystem {

/// Shows the play areas of the providers on its object: a marker in the provider's colour on each point, and an
/// untinted one on the centre.
class BoundariesController : public Component {
public:
    static void Describe(Type<BoundariesController>& type);

    /// Earlier markers stay. A provider that fails is warned of, and the others go on.
    void CreateVisibleBoundaries();
    void SetBoundariesVisibilityTo(bool toState) { boundaryPointsParent->SetActive(toState); }
    void ShowBoundaries() { SetBoundariesVisibilityTo(true); }
    void HideBoundaries() { SetBoundariesVisibilityTo(false); }

private:
    void Mark(IBoundaryProvider& provider) const;
    Ref<SceneObject> PlaceMarker(Ref<SceneObject> markerTemplate, Vector3 position) const;

    Ref<SceneObject> boundaryPointTemplate, spaceCenterTemplate, boundaryPointsParent;
};

} // namespace Zelvo::XRInteractionSystem
