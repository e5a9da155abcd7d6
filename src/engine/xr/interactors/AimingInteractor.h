#pragma once

#include "engine/ui/Compositor.h"
#include "engine/xr/interactors/InputInteractor.h"

namespace Zelvo::Engine {

/// What a ray ends on.
enum class RayEndKind {
    None,     ///< It is not being cast.
    Empty,    ///< Nothing within its length.
    Obstacle, ///< Something that it cannot hover.
    Interactable,
    Ui,
};

struct RayEnd {
    Vector3 point;
    RayEndKind kind = RayEndKind::None;
};

/// All zero for a miss.
struct RayHitInfo {
    Vector3 position, normal;
    bool isValidTarget = false;
};

struct UiHoverArgs {
    Ref<InputInteractor> interactor;
    Ref<SceneObject> uiObject;
};

/// An interactor that casts a straight ray along its forward axis, and is a pointer for the canvases in the world. The
/// ray passes through its own hand, what it carries, and triggers that belong to no interactable.
class AimingInteractor : public InputInteractor {
public:
    static void Describe(Type<AimingInteractor>& type);

    // All as of the manager's last frame.
    const RayEnd& End() const { return _end; }
    const RayHitInfo& CurrentHit() const { return _hit; }
    /// None unless the ray ends on the UI.
    const std::optional<CanvasHit>& UiHit() const { return _uiHit; }

    float maxDistance = 10;
    LayerMask raycastLayers = QueryFilter::DefaultLayers;
    bool interactsWithUi = true; ///< It never does while it holds something.

    SceneEvent<UiHoverArgs> UiHoverEntered, UiHoverExited;

protected:
    void OnDisable() override;
    void Act() override;

    void Cast(Interactables& targets);
    void StopCasting();

private:
    std::optional<RaycastHit> FirstSurface(const Ray& ray);
    void EndOn(RayEndKind kind, Vector3 point, Vector3 normal);
    void WorkUi();
    void HoverUi(Ref<SceneObject> object);

    RayEnd _end;
    RayHitInfo _hit;
    std::optional<CanvasHit> _uiHit;
    Ref<SceneObject> _hoveredUi;
    Vector2 _uiPosition;
    ButtonWatch _uiPress;
};

/// The ray interactor: it reaches what it points at.
class PointerInteractor : public AimingInteractor {
protected:
    void FindTargets(const OverlapSurvey&, Interactables& targets) override { Cast(targets); }
};

/// A hand that reaches what its zone touches and, when that is nothing, what it points at.
class NearFarInteractor : public AimingInteractor {
public:
    static void Describe(Type<NearFarInteractor>& type);

    bool castsFar = true;

protected:
    void FindTargets(const OverlapSurvey& survey, Interactables& targets) override;
};

} // namespace Zelvo::Engine
