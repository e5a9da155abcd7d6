#pragma once

#include "engine/Engine.h"

namespace Zelvo::Utils {

/// Switches the gizmos of named layers on and off. A layer that it does not know is on.
class GizmoSelector : public Asset {
public:
    struct GizmoLayerState {
        static void Describe(Type<GizmoLayerState>& type);

        std::string layerName;
        bool isEnabled = true;
    };

    static void Describe(Type<GizmoSelector>& type);

    /// The asset "GizmoSelector", or else one that is made in memory.
    static GizmoSelector& Instance();
    static bool IsLayerEnabled(const std::string& layerName);

    void SetLayerState(const std::string& layerName, bool enabled) { StateOf(layerName).isEnabled = enabled; }
    void AddLayer(const std::string& layerName) { StateOf(layerName); }
    std::vector<GizmoLayerState> GetLayers() const { return layers; }
    /// Only an authoring tool collects them.
    void CollectLayersFromScene() {}

private:
    /// Adds the layer when it is new.
    GizmoLayerState& StateOf(const std::string& layerName);

    std::vector<GizmoLayerState> layers{{"Default"}};
};

/// Puts the gizmos of its object on a layer. Without one, they are not drawn.
class GizmoLayerController : public Component {
public:
    static void Describe(Type<GizmoLayerController>& type);

    const std::string& GizmoLayer() const { return gizmoLayer; }
    bool CanDraw() const { return GizmoSelector::IsLayerEnabled(gizmoLayer); }
    bool ShouldDrawGizmo() const { return CanDraw(); }

private:
    std::string gizmoLayer = "Default";
};

} // namespace Zelvo::Utils
