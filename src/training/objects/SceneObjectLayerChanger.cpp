/*
 * Puts a target, with its descendants if wanted, on a new layer and can undo that. The change
 * records each object's layer by instance id, and the return looks the ids up again. The record
 * also serves as the state: while it holds anything, a second change is refused, and while it is
 * empty, so is a return.
 */
#include "training/objects/SceneObjectLayerChanger.h"

#include "state/logging/DebugManager.h"

#include <bit>

namespace Zelvo::Utils::SceneObjects {

void SceneObjectLayerChanger::Describe(Type<SceneObjectLayerChanger>& type) {
    type.Field("targetObject", &SceneObjectLayerChanger::targetObject)
        .Field("newLayer", &SceneObjectLayerChanger::newLayer)
        .Field("changeChildren", &SceneObjectLayerChanger::changeChildren)
        .Operation("ChangeToNewLayer", &SceneObjectLayerChanger::ChangeToNewLayer)
        .Operation("ChangeToPreviousLayer", &SceneObjectLayerChanger::ChangeToPreviousLayer);
}

void SceneObjectLayerChanger::ChangeToNewLayer() {
    // A second change would record the new layer as the original and lose the way back.
    if (!originalLayers.empty())
        return DebugManager::LogWarning("Ya se cambiaron las capas. Restaura primero.", Owner());
    if (newLayer.bits == 0) return DebugManager::LogError("The new layer is not set.", Owner());

    // Takes the position of the highest set bit: bits of 36 (binary 100100) have a width of 6,
    // hence layer 5. A mask of zero, refused above, would give -1.
    const int layer = static_cast<int>(std::bit_width(static_cast<unsigned>(newLayer.bits))) - 1;
    // Read once before the loop, because the loop may move the target itself.
    const bool isThereAlready = targetObject->Layer() == layer;
    for (const Ref<Transform>& transform : Affected()) {
        SceneObject& object = transform->Owner();
        // Recorded even when nothing is moved, so that the change counts as in force and can be
        // returned from.
        originalLayers[object.InstanceId()] = object.Layer();
        if (!isThereAlready) object.SetLayer(layer);
    }
}

void SceneObjectLayerChanger::ChangeToPreviousLayer() {
    if (originalLayers.empty()) return DebugManager::LogWarning("No hay capas originales para restaurar.", Owner());
    for (const Ref<Transform>& transform : Affected()) {
        SceneObject& object = transform->Owner();
        const auto original = originalLayers.find(object.InstanceId());
        // The hierarchy is gathered afresh, so objects that joined since the change have no record
        // and keep their layer.
        if (original != originalLayers.end()) object.SetLayer(original->second);
    }
    originalLayers.clear();
}

std::vector<Ref<Transform>> SceneObjectLayerChanger::Affected() const {
    if (!changeChildren) return {targetObject->GetTransform()};
    return targetObject->GetComponentsInChildren<Transform>(Include::Inactive);
}

} // namespace Zelvo::Utils::SceneObjects
