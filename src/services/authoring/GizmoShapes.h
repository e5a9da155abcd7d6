#pragma once

#include "engine/graphics/Gizmos.h"
#include "engine/physics/Collider.h"
#include "services/authoring/GizmoSelector.h"

namespace Zelvo::Utils {

/// A gizmo that is drawn while the layer of its object is on, and once more, brighter, when the object is selected.
class LayeredGizmo : public Component, public GizmoSource {
public:
    static void Describe(Type<LayeredGizmo>& type) { type.Field("_layerController", &LayeredGizmo::_layerController); }

    void OnDrawGizmos(Gizmos& gizmos) final { DrawIfShown(gizmos, 1); }
    void OnDrawGizmosSelected(Gizmos& gizmos) final { DrawIfShown(gizmos, 1.5f); }

protected:
    virtual void Draw(Gizmos& gizmos, float brightness) = 0;

private:
    void DrawIfShown(Gizmos& gizmos, float brightness);

    Ref<GizmoLayerController> _layerController;
};

/// An arrow along its object's forward axis.
class CustomArrowGizmo : public LayeredGizmo {
public:
    static void Describe(Type<CustomArrowGizmo>& type);

    void DrawArrow(Gizmos& gizmos) const;

private:
    void Draw(Gizmos& gizmos, float brightness) override;

    Color arrowColor = Color::Cyan;
    float arrowLength = 2, arrowHeadSize = 0.3f;
};

/// A circle in the plane of its object's right and forward axes.
class CustomCircleGizmo : public LayeredGizmo {
public:
    static void Describe(Type<CustomCircleGizmo>& type);

    void DrawCircle(Gizmos& gizmos) const;

private:
    void Draw(Gizmos& gizmos, float brightness) override;

    Color circleColor = Color::Green;
    float radius = 1;
    int segments = 32;
};

enum class GizmoShape { Sphere, Cube, WireSphere, WireCube, Line, Ray };

/// Makes the GizmoCreator of its object take the size of the object's collider, and turn with the object.
class GizmoColliderSync : public Component {
public:
    void InitializeColliders();
    void SyncWithCollider(GizmoShape shape, float& sphereRadius, Vector3& cubeSize);

protected:
    void OnValuesEdited() override { _collidersInitialized = false; }

private:
    Ref<SphereCollider> _cachedSphereCollider;
    Ref<BoxCollider> _cachedBoxCollider;
    bool _collidersInitialized = false;
};

/// A shape at its object's position.
class GizmoCreator : public LayeredGizmo {
public:
    static void Describe(Type<GizmoCreator>& type);

    GizmoShape Shape() const { return shape; }
    float SphereRadius() const { return sphereRadius; }
    Vector3 CubeSize() const { return cubeSize; }
    void DrawGizmo(Gizmos& gizmos, Color color);

private:
    void Draw(Gizmos& gizmos, float brightness) override { DrawGizmo(gizmos, gizmoColor * brightness); }

    GizmoShape shape = GizmoShape::Sphere;
    Color gizmoColor{1, 0.92156863f, 0.015686275f, 1};
    float sphereRadius = 1;
    Vector3 cubeSize{1, 1, 1};
    Vector3 direction{0, 0, 1}; ///< Of a line, in the world; with a GizmoColliderSync it is the object's forward.
    float lineLength = 2;
    Ref<GizmoColliderSync> _colliderSync;
};

} // namespace Zelvo::Utils
