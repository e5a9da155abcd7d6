#include "services/authoring/GizmoSelector.h"

namespace Zelvo::Utils {

void GizmoSelector::GizmoLayerState::Describe(Type<GizmoLayerState>& type) {
    type.Field("layerName", &GizmoLayerState::layerName).Field("isEnabled", &GizmoLayerState::isEnabled);
}

void GizmoSelector::Describe(Type<GizmoSelector>& type) {
    type.Field("layers", &GizmoSelector::layers)
        .Operation("SetLayerState", &GizmoSelector::SetLayerState)
        .Operation("AddLayer", &GizmoSelector::AddLayer)
        .Operation("CollectLayersFromScene", &GizmoSelector::CollectLayersFromScene);
}

GizmoSelector& GizmoSelector::Instance() {
    auto& instance = App().Shared<Ref<GizmoSelector>>();
    if (!instance) instance = LoadAsset<GizmoSelector>("GizmoSelector");
    if (!instance) instance = CreateAsset<GizmoSelector>("GizmoSelector");
    return *instance;
}

bool GizmoSelector::IsLayerEnabled(const std::string& layerName) {
    const std::vector<GizmoLayerState>& states = Instance().layers;
    const auto state = std::ranges::find(states, layerName, &GizmoLayerState::layerName);
    return state == states.end() || state->isEnabled;
}

GizmoSelector::GizmoLayerState& GizmoSelector::StateOf(const std::string& layerName) {
    const auto state = std::ranges::find(layers, layerName, &GizmoLayerState::layerName);
    return state == layers.end() ? layers.emplace_back(layerName) : *state;
}

void GizmoLayerController::Describe(Type<GizmoLayerController>& type) {
    type.Field("gizmoLayer", &GizmoLayerController::gizmoLayer)
        .Property("GizmoLayer", &GizmoLayerController::GizmoLayer);
}

} // namespace Zelvo::Utils
